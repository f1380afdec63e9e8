// The HUD's goal icons: which goals make icons and in what order, the count and money texts, the
// fade of a reached goal and where the view goes afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/translation.h"
#include "gui/hud/goalinterface.h"
#include "hud_env.h"
#include "level/maptargets.h"
#include "map/mapsmanager.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

constexpr const char* kHudFile = "data/interface/main.ini";
// The three seconds of the fade counted in updates of 25 ms: 3000 / 25 = 120.
constexpr int kFadeUpdates = 3000 / 25;

// One goal as a test writes it. For money mType is ignored and mCount is the sum to reach; for the
// other kinds mCount is how many houses of mType are wanted.
struct sGoal {
    int mKind; // -1 money, else GOAL_KIND_BUILDINGS / GOAL_KIND_UPGRADES
    int mType;
    int mCount;
};

// Fixture that turns a list of goals into icons. Progress goes into mTargets first and is passed
// to the icons by UpdateIcons; time passes separately, through Run. A test that reports progress
// straight to mTargets has to call UpdateIcons itself before it looks at an icon.
class GoalIcons : public cHudEnv {
protected:
    void SetUp() override
    {
        cHudEnv::SetUp();
        loadMapsBalance();
        setMapsGameMode(GAME_MODE_ARCADE);
        mTargets.Clear();
        // Zero stands for no money goal: a lone building goal then gives a single icon.
        mTargets.mMoneyGoal = 0;
    }
    void TearDown() override
    {
        mGoals.reset(); // before the fonts its texts share go
        cHudEnv::TearDown();
    }

    // Level 0 mission 0 keys its goals 1, 2, 3, 0, 0; mission 2 keys them 1, 2, 0, 0.
    void Build(const std::vector<sGoal>& goals, int mission = 0)
    {
        for (const sGoal& g : goals) {
            if (g.mKind < 0)
                mTargets.mMoneyGoal = g.mCount;
            else if (g.mKind == GOAL_KIND_BUILDINGS)
                mTargets.SetBuildingGoal(g.mType, g.mCount);
            else
                mTargets.SetUpgradeGoal(g.mType, g.mCount, 1);
        }
        mGoals = std::make_unique<UIGoalInterface>();
        // The goals must be in mTargets by now, since the icons are made from them here. Build
        // replaces the earlier view, so icon pointers taken before it are dead.
        mGoals->Build(kHudFile, &mTargets, 0, mission);
        mGoals->UpdateIcons(&mTargets);
    }
    void Run(int updates)
    {
        for (int i = 0; i < updates; ++i)
            mGoals->Update(25);
    }
    // Reports the buildings one at a time and then refreshes the icons once; zero times is just a
    // refresh.
    void Built(int type, int times)
    {
        for (int i = 0; i < times; ++i)
            mTargets.OnBuildingAdded(type);
        mGoals->UpdateIcons(&mTargets);
    }
    // Gives null for a money icon, which lets callers tell the two kinds apart.
    UIBuildingGoalIcon* Building(int index) { return dynamic_cast<UIBuildingGoalIcon*>(mGoals->Icon(index)); }
    // Looks at direct children only. The "(none)" answer keeps a missing child apart from a child
    // whose text is empty.
    static std::u16string TextOf(UIGoalIcon* icon, const char* name)
    {
        for (int i = 0; i < icon->ChildCount(); ++i)
            if (icon->Child(i)->IsNamed(name))
                return icon->Child(i)->mText;
        return u"(none)";
    }

    cMapTargets mTargets;
    std::unique_ptr<UIGoalInterface> mGoals;
};

TEST_F(GoalIcons, OneIconPerGoalEachActiveWhileUnreached)
{
    struct sCase {
        std::vector<sGoal> mGoals;
        int mActive;
    };
    const sCase cases[] = {
        {{{-1, 0, 500}}, 1},
        {{{GOAL_KIND_BUILDINGS, 1, 2}}, 1},
        {{{-1, 0, 500}, {GOAL_KIND_BUILDINGS, 1, 2}, {GOAL_KIND_UPGRADES, 2, 1}}, 3},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mGoals.size());
        // The targets outlive the loop's turn, so both resets are needed or the goals of one case
        // would add to those of the next.
        mTargets.Clear();
        mTargets.mMoneyGoal = 0;
        Build(c.mGoals);
        EXPECT_EQ(mGoals->IconCount(), c.mActive);
        EXPECT_EQ(mGoals->CountActive(), c.mActive);
        EXPECT_EQ(mGoals->GetCurrentTab(), 0);
        // The icons are drawn by the view, not as its children.
        EXPECT_EQ(mGoals->ChildCount(), 1);
    }
}

