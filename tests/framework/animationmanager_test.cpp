// The animation registry over fixture tables and generated sprites: rows, lookups, collisions,
// groups and the lifetime of the sprites.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "anim_test_support.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/spriteregistry.h"
#include "framework/animationbuilder.h"
#include "framework/animationmanager.h"
#include "framework/hash.h"
#include "support/report_capture.h"

namespace {

// The tables are read from the fixture folder, while the sprite names inside them resolve in the
// working folder that SetUp enters.
std::string fixture(const char* name) { return std::string(QUARTER_FIXTURES_DIR) + "/anim/" + name; }

class cAnimRegistryTest : public testing::Test {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("animreg");
        writeStrip(mDir + "/gfx/walk.tga", 8, 4, {kRed, kGreen, kBlue, kWhite});
        writeStrip(mDir + "/gfx/glow.tga", 6, 6, {kYellow});
        writeStrip(mDir + "/gfx/flash.tga", 4, 4, {kCyan, kWhite});
        writeStrip(mDir + "/gfx/icon.tga", 5, 5, {kBlue});
        // From here relative names such as gfx/walk.tga are found in the temporary folder. The
        // strips above are written with full paths and do not depend on it.
        mWork = std::make_unique<cWorkDir>(mDir);
    }
    void TearDown() override
    {
        // The sprite registry is shared by the whole program, so a sprite left behind here could
        // make SpriteLoaded true in a later test.
        mManager.FreeAll();
        mWork.reset();
    }
    // Expects the relative name as it stands in the table, since the sprites are registered under
    // that name.
    static bool SpriteLoaded(const char* file) { return grSpriteRegistry().Find(file) != nullptr; }

    std::string mDir;
    // A pointer because the folder is known only in SetUp and cWorkDir needs it when constructed.
    // Resetting it brings back the old working folder.
    std::unique_ptr<cWorkDir> mWork;
    cAnimationManagerImpl mManager;
};

