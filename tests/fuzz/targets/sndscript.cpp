// The sound script: the input as an INI script over the offline mixer, every sound and event it
// makes played, then the script freed. The sounds the shipped scripts name have small stand-ins.

#include <string>

#include "engine/core/ini.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndscript.h"
#include "../support/fuzz_support.h"
#include "targets.h"

int fuzzOne_sndscript(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > 65536)
        return 0;
    fuzzPlaceholders(".wav", fuzzWavBytes());
    fuzzWrite("data/snd/fuzz.ini", data, size);
    const char* file = "data/snd/fuzz.ini";
    sndInitOffline();
    sndLoadScript(file);
    for (const std::string& section : iniCache().SectionNames(file)) {
        sndPlay(section.c_str(), 0);
        sndScriptFloat(file, section.c_str(), "r");
    }
    sndPass();
    sndFreeScript(file);
    sndDone();
    iniFreeAll();
    return 0;
}

void fuzzSeeds_sndscript(cSeedWriter& seeds)
{
    for (const char* folder : {"data/snd", "data/sounds", "tests/fixtures/sounds"})
        for (const std::string& name : cSeedWriter::SourceFiles(folder, ".ini"))
            seeds.Add(name, cSeedWriter::Source(name));
}