TEST_F(GoalIcons, TheCountTextPutsTheSignBetweenBlanksWhateverTheDigits)
{
    struct sCase {
        int mRequired, mReached;
        std::u16string mText;
    };
    // A goal of one building has no count worth showing, so its text is there but empty. Each case
    // stops short of its goal, which is why IsComplete stays false.
    const sCase cases[] = {
        {3, 1, u"1 \u00D7 3"},
        {12, 10, u"10 \u00D7 12"},
        {1, 0, u""},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mRequired);
        mTargets.Clear();
        Build({{GOAL_KIND_BUILDINGS, 3, c.mRequired}});
        Built(3, c.mReached);
        ASSERT_NE(Building(0), nullptr);
        EXPECT_EQ(TextOf(Building(0), "BuildingText"), c.mText);
        EXPECT_FALSE(Building(0)->IsComplete());
    }
}

TEST_F(GoalIcons, EveryBuildingIconHasItsCountTextAndTheHintOfItsKind)
{
    Build({{GOAL_KIND_BUILDINGS, 1, 2}, {GOAL_KIND_UPGRADES, 1, 3}});
    mTargets.OnUpgrade(1, 1, false);
    mGoals->UpdateIcons(&mTargets);
    UIBuildingGoalIcon* own = nullptr;
    UIBuildingGoalIcon* upgrade = nullptr;
    // The icons are sorted by key, so they are picked by kind instead of by position. Both goals
    // are for house 1, so the differing pictures at the end come from the kind alone.
    for (int i = 0; i < mGoals->IconCount(); ++i)
        (Building(i)->mKind == GOAL_KIND_BUILDINGS ? own : upgrade) = Building(i);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(TextOf(own, "BuildingHint"), std::u16string(translationGet(iniCache(), "#INTERFACE_GOAL_BUILD")));
    EXPECT_EQ(TextOf(own, "UpgradeHint"), u"(none)");
    EXPECT_EQ(TextOf(upgrade, "UpgradeHint"), std::u16string(translationGet(iniCache(), "#INTERFACE_GOAL_UPGRADE")));
    EXPECT_EQ(TextOf(upgrade, "BuildingText"), u"1 \u00D7 3");
    EXPECT_TRUE(upgrade->mPicture.Sprite() != nullptr);
    EXPECT_NE(upgrade->mPicture.Sprite(), own->mPicture.Sprite());
}

TEST_F(GoalIcons, TheMoneyTextShowsTheGoalCentredUnderThePicture)
{
    Build({{-1, 0, 1500}});
    UIGoalIcon* icon = mGoals->Icon(0);
    ASSERT_NE(dynamic_cast<UIMoneyGoalIcon*>(icon), nullptr);
    const UIWnd* text = icon->Child(1);
    ASSERT_TRUE(text->IsNamed("MoneyText"));
    EXPECT_EQ(std::u16string(text->mText), u"1500");
    const int width = grTextWidthW(text->mFont, text->mText, 0x0FFFFFFF);
    EXPECT_EQ(text->mXs, width);
    // Half the picture less half the text, from the icon's left edge, plus 10. With a picture 80
    // wide and a text 40 wide that is 40 - 20 + 10 = 30 to the right of icon->mX.
    EXPECT_EQ(text->mX, icon->mPicture.Sprite()->mWidth / 2 - width / 2 + icon->mX + 10);
    // Exactly the goal is enough; the icon learns of it through UpdateIcons.
    mTargets.OnMoneyChanged(1500);
    mGoals->UpdateIcons(&mTargets);
    EXPECT_TRUE(icon->IsComplete());
}