TEST_F(cAnimRegistryTest, EveryRowLoadsAndIsFoundByName)
{
    mManager.LoadAnimations(fixture("animations.csv").c_str());
    ASSERT_EQ(mManager.Count(), 5); // the comment row and the row without ID add nothing
    // The entries are kept in rising hash order. Equal neighbours are allowed, since colliding and
    // duplicate names are both kept.
    for (int i = 1; i < mManager.Count(); ++i)
        EXPECT_LE(mManager.At(i - 1)->mHash, mManager.At(i)->mHash);

    cAnimation* walk = mManager.GetAnimation("Start_Walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->mTimeTotal, 1000);
    EXPECT_EQ(walk->mFrames, 4);
    EXPECT_EQ(walk->mFlags, ANIM_LOOP | ANIM_CENTERED);
    EXPECT_EQ(walk->mStyle, ANIM_STYLE_DEFAULT);

    cAnimation* glow = mManager.GetAnimation("Start_Glow");
    ASSERT_NE(glow, nullptr);
    // Zeros in the table are replaced on loading, here by 10000 ms and one frame, so the frame
    // time is not divided by zero.
    EXPECT_EQ(glow->mTimeTotal, 10000); // TIME 0
    EXPECT_EQ(glow->mFrames, 1);        // FRAMES 0
    EXPECT_EQ(glow->mFlags, ANIM_ADDITIVE);
    EXPECT_EQ(glow->mStyle, ANIM_STYLE_ADDITIVE);

    for (const char* id : {"Level_Flash", "Demand_Icon", "Plain_Never"})
        EXPECT_NE(mManager.GetAnimation(id), nullptr) << id;
}

TEST_F(cAnimRegistryTest, UnknownNamesGiveNullWithOneBoxEach)
{
    mManager.LoadAnimations(fixture("animations.csv").c_str());
    // The texts are captured from here on, so the list holds only what the lookups show.
    cBoxCapture bc;
    EXPECT_EQ(mManager.GetAnimation("Missing_One"), nullptr);
    EXPECT_EQ(mManager.GetAnimation("start_walk"), nullptr); // names are case-sensitive
    EXPECT_EQ(bc.Texts(), (std::vector<std::string>{"Animation \"Missing_One\" not found",
                                                    "Animation \"start_walk\" not found"}));
    cReportCapture rc;
    EXPECT_EQ(mManager.GetAnimation(nullptr), nullptr);
    EXPECT_EQ(mManager.GetAnimation(""), nullptr);
    // A null or empty name is a caller's mistake and fails a check, while an unknown name shows a
    // box. The box count below therefore stays at 2.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"id != 0", "id[ 0 ] != 0"}));
    EXPECT_EQ(bc.Texts().size(), 2u);
}

TEST_F(cAnimRegistryTest, GroupsDecideWhenSpritesComeAndGo)
{
    mManager.LoadAnimations(fixture("animations.csv").c_str());
    // Loading the table only creates the entries. The sprites come with a group load or, for
    // on-demand entries, with the first lookup.
    EXPECT_FALSE(SpriteLoaded("gfx/walk.tga"));
    mManager.LoadGroupStart();
    EXPECT_TRUE(isAnimInited(mManager.GetAnimation("Start_Walk")));
    EXPECT_TRUE(isAnimInited(mManager.GetAnimation("Start_Glow"))); // "START": case ignored
    EXPECT_FALSE(SpriteLoaded("gfx/flash.tga"));
    EXPECT_FALSE(SpriteLoaded("gfx/icon.tga"));

    // on demand: loaded by the first lookup
    cAnimation* flash = mManager.GetAnimation("Level_Flash");
    ASSERT_TRUE(isAnimInited(flash));
    // The 600 ms are spread over 2 rows of 300 each, so a sprite loaded by a lookup is mapped like
    // one loaded with its group.
    EXPECT_EQ(grSpriteGetFrames(flash->mSprite), 600);
    EXPECT_EQ(flash->mSprite->mFrameRows, 2);
    EXPECT_TRUE(isAnimInited(mManager.GetAnimation("Demand_Icon")));
    // The entry is found but has no sprite: it is not on demand, and its group has not been
    // loaded.
    EXPECT_FALSE(isAnimInited(mManager.GetAnimation("Plain_Never")));

    // Taken while the sprite is loaded. The copy shares the sprite and does not keep it alive
    // through the unload that follows.
    cAnimation held = *flash;
    mManager.UnloadGroupLevel();
    // Unloading a group releases its sprites and keeps the entries, so the pointer from the lookup
    // is still usable.
    EXPECT_FALSE(isAnimInited(flash));
    EXPECT_FALSE(SpriteLoaded("gfx/flash.tga"));
    EXPECT_TRUE(SpriteLoaded("gfx/walk.tga"));
    {
        // the copy held past the release draws nothing instead of freed memory
        cScreen screen;
        cReportCapture rc;
        held.Set(ANIM_CENTERED, false);
        drawAnim({50, 50}, {1.0f, 1.0f}, &held);
        EXPECT_EQ(screen.At(50, 50), cScreen::kBackground);
        EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"SPRITE RELEASED!\""});
    }
    // an on-demand level entry comes back with the next lookup
    EXPECT_TRUE(isAnimInited(mManager.GetAnimation("Level_Flash")));

    mManager.FreeAll();
    // FreeAll drops the entries as well as the sprites, so pointers from earlier lookups must not
    // be used after it.
    EXPECT_EQ(mManager.Count(), 0);
    for (const char* f : {"gfx/walk.tga", "gfx/glow.tga", "gfx/flash.tga", "gfx/icon.tga"})
        EXPECT_FALSE(SpriteLoaded(f)) << f;
}

