/*
 * Builds a small world for effect tests in SetUp and takes it down in TearDown. It opens a screen
 * if there is none, writes balance values and animation rows to a temporary folder, makes that the
 * working directory, loads the registry from there, and swaps in its own layout parameters and
 * random seed. Tests then use Lend to give a registry entry a blank picture, or Sprite for one
 * outside the registry. A derived fixture that overrides these methods must call the base ones,
 * because the directory, parameters and seed are shared by the whole process.
 */
#pragma once
// Seams for the effect, particle, weather and decor tests: a screen, a names-only animation
// registry whose entries borrow blank test sprites, the layout parameters, and a data root of
// their own holding the balance values the code reads.

#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/gfx/display.h"
#include "engine/gfx/trig.h"
#include "framework/animationmanager.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/test_sprite.h"
#include "tables/balance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The registry's rows: every effect and decor name, without pictures.
inline const char* const kFxAnimationRows = "ID;TIME;FRAMES;LOOP\n"
                                            "Fx_Thunder1;1000;1;0\nFx_Thunder2;1000;1;0\nFx_Workers_Smoke;400;4;0\n"
                                            "Interface_CircleGlow;1000;1;0\nInterface_Heart;1000;1;0\n"
                                            "Fx_Coin;800;8;1\nRoad_Puddle_1;1000;1;0\nRoad_Puddle_2;1000;1;0\n"
                                            "Road_Puddle_3;1000;1;0\nRoad_Puddle_4;1000;1;0\nRoad_Puddle_5;1000;1;0\n"
                                            "Road_Puddle_6;1000;1;0\nA_Play;200;2;0\nA_Loop;200;2;1\nA_Left;100;1;1\n"
                                            "A_Right;100;1;1\nA_Up;100;1;1\nA_Down;100;1;1\n";

inline const char* const kFxBalance = "[weather]\nwaterTime=0.25\nrainMaxRate=150\nrainDarkOpacity=90\n"
                                      "puddlePeriod=1500\npuddleLifeTime=12000\npuddleAppearTime=1000\n"
                                      "[obstacle]\nthunderPeriod=500\n";

class FxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A screen that is already open is used as it is and stays open after the test.
        mOwnsScreen = grGetScreen() == nullptr;
        if (mOwnsScreen)
            grInit(1024, 768, 32, 0);
        grInitTrig();
        mOldCwd = std::filesystem::current_path();
        mRoot = makeTempDir("fx");
        std::filesystem::create_directories(mRoot + "/data");
        writeAll(mRoot + "/data/balance.ini", kFxBalance);
        writeAll(mRoot + "/animations.csv", kFxAnimationRows);
        std::filesystem::current_path(mRoot);
        // Loaded ini files are dropped after the directory change, so that data/balance.ini is
        // read from the new root.
        iniFreeAll();
        getAnimationManager().LoadAnimations("animations.csv");
        mOldParams = gb_GameParams;
        mParams.mValues[PARAM_FLYING_COST_PERIOD] = 100;
        mParams.mValues[PARAM_FLYING_COST_VEL] = 2;
        gb_GameParams = &mParams;
        mOldSeed = rndSeed();
        rndSetSeed(12345);
    }
    void TearDown() override
    {
        rndSetSeed(mOldSeed);
        gb_GameParams = mOldParams;
        freeAnimations();
        iniFreeAll();
        std::filesystem::current_path(mOldCwd);
        if (mOwnsScreen)
            grDone();
    }
    // A blank w x h sprite the registry's animation id shows from now on.
    CSprite* Lend(const char* id, int w, int h)
    {
        // The vector may grow, but that moves the owning pointers and not the sprites, so pointers
        // handed out earlier stay valid.
        mSprites.push_back(makeTestSprite(w, h));
        cAnimation* anim = getAnimation(id);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has to
        // return one.
        EXPECT_NE(anim, nullptr) << id;
        if (anim) {
            anim->mSprite = mSprites.back().get();
            // The sprite belongs to mSprites, so the animation must not free it too.
            anim->mSpriteNotOwned = true;
        }
        return mSprites.back().get();
    }
    CSprite* Sprite(int w, int h)
    {
        mSprites.push_back(makeTestSprite(w, h));
        return mSprites.back().get();
    }

    std::string mRoot;
    std::filesystem::path mOldCwd;
    cGameParams mParams;
    cGameParams* mOldParams = nullptr;
    uint32_t mOldSeed = 0;
    bool mOwnsScreen = false;
    std::vector<std::unique_ptr<CSpriteExt>> mSprites;
};
