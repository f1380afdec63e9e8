// The gift label: the hearts it draws for a tenant's satisfaction, where it sits, the breaking
// heart, and that it hides itself once the tenant is leaving.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buildings/client.h"
#include "framework/animationmanager.h"
#include "gui/hud/giftinfo.h"
#include "popup_env.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

// Drives one label, made by CreateGiftInfo, against a building and a tenant that the fixture
// itself owns. A test sets the tenant's satisfaction with Hearts, ties the label to the building
// with Show, and then reads the draws back through a recorder. The label takes the satisfaction
// anew while it is shown, so a change made after Show appears in the next draw. The hearts per
// level live in the global gb_GiftHeartsMax, which SetUp saves and overwrites and TearDown puts
// back for the tests that follow.
class GiftInfo : public cPopupEnv {
protected:
    void SetUp() override
    {
        cPopupEnv::SetUp();
        std::copy(std::begin(gb_GiftHeartsMax), std::end(gb_GiftHeartsMax), mOldMax);
        mInfo.reset(CreateGiftInfo());
        // Filled after the label is created, so five hearts per level stand whatever the creation
        // does to the table.
        std::fill(std::begin(gb_GiftHeartsMax), std::end(gb_GiftHeartsMax), 5);
        mBuilding.mType = 1;
        mBuilding.mClientOwner = &mClient;
        mFull = getAnimationSprite("Interface_HeartFocus");
        mEmpty = getAnimationSprite("Interface_HeartFocusInactive");
        mBreak = getAnimationSprite("Interface_HeartBreak");
    }
    void TearDown() override
    {
        // The label was handed a pointer to mBuilding, so it goes before the building is changed
        // and the environment is torn down.
        mInfo.reset();
        mBuilding.mClientOwner = nullptr;
        std::copy(std::begin(mOldMax), std::end(mOldMax), gb_GiftHeartsMax);
        cPopupEnv::TearDown();
    }
    void Hearts(float h) { mClient.mHearts.mValue = h; }
    struct sDrawn {
        size_t mFull, mEmpty, mBreak;
    };
    // Clears the recorder first, so the counts cover this one draw and a recorder can be reused
    // from case to case.
    sDrawn Draw(cDrawRecorder& rec)
    {
        rec.Clear();
        mInfo->Draw();
        return {rec.SpritesOf(mFull).size(), rec.SpritesOf(mEmpty).size(), rec.SpritesOf(mBreak).size()};
    }

    int mOldMax[GIFT_INFO_LEVELS] = {};
    std::unique_ptr<UIGiftInfo> mInfo;
    cClient mClient{1, ""};
    cBuilding mBuilding;
    CSprite* mFull = nullptr;
    CSprite* mEmpty = nullptr;
    CSprite* mBreak = nullptr;
};

TEST_F(GiftInfo, TheBalanceGivesEveryLevelItsHearts)
{
    // Replaces the fives from SetUp, so the loaded table is what gets checked: at least one heart
    // per level, and never fewer than the level below.
    UIGiftInfo::LoadBalance();
    for (int level = 0; level < GIFT_INFO_LEVELS; ++level) {
        EXPECT_GE(UIGiftInfo::HeartsMax(level), 1) << level;
        if (level > 0) {
            EXPECT_GE(UIGiftInfo::HeartsMax(level), UIGiftInfo::HeartsMax(level - 1));
        }
    }
}

TEST_F(GiftInfo, TheRowShowsFullHeartsByTheCountRule)
{
    struct sCase {
        float mHearts;
        size_t mFull;
    };
    // The count is no plain share of five: 0.97 * 5 is 4.85 yet shows four, a full row comes at
    // 0.99, 0.2 shows two, and 0.005 shows none.
    const sCase cases[] = {{0.5f, 3}, {0.99f, 5}, {0.97f, 4}, {0.005f, 0}, {1.0f, 5}, {0.0f, 0}, {0.2f, 2}};
    ASSERT_NE(mFull, nullptr);
    ASSERT_NE(mEmpty, nullptr);
    cDrawRecorder rec;
    for (const sCase& c : cases) {
        Hearts(c.mHearts);
        mInfo->Show(&mBuilding, sPoint{400, 300});
        const sDrawn d = Draw(rec);
        EXPECT_EQ(d.mFull, c.mFull) << c.mHearts;
        EXPECT_EQ(d.mEmpty, 5 - c.mFull) << c.mHearts;
        EXPECT_EQ(UIGiftInfo::HeartsCount(5, c.mHearts), int(c.mFull)) << c.mHearts;
    }
}

TEST_F(GiftInfo, HeartsStepAlongTheBarFromItsStart)
{
    Hearts(0.5f);
    mInfo->Show(&mBuilding, sPoint{400, 300});
    cDrawRecorder rec;
    mInfo->Draw();
    std::vector<int> xs;
    // Half the width is added back to get each heart's centre, and the centres stay in draw order,
    // so the order is checked along with the spacing.
    for (const sDrawSprite& d : rec.Sprites())
        if (d.mSprite == mFull || d.mSprite == mEmpty)
            xs.push_back(d.mX + d.mW / 2);
    ASSERT_EQ(xs.size(), 5u);
    const int step = mInfo->mBarSize / 5;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(xs[size_t(i)], mInfo->mX + mInfo->mBarX + i * step);
}