TEST_F(cAnimRegistryTest, PlantedHashCollisionIsReportedOnceAndBothEntriesStayApart)
{
    // Checks the premise first: if the hash function changed and the two names no longer collided,
    // the rest would prove nothing.
    ASSERT_EQ(hashString("Fx_Clash9686", 12), hashString("Fx_Clash40479", 13)); // the planted pair
    cBoxCapture bc;
    mManager.LoadAnimations(fixture("collision.csv").c_str());
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"Hash collision: \"gfx/walk.tga\" \"gfx/glow.tga\""});
    // Both names have the same hash, so the lookup must also compare the names to tell the 400 ms
    // entry from the 800 ms one.
    cAnimation* a = mManager.GetAnimation("Fx_Clash9686");
    cAnimation* b = mManager.GetAnimation("Fx_Clash40479");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->mTimeTotal, 400);
    EXPECT_EQ(b->mTimeTotal, 800);
    // Still the one box from loading: the lookups do not report the collision again.
    EXPECT_EQ(bc.Texts().size(), 1u);
}

TEST_F(cAnimRegistryTest, DuplicateIdsReportEachPairOnceAndTheFirstRowWins)
{
    cBoxCapture bc;
    mManager.LoadAnimations(fixture("duplicates.csv").c_str());
    // Three rows with the same ID make three pairs, and each pair is named once, with the files in
    // row order.
    EXPECT_EQ(bc.Texts(), (std::vector<std::string>{"Hash collision: \"gfx/walk.tga\" \"gfx/glow.tga\"",
                                                    "Hash collision: \"gfx/walk.tga\" \"gfx/icon.tga\"",
                                                    "Hash collision: \"gfx/glow.tga\" \"gfx/icon.tga\""}));
    // Duplicates stay in the list and are not dropped; the lookup below simply returns the first
    // row's entry.
    EXPECT_EQ(mManager.Count(), 4);
    ASSERT_NE(mManager.GetAnimation("Twice"), nullptr);
    EXPECT_EQ(mManager.GetAnimation("Twice")->mTimeTotal, 100);
}

TEST_F(cAnimRegistryTest, BadCellsAreReportedAndLoadingGoesOn)
{
    cBoxCapture bc;
    cReportCapture rc;
    mManager.LoadAnimations(fixture("bad.csv").c_str());
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{"Sprite gfx/missing.tga not found!"});
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"strlen( value ) < cAnimationInfo::GROUP_BUFF_MAX"});
    // Both faulty rows still become entries: one with a file that does not exist, one with a
    // shortened group name.
    EXPECT_EQ(mManager.Count(), 2);
    const cAnimationInfo* info = nullptr;
    // Walks the entries because the group is a field of cAnimationInfo, and GetAnimation hands out
    // only a cAnimation.
    for (int i = 0; i < mManager.Count(); ++i)
        if (mManager.At(i)->mId == "Long_Group")
            info = mManager.At(i);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mGroup, "a-group-name-of-twe"); // 19 characters kept
}

TEST_F(cAnimRegistryTest, CellsWithoutAnOpenEntryAreReported)
{
    cReportCapture rc;
    mManager.LoadAnimations(fixture("noid.csv").c_str());
    // One report for each cell that arrives before an ID has opened an entry. Such cells are
    // dropped, and the end of the row adds nothing.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"cAnimBuilder::mInfo != 0", "cAnimBuilder::mInfo != 0",
                                                    "cAnimBuilder::mInfo != 0"}));
    EXPECT_EQ(mManager.Count(), 0);
}

TEST_F(cAnimRegistryTest, OverlongValuesAndASecondIdInARowAreReported)
{
    // Drives the builder by hand, as the table reader would: OnField for each cell, then OnRowEnd,
    // which hands the open entry to the manager.
    cAnimBuilder builder(&mManager);
    cReportCapture rc;
    const std::string longFile(150, 'f');
    builder.OnField("ID", "First");
    builder.OnField("ID", "Second"); // the first entry never ended
    builder.OnField("TIME", longFile.c_str());
    builder.OnRowEnd();
    // The second ID is reported and takes the place of the open entry, so "First" never reaches
    // the manager. The 150 characters fail the length check of the value buffer.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"0 == mInfo", "strlen( value ) < BUFF_MAX"}));
    ASSERT_EQ(mManager.Count(), 1);
    EXPECT_EQ(mManager.At(0)->mId, "Second");
}

