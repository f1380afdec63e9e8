/*
 * Writes float samples to disk as WAV or Ogg Vorbis. writeWAV builds the whole file in memory and
 * writes it in one go, while writeOgg feeds the encoder in chunks and writes pages as they come
 * out. Both get their file from openOut, which makes the folders first, and both treat a failed
 * fclose as a failed write.
 */
#include "audio_io.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vorbis/vorbisenc.h>

namespace {
// Clamping first keeps loud samples from wrapping around. 0.5 becomes 16383.5, rounded to 16384;
// -2 becomes -32767.
int16_t toS16(float v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

// Low byte first, as RIFF requires, whatever the byte order of the machine.
void put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<unsigned char>& b, unsigned v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

FILE* openOut(const std::string& path) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    return std::fopen(path.c_str(), "wb");
}
}  // namespace

bool writeWAV(const std::string& path, const tSamples& left, const tSamples& right) {
    const unsigned channels = right.empty() ? 1 : 2;
    const unsigned frames = static_cast<unsigned>(left.size());
    const unsigned dataSize = frames * channels * 2;
    std::vector<unsigned char> b;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // 36 counts what follows this field ahead of the samples: 4 bytes for WAVE, 24 for the fmt
    // chunk and 8 for the data chunk's header.
    put32(b, 36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, channels);
    put32(b, kRate);
    put32(b, kRate * channels * 2);
    put16(b, channels * 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataSize);
    for (unsigned i = 0; i < frames; ++i) {
        put16(b, static_cast<uint16_t>(toS16(left[i])));
        if (channels == 2) put16(b, static_cast<uint16_t>(toS16(right[i])));
    }
    FILE* f = openOut(path);
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose stands first so that the file is closed even when ok is false.
    return std::fclose(f) == 0 && ok;
}

bool writeOgg(const std::string& path, const tSamples& left, const tSamples& right, float quality) {
    FILE* f = openOut(path);
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x51A7E2);  // a fixed serial number keeps the files byte-identical
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    bool ok = true;
    // After the first failed write ok stays false and nothing more is written, but encoding runs
    // on to the normal cleanup.
    auto writePage = [&](const ogg_page& p) {
        ok = ok && std::fwrite(p.header, 1, p.header_len, f) == static_cast<size_t>(p.header_len);
        ok = ok && std::fwrite(p.body, 1, p.body_len, f) == static_cast<size_t>(p.body_len);
    };
    while (ogg_stream_flush(&os, &og) != 0) writePage(og);
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, left.size() - pos);
        // A count of 0 tells the encoder that the input has ended. It then delivers its last
        // blocks, and the page marked as the end of the stream stops the loop. 10000 samples go in
        // as 4096, 4096, 1808 and 0.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = left[pos + i];
                buf[1][i] = right[pos + i];
            }
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
    }
    // vd was set up with a pointer to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0 && ok;
}
