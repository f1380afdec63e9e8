// The Ogg Vorbis reader: any file opens or fails, and reads, looped or not, rewinds and the close
// all end.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "engine/snd/oggfile.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// The page only points into memory owned by the stream state, so its bytes are copied out before
// the next call on that stream.
void appendPage(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// A short tone through libvorbisenc.
std::string encode(int channels, int rate, int frames)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0)
        return {};
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 7);
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &code);
    std::string out;
    ogg_page page;
    // Flushing puts the three header packets on pages of their own, so that the audio starts on a
    // fresh page, as Ogg Vorbis requires.
    while (ogg_stream_flush(&os, &page))
        appendPage(out, page);
    float** buffer = vorbis_analysis_buffer(&vd, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            buffer[c][i] = 0.5f * std::sin(float(i) * 0.05f * float(c + 1));
    vorbis_analysis_wrote(&vd, frames);
    // A count of zero marks the end of the input; without it the last blocks stay inside the
    // encoder and no packet carries the end-of-stream mark.
    vorbis_analysis_wrote(&vd, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        while (vorbis_bitrate_flushpacket(&vd, &packet)) {
            ogg_stream_packetin(&os, &packet);
            // Unlike a flush, pageout gives a page only once enough data has gathered; the flush
            // after the loop takes the rest.
            while (ogg_stream_pageout(&os, &page))
                appendPage(out, page);
        }
    }
    while (ogg_stream_flush(&os, &page))
        appendPage(out, page);
    // Teardown runs against the set-up order: the block refers to the dsp state and that to vi, so
    // vi goes last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace

int fuzzOne_ogg(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > (1u << 20))
        return 0;
    fuzzWrite("fuzz.ogg", data, size);
    CFileOGG ogg;
    if (ogg.Open("fuzz.ogg") != 0)
        return 0;
    std::vector<char> buf(16384);
    // The last argument is tried as 0 and 1 on both sides of Rewind, and no request exceeds the
    // 16384 bytes of buf.
    ogg.Read(buf.data(), 4096, 0);
    ogg.Read(buf.data(), 16384, 1);
    ogg.Rewind();
    ogg.Read(buf.data(), 16384, 1);
    ogg.Read(buf.data(), 100, 0);
    ogg.Close(0);
    return 0;
}

void fuzzSeeds_ogg(cSeedWriter& seeds)
{
    seeds.Add("mono.ogg", encode(1, 22050, 2000));
    seeds.Add("stereo.ogg", encode(2, 44100, 3000));
    for (const std::string& name : cSeedWriter::BuiltFiles(".ogg", 64 * 1024, 2))
        seeds.Add(name, cSeedWriter::Built(name));
}
