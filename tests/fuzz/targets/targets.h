#pragma once
// The fuzz targets: each has a body that takes one input (any bytes; it must neither crash, hang
// nor leak) and a writer of its seeds. The libFuzzer programs and the corpus replay test call the
// same bodies.

#include <cstddef>
#include <cstdint>

class cSeedWriter;

// X(name): the target "name" has fuzzOne_name and fuzzSeeds_name; its corpus is corpus/name/.
#define FUZZ_TARGETS(X) \
    X(tga)              \
    X(riff)             \
    X(ini)              \
    X(unpack)           \
    X(jpeg)             \
    X(ogg)              \
    X(font)             \
    X(sndscript)        \
    X(csv)              \
    X(buildings)        \
    X(services)         \
    X(mapbalance)       \
    X(mapobjects)       \
    X(animations)       \
    X(screen)           \
    X(playerlist)

#define FUZZ_DECLARE(name)                                 \
    int fuzzOne_##name(const uint8_t* data, size_t size); \
    void fuzzSeeds_##name(cSeedWriter& seeds);
FUZZ_TARGETS(FUZZ_DECLARE)
#undef FUZZ_DECLARE
