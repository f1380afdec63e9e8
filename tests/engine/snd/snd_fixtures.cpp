/*
 * Makes the sound files the tests play and reads back the error log. WAV files are built in
 * memory: samples become little-endian bytes, makeWavBytes puts the chunks around them and
 * writeFile stores the result, so a test can also ask for damaged headers. Ogg files are encoded
 * straight to disk through libvorbisenc and libogg. The generated samples depend only on their
 * count, so a test can get the expected output by calling the generator again.
 */
#include "snd_fixtures.h"

#include "support/report_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <vorbis/vorbisenc.h>

namespace {

// RIFF stores numbers with the low byte first: 44100 (0xAC44) gives 44 AC 00 00.
void put32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put16(std::vector<uint8_t>& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
void putId(std::vector<uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }

} // namespace

std::vector<uint8_t> makeWavBytes(const sWavLayout& s, const std::vector<uint8_t>& data)
{
    // Fields left at 0 are derived: 2 channels x 16 bits / 8 = 4 bytes per frame, and 44100 x 4 =
    // 176400 bytes per second. A set value goes in as it is, even if it contradicts the others.
    const uint16_t align = s.mBlockAlign ? s.mBlockAlign : static_cast<uint16_t>(s.mChannels * s.mBits / 8);
    const uint32_t bps = s.mBytesPerSec ? s.mBytesPerSec : s.mRate * align;
    std::vector<uint8_t> body;
    putId(body, "WAVE");
    if (s.mLeadingChunk) {
        putId(body, "LIST");
        // RIFF pads odd chunks to an even length without counting the pad byte: the size says 3,
        // yet 4 bytes follow. A reader that forgets this misses the next chunk.
        put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    if (s.mWithFmt) {
        putId(body, "fmt ");
        put32(body, 16);
        put16(body, s.mTag);
        put16(body, s.mChannels);
        put32(body, s.mRate);
        put32(body, bps);
        put16(body, align);
        put16(body, s.mBits);
    }
    if (s.mWithData) {
        putId(body, "data");
        put32(body, s.mClaimedDataSize >= 0 ? static_cast<uint32_t>(s.mClaimedDataSize)
                                             : static_cast<uint32_t>(data.size()));
        body.insert(body.end(), data.begin(), data.end());
    }
    std::vector<uint8_t> file;
    putId(file, "RIFF");
    // The body is built first because this size counts everything after it, including the WAVE id,
    // but not the 8 bytes up to here.
    put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return;
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

std::vector<int16_t> rampSamples(size_t n)
{
    std::vector<int16_t> s(n);
    // Values rise by 7 from -16381 and wrap after index 4680: 4681 x 7 + 3 = 32770 keeps 2, giving
    // -16382. As 7 is odd, 32768 steps visit each value once.
    for (size_t i = 0; i < n; ++i)
        s[i] = static_cast<int16_t>(static_cast<int>((i * 7 + 3) & 0x7FFF) - 16384);
    return s;
}

std::vector<int16_t> noiseSamples(size_t n)
{
    std::vector<int16_t> s(n);
    uint32_t x = 12345;
    for (size_t i = 0; i < n; ++i) {
        // The fixed start makes each call return the same sequence. The upper 16 bits are used
        // because the low bits of such a generator repeat after few steps.
        x = x * 1664525u + 1013904223u;
        s[i] = static_cast<int16_t>(x >> 16);
    }
    return s;
}

std::vector<uint8_t> samplesToBytes(const std::vector<int16_t>& samples)
{
    std::vector<uint8_t> b;
    b.reserve(samples.size() * 2);
    for (int16_t v : samples)
        put16(b, static_cast<uint16_t>(v));
    return b;
}

void writeWav16(const std::string& path, const std::vector<int16_t>& samples, int channels, uint32_t rate)
{
    sWavLayout layout;
    layout.mChannels = static_cast<uint16_t>(channels);
    layout.mRate = rate;
    writeFile(path, makeWavBytes(layout, samplesToBytes(samples)));
}

void writeOgg(const std::string& path, int frames, int channels, int rate)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return;
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, channels, rate, 0.3f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 12345);
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    // Flushing here closes the page after the three header packets, because audio must begin on a
    // fresh page.
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
    }
    int fed = 0;
    bool eos = false;
    while (!eos) {
        // For 4000 frames the chunks are 1024, 1024, 1024 and 928, then 0. The phase below uses
        // fed + i, so the tone runs on across chunk borders.
        const int chunk = std::min(1024, frames - fed);
        if (chunk > 0) {
            float** buf = vorbis_analysis_buffer(&vd, chunk);
            for (int i = 0; i < chunk; ++i)
                for (int c = 0; c < channels; ++c)
                    buf[c][i] = 0.5f * std::sin(static_cast<float>(fed + i) * 0.05f * (c + 1));
            vorbis_analysis_wrote(&vd, chunk);
            fed += chunk;
        } else {
            // Writing 0 frames tells the encoder that the input has ended; it then marks its last
            // packet, and the page holding that packet ends the loop.
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
                    std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
        if (chunk <= 0 && !eos) {
            // everything is written once the last page is out
            while (ogg_stream_flush(&os, &og)) {
                std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), out);
                std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), out);
            }
            eos = true;
        }
    }
    // Cleared from user to used: the block refers to the encoder state, which refers to vi, so vi
    // goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    std::fclose(out);
}

std::string logAfter(const std::function<void()>& fn)
{
    namespace fs = std::filesystem;
    static const fs::path folder = makeTempDir("sndlog");
    auto read = [](const fs::path& p) {
        std::ifstream in(p / "gerr.log", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const fs::path home = fs::current_path();
    fs::current_path(folder);
    fn();
    fs::current_path(home);
    // A missing file reads as an empty string, so both places can be joined without asking which
    // one has the log.
    return read(folder) + read(home);
}
