// The service-upgrade price label: where it sits for a point, how a second showing moves it, and
// that it stays out of sight until first shown.

#include <algorithm>
#include <memory>
#include <string>

#include "engine/gfx/font.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "popup_env.h"
#include "support/draw_recorder.h"

class ServiceUpgradeInfo : public cPopupEnv {
protected:
    void SetUp() override
    {
        cPopupEnv::SetUp();
        mInfo.reset(CreateServiceUpgradeInfo());
    }
    void TearDown() override
    {
        mInfo.reset();
        cPopupEnv::TearDown();
    }
    UIWnd* Caption() { return mInfo->FindChild("Money"); }
    UIWnd* Number() { return mInfo->FindChild("MoneyNum"); }
    // Makes the label's width w: the caption's text, its width and the 5-pixel gap.
    void SetWidth(int w)
    {
        UIWnd* caption = Caption();
        caption->mXs = static_cast<int16_t>(w - 5 - grTextWidthW(caption->mFont, caption->mText, 0x0FFFFFFF));
    }

    std::unique_ptr<UIServiceUpgradeInfo> mInfo;
};

TEST_F(ServiceUpgradeInfo, TheNumberFollowsTheCaption)
{
    ASSERT_NE(Caption(), nullptr);
    ASSERT_NE(Number(), nullptr);
    EXPECT_EQ(Number()->mX, Caption()->mX + Caption()->mXs + 5);
    EXPECT_NE(Caption()->mText[0], u'\0');
}

TEST_F(ServiceUpgradeInfo, TheLabelKeepsTenPixelsFromBothEdges)
{
    struct sCase {
        sPoint mPoint;
        sPoint mAt;
    };
    const sCase cases[] = {
        {{20, 300}, {70, 300}},    // too close to the left edge
        {{1000, 300}, {954, 300}}, // too close to the right edge
        {{500, 300}, {500, 300}},
        {{500, 5}, {500, 16}},     // less than half the 32-pixel height from the top
    };
    SetWidth(60);
    ASSERT_EQ(mInfo->mYs, 32);
    for (const sCase& c : cases) {
        mInfo->Show(250, c.mPoint);
        EXPECT_EQ(mInfo->mX, c.mAt.x) << c.mPoint.x;
        EXPECT_EQ(mInfo->mY, c.mAt.y) << c.mPoint.y;
    }
    EXPECT_EQ(std::u16string(Number()->mText), u"250$");
    EXPECT_EQ(mInfo->mIsShown, 1);
}

TEST_F(ServiceUpgradeInfo, ASecondShowMovesTheItemsByTheDifference)
{
    SetWidth(60);
    mInfo->Show(10, sPoint{300, 200});
    const int captionDx = Caption()->mX - mInfo->mX, numberDx = Number()->mX - Caption()->mX;
    const int captionDy = Caption()->mY - mInfo->mY;
    mInfo->Show(20, sPoint{640, 400});
    EXPECT_EQ(mInfo->mX, 640);
    EXPECT_EQ(Caption()->mX - mInfo->mX, captionDx);
    EXPECT_EQ(Number()->mX - Caption()->mX, numberDx);
    EXPECT_EQ(Caption()->mY - mInfo->mY, captionDy);
    EXPECT_EQ(mInfo->mOldX, 300);
}

TEST_F(ServiceUpgradeInfo, NothingIsDrawnOrUpdatedBeforeTheFirstShow)
{
    {
        cDrawRecorder rec;
        EXPECT_EQ(mInfo->Update(25), 0);
        mInfo->Draw();
        EXPECT_TRUE(rec.Empty());
        EXPECT_EQ(mInfo->mElapsed, 0);
    }
    mInfo->Show(99, sPoint{500, 300});
    cDrawRecorder rec;
    mInfo->Update(25);
    mInfo->Draw();
    EXPECT_EQ(mInfo->mElapsed, 25);
    const auto& texts = rec.Texts();
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const sRecordedText& t) { return t.mStringW == u"99$"; }),
              texts.end());
    mInfo->mIsShown = 0;
    rec.Clear();
    mInfo->Draw();
    EXPECT_TRUE(rec.Empty());
}