TEST_F(GiftInfo, TheLabelStaysOnScreenAboveThePoint)
{
    Hearts(0.5f);
    // A fixed width makes the edge easy to work out: 1000 + 100 would end at 1100, so the label
    // moves left to 924 and ends at 1024.
    mInfo->mXs = 100;
    mInfo->Show(&mBuilding, sPoint{1000, 300});
    EXPECT_EQ(mInfo->mX, 924);
    EXPECT_EQ(mInfo->mY, 300 - mInfo->mYs);
    UIWnd* name = mInfo->FindChild("BuildingStr");
    const int dx = name->mX - mInfo->mX;
    // Here y is the limit: a point at 20 leaves no room above it, so the label stops at 5. The
    // name has to move along and keep its offset dx.
    mInfo->Show(&mBuilding, sPoint{100, 20});
    EXPECT_EQ(mInfo->mX, 100);
    EXPECT_EQ(mInfo->mY, 5);
    EXPECT_EQ(name->mX - mInfo->mX, dx);
    EXPECT_EQ(std::u16string(name->mText), std::u16string(getBuildingName(1)));
}

TEST_F(GiftInfo, ATenantThatStartsToLeaveHidesItAtTheNextUpdate)
{
    Hearts(0.5f);
    mInfo->Show(&mBuilding, sPoint{400, 300});
    mInfo->Update(25);
    EXPECT_EQ(mInfo->mIsShown, 1);
    // The flag silences the draw at once, but mIsShown drops only in the next Update. Taking the
    // flag back does not bring the label up again.
    mBuilding.mIsWaitForClientLeave = 1;
    cDrawRecorder rec;
    mInfo->Draw();
    EXPECT_TRUE(rec.Empty());
    mInfo->Update(25);
    EXPECT_EQ(mInfo->mIsShown, 0);
    mBuilding.mIsWaitForClientLeave = 0;
    mInfo->Update(25);
    EXPECT_EQ(mInfo->mIsShown, 0);
}

TEST_F(GiftInfo, TheLabelFadesInOverHalfASecond)
{
    Hearts(1.0f);
    mInfo->Show(&mBuilding, sPoint{400, 300});
    // Four updates make 100 of 500 ms, so the alpha in the top byte is 255 * 100 / 500 = 51.
    // Sixteen more complete the 500 ms and reach 255.
    for (int i = 0; i < 4; ++i)
        mInfo->Update(25);
    cDrawRecorder rec;
    mInfo->Draw();
    ASSERT_FALSE(rec.SpritesOf(mFull).empty());
    EXPECT_EQ(rec.SpritesOf(mFull).front().mColor >> 24, 51u);
    for (int i = 0; i < 16; ++i)
        mInfo->Update(25);
    rec.Clear();
    mInfo->Draw();
    EXPECT_EQ(rec.SpritesOf(mFull).front().mColor >> 24, 255u);
}

TEST_F(GiftInfo, LosingExactlyOneHeartPlaysTheBreakingHeartOnce)
{
    ASSERT_NE(mBreak, nullptr);
    Hearts(0.5f);
    mInfo->Show(&mBuilding, sPoint{400, 300});
    cDrawRecorder rec;
    EXPECT_EQ(Draw(rec).mBreak, 0u);
    Hearts(0.3f);
    EXPECT_EQ(Draw(rec).mBreak, 1u);
    const sDrawSprite heart = rec.SpritesOf(mBreak).front();
    // Going from three hearts to two breaks the third, at index 2, hence two steps from the bar's
    // start.
    EXPECT_EQ(heart.mX + heart.mW / 2, mInfo->mX + mInfo->mBarX + 2 * (mInfo->mBarSize / 5));
    EXPECT_EQ(heart.mY + heart.mH / 2, mInfo->mY + mInfo->mBarY - 5);
    for (int i = 0; i < 20; ++i)
        mInfo->Update(25);
    EXPECT_EQ(Draw(rec).mBreak, 0u);
    // two hearts at once is no break
    Hearts(0.5f);
    // Draws the three hearts once, so the fall that follows is from three to one.
    Draw(rec);
    Hearts(0.1f);
    EXPECT_EQ(Draw(rec).mBreak, 0u);
}

TEST_F(GiftInfo, NoHeartsForALevelWithoutAny)
{
    std::fill(std::begin(gb_GiftHeartsMax), std::end(gb_GiftHeartsMax), 0);
    Hearts(0.7f);
    mInfo->Show(&mBuilding, sPoint{400, 300});
    cDrawRecorder rec;
    const sDrawn d = Draw(rec);
    EXPECT_EQ(d.mFull + d.mEmpty + d.mBreak, 0u);
    EXPECT_FALSE(rec.Empty());  // the frame still shows
}

TEST_F(GiftInfo, AFrameWithoutAnArrowShowsTheErrorBoxAndDrawsWithoutIt)
{
    const std::string file = std::string(QUARTER_FIXTURES_DIR) + "/ui/gift_no_arrow.ini";
    UIGiftInfo info;
    {
        // The capture ends with this block. Comparing the whole list also proves that there was
        // exactly one box.
        cBoxCapture boxes;
        info.Load(file.c_str(), "main");
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Sprite \"\" in \"" + file + "\" not found!"});
    }
    EXPECT_EQ(info.mArrow, nullptr);
    Hearts(0.5f);
    info.Show(&mBuilding, sPoint{400, 300});
    cDrawRecorder rec;
    info.Draw();
    EXPECT_EQ(rec.SpritesOf(mFull).size(), 3u);
}