TEST_F(GoalIcons, AReachedShownGoalFadesForThreeSecondsThenTheViewMovesToTheFirstUnreached)
{
    // Keys 1, 2, 3: money, then houses 1 and 2.
    Build({{-1, 0, 500}, {GOAL_KIND_BUILDINGS, 1, 1}, {GOAL_KIND_BUILDINGS, 2, 1}});
    mGoals->SelectActive(1);
    ASSERT_EQ(mGoals->mCurrent, 1);
    Built(1, 1);
    UIGoalIcon* shown = mGoals->Icon(1);
    ASSERT_TRUE(shown->IsComplete());
    // One update short of the end. A reached goal still counts as active while it fades, so the
    // view and the count of three hold.
    Run(kFadeUpdates - 1);
    EXPECT_EQ(mGoals->mCurrent, 1);
    EXPECT_EQ(mGoals->CountActive(), 3);
    {
        // Grey, at the fade's level, texts with it.
        cDrawRecorder rec;
        mGoals->Draw();
        const auto pictures = rec.SpritesOf(shown->mPicture.Sprite());
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures[0].mMaterial, 0x1E010404u);
        // The fade's value is rounded and repeated in all four bytes of the colour, so the picture
        // darkens and grows transparent together. A value of 2 gives 0x02020202.
        const uint32_t v = static_cast<uint32_t>(std::lround(shown->mFade.mValue));
        EXPECT_LT(v, 110u);
        EXPECT_EQ(pictures[0].mColor, v << 24 | v << 16 | v << 8 | v);
    }
    // The 120th update ends the fade: icon 1 leaves the active ones and the view falls back to
    // icon 0, the first unreached.
    Run(1);
    EXPECT_EQ(mGoals->mCurrent, 0);
    EXPECT_EQ(mGoals->CountActive(), 2);
    EXPECT_EQ(mGoals->GetCurrentTab(), 0);
    // SelectActive counts active icons only, while mCurrent is an index among all of them. With
    // icon 1 done, active 1 is icon 2, and the tab is 1.
    mGoals->SelectActive(1);
    EXPECT_EQ(mGoals->mCurrent, 2);
    EXPECT_EQ(mGoals->GetCurrentTab(), 1);
}

TEST_F(GoalIcons, ReachingAGoalNotShownKeepsTheView)
{
    Build({{-1, 0, 500}, {GOAL_KIND_BUILDINGS, 1, 1}});
    Built(1, 1);
    // Runs past the whole fade of the hidden icon: the active count drops to one, yet icon 0 stays
    // in view.
    Run(kFadeUpdates + 2);
    EXPECT_EQ(mGoals->mCurrent, 0);
    EXPECT_EQ(mGoals->CountActive(), 1);
    // A choice past the active icons changes nothing.
    mGoals->SelectActive(1);
    EXPECT_EQ(mGoals->mCurrent, 0);
}

TEST_F(GoalIcons, IconsAreSortedByKeyAndEqualKeysKeepTheirCreationOrder)
{
    // Mission 2 keys 1, 2, 0, 0: money, house 1, house 2, then the upgrade of house 3.
    Build({{-1, 0, 500}, {GOAL_KIND_BUILDINGS, 1, 1}, {GOAL_KIND_BUILDINGS, 2, 1}, {GOAL_KIND_UPGRADES, 3, 1}}, 2);
    ASSERT_EQ(mGoals->IconCount(), 4);
    ASSERT_NE(Building(0), nullptr);
    // The two zero keys come first, house 2 before the upgrade as they were created; money with
    // key 1 and house 1 with key 2 follow.
    EXPECT_EQ(Building(0)->mType, 2);
    EXPECT_EQ(Building(1)->mType, 3);
    EXPECT_EQ(Building(1)->mKind, GOAL_KIND_UPGRADES);
    EXPECT_NE(dynamic_cast<UIMoneyGoalIcon*>(mGoals->Icon(2)), nullptr);
    EXPECT_EQ(Building(3)->mType, 1);
}

TEST_F(GoalIcons, AFifthGoalIsReportedAndLeftOut)
{
    cReportCapture reports;
    // The upgrade is created last and is the one left out, although its key 0 would sort it ahead
    // of the money. The limit therefore applies to the order of creation, before the sorting.
    Build({{-1, 0, 500},
           {GOAL_KIND_BUILDINGS, 1, 1},
           {GOAL_KIND_BUILDINGS, 2, 1},
           {GOAL_KIND_BUILDINGS, 3, 1},
           {GOAL_KIND_UPGRADES, 4, 1}});
    EXPECT_EQ(reports.Count("!\"ARRAY OUT OF BOUNDS!\""), 1u);
    EXPECT_EQ(mGoals->IconCount(), GOAL_ICONS_MAX);
    for (int i = 0; i < mGoals->IconCount(); ++i) {
        if (UIBuildingGoalIcon* b = Building(i)) {
            EXPECT_EQ(b->mKind, GOAL_KIND_BUILDINGS);
        }
    }
}

} // namespace