// TIME is held to an hour either way and FRAMES to the sprite's 16-bit count, so a playing
// animation's time arithmetic stays inside int.
TEST_F(cAnimRegistryTest, TimeAndFramesPastTheirRangeAreHeldWithAReport)
{
    cAnimBuilder builder(&mManager);
    cReportCapture rc;
    builder.OnField("ID", "Low");
    builder.OnField("TIME", "-2147483648");
    builder.OnField("FRAMES", "-99999999999");
    builder.OnRowEnd();
    builder.OnField("ID", "High");
    builder.OnField("TIME", "99999999999");
    builder.OnField("FRAMES", "70000");
    builder.OnField("LOOP", "99999999999");
    builder.OnRowEnd();
    // One report for each number out of range: two cells of "Low" and three of "High".
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>(5, "number out of range"));
    cAnimation* low = mManager.GetAnimation("Low");
    cAnimation* high = mManager.GetAnimation("High");
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(low->mTimeTotal, -3600 * 1000);
    EXPECT_EQ(low->mFrames, -0xFFFF);
    EXPECT_EQ(high->mTimeTotal, 3600 * 1000);
    EXPECT_EQ(high->mFrames, 0xFFFF);
    // The held LOOP value is still not zero, so it sets the flag.
    EXPECT_TRUE(high->Has(ANIM_LOOP));
    low->Set(ANIM_REVERSE, true);
    resetAnim(low); // steps back from the total: must not wrap
    // With the smallest int kept as the total, this subtraction would overflow, which is undefined
    // for a signed int.
    EXPECT_EQ(low->mTime, -3600 * 1000 - ANIM_STEP_MS);
}

TEST_F(cAnimRegistryTest, FreeFunctionsUseTheProgramRegistryOverTheDataFile)
{
    writeStrip(mDir + "/data/gfx/a.tga", 4, 4, {kRed, kGreen});
    {
        // The inner block ends the stream's life, so the text is written out and the file closed
        // before loadAnimations reads it.
        std::ofstream csv(mDir + "/data/animations.csv");
        csv << "ID;FILE;TIME;FRAMES;ONDEMAND;GROUP\n"
               "Hud_A;data/gfx/a.tga;200;2;0;start\n"
               "Hud_B;data/gfx/a.tga;200;2;1;level\n";
    }
    loadAnimations();
    // Null because this entry is not on demand and the start group has not been loaded yet.
    EXPECT_EQ(getAnimationSprite("Hud_A"), nullptr);
    loadStartAnimations();
    EXPECT_NE(getAnimationSprite("Hud_A"), nullptr);
    EXPECT_NE(getAnimationSprite("Hud_B"), nullptr); // on demand
    unloadLevelAnimations();
    // Both entries use the same file. Unloading the level group gives up Hud_B's share only, so
    // the sprite must stay registered.
    EXPECT_TRUE(SpriteLoaded("data/gfx/a.tga")); // Hud_A still holds the shared file
    {
        cBoxCapture bc;
        EXPECT_EQ(getAnimationSprite("Hud_C"), nullptr);
        EXPECT_EQ(bc.Texts(), std::vector<std::string>{"Animation \"Hud_C\" not found"});
    }
    // These functions work on the program's own manager, not on mManager, and TearDown does not
    // empty it. The test has to do so itself.
    freeAnimations();
    EXPECT_EQ(getAnimationManager().Count(), 0);
    EXPECT_FALSE(SpriteLoaded("data/gfx/a.tga"));
}

} // namespace
