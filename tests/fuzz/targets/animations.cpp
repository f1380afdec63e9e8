// The animation table: the input as data/animations.csv, every entry looked up by its ID (the
// on-demand ones load their sprite, a small stand-in or a missing file) and played forward and
// reversed, the start group loaded, the level group released, and everything freed.

#include <string>
#include <vector>

#include "framework/animationmanager.h"
#include "../support/fuzz_support.h"
#include "targets.h"

int fuzzOne_animations(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzPlaceholders(".tga", fuzzTgaImage(16, 16));
    fuzzWrite("data/fuzz_animations.csv", data, size);
    cAnimationManagerImpl m;
    m.LoadAnimations("data/fuzz_animations.csv");
    std::vector<std::string> ids;
    for (int i = 0; i < m.Count() && i < 64; ++i)
        if (const cAnimationInfo* info = m.At(i))
            ids.push_back(info->mId);
    m.LoadGroupStart();
    for (const std::string& id : ids) {
        cAnimation* anim = m.GetAnimation(id.c_str());
        if (!anim)
            continue;
        // Played as the game plays it: from the start, forward and reversed, past its end.
        for (bool reverse : {false, true}) {
            anim->Set(ANIM_REVERSE, reverse);
            resetAnim(anim);
            for (int step = 0; step < 4; ++step)
                updateAnim(anim, 25 + step * 997);
            getAnimFrameTime(anim);
        }
    }
    m.UnloadGroupLevel();
    m.GetAnimation("missing animation");
    m.FreeAll();
    return 0;
}

void fuzzSeeds_animations(cSeedWriter& seeds)
{
    seeds.Add("animations.csv", cSeedWriter::Source("data/animations.csv"));
    for (const std::string& name : cSeedWriter::SourceFiles("tests/fixtures/anim", ".csv"))
        seeds.Add(name, cSeedWriter::Source(name));
}
