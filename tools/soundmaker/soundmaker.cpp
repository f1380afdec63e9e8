// Synthesises the sound effects (WAV) and encodes the music (Ogg Vorbis) into the build tree.
// Usage: soundmaker OUTPUT_ROOT STAMP_FILE

#include "audio_io.h"
#include "sound.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Renders the effects, then the tracks, and stops with 1 at the first failed write; a wrong
// argument count gives 2.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundmaker OUTPUT_ROOT STAMP_FILE\n");
        return 2;
    }
    const std::string root = argv[1];
    std::string list;
    for (const sEffectDef& e : sndEffects()) {
        tSamples s;
        e.mMake(s);
        // Kept without the root, so messages and the stamp hold relative paths such as
        // data/snd/beep.wav.
        std::string rel = std::string("data/snd/") + e.mName + ".wav";
        if (!writeWAV(root + "/" + rel, s)) {
            std::fprintf(stderr, "soundmaker: cannot write %s\n", rel.c_str());
            return 1;
        }
        list += rel + "\n";
    }
    for (const sMusicDef& m : sndMusic()) {
        tSamples l, r;
        m.mMake(l, r);
        if (!writeOgg(root + "/" + m.mPath, l, r)) {
            std::fprintf(stderr, "soundmaker: cannot write %s\n", m.mPath);
            return 1;
        }
        list += std::string(m.mPath) + "\n";
    }
    // Reached only when every write has succeeded, so a failed run leaves the stamp untouched. It
    // receives the output paths, one per line.
    std::filesystem::create_directories(std::filesystem::path(argv[2]).parent_path());
    std::ofstream(argv[2], std::ios::binary) << list;
    return 0;
}
