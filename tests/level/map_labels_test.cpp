// The two labels the level shows over a building while a tool rests on it: the price of the next
// upgrade under the service-upgrade tool, the tenant's name and hearts under the gift tool.

#include "level/level_harness.h"

#include <optional>
#include <string>

#include "gui/hud/giftinfo.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "shell/cursordrag.h"
#include "support/draw_recorder.h"
#include "tables/servicesmanager.h"

namespace {
constexpr int kRestaurant = 13;
constexpr int kHouse = 1;
} // namespace

// Each test gets an owned plot from Ready, finishes a building on it, finds a screen point where
// the map picks that building, and hovers there with a tool. It then checks the label, and that
// hovering off the building hides it.
class MapLabels : public LevelHarness {
protected:
    void Ready()
    {
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        // The loop has no break; the test of mPlot keeps the first plot without a building.
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && !mPlot)
                mPlot = b;
        ASSERT_NE(mPlot, nullptr);
        mPlot->SetHidden(false);
        mPlot->SetOwner(mGame->mPlayer);
    }
    void TearDown() override
    {
        // mClient is a member of the fixture, not a client the level made, so the building must
        // let go of it before the level is taken down. This also covers a test that stopped early
        // at a failed assertion.
        if (mPlot && mPlot->mClientOwner == &mClient)
            mPlot->mClientOwner = nullptr;
        LevelHarness::TearDown();
    }
    // A screen point the map picks the building at, the building brought on screen first.
    std::optional<sPoint> PointOn(cBuilding* b)
    {
        const sView& view = mGame->mMap->GetView();
        const sPoint screen = mGame->mMap->GetBuildingScreenPos(b);
        // This shifts the camera so that the building lands at (512, 384): with the camera at x
        // 100 and the building at screen x 700, the new camera x is 288. The position is read
        // again afterwards because the move changed it.
        mGame->mMap->SetCamera({view.mCameraX + screen.x - 512, view.mCameraY + screen.y - 384});
        const sPoint at = mGame->mMap->GetBuildingScreenPos(b);
        for (int dy = -200; dy <= 200; dy += 4)
            for (int dx = -120; dx <= 120; dx += 4) {
                const sPoint p{at.x + dx, at.y + dy};
                cBuilding* picked = nullptr;
                // The scan goes row by row from the top left in steps of 4, so the result is the
                // first point that hits, not the middle. A point where another building is picked
                // does not count.
                if (mGame->mMap->PickBuilding(p, &picked, false) && picked == b)
                    return p;
            }
        return std::nullopt;
    }
    void Hover(int tool, const sPoint& p)
    {
        // The tool is set directly in the drag, without the events that taking it would send, so
        // only the hover is under test.
        mGame->mDrag.mDragType = tool;
        mGame->OnMapHover(p);
    }

    cBuilding* mPlot = nullptr;
    cClient mClient{1, ""};
};

TEST_F(MapLabels, TheServiceUpgradeToolShowsThePriceOfTheNextUpgrade)
{
    Ready();
    FinishBuilding(mPlot, kRestaurant);
    Step();
    const int service = mPlot->GetNextUpgradeLevel();
    ASSERT_NE(service, 0);
    const std::optional<sPoint> p = PointOn(mPlot);
    ASSERT_TRUE(p.has_value());
    UIServiceUpgradeInfo* info = mGame->mServiceUpgradeInfo;
    EXPECT_EQ(info->mIsShown, 0);
    Hover(sCursorDrag::DRAG_SERVICE_UPGRADE, *p);
    EXPECT_EQ(info->mIsShown, 1);
    const std::string price = std::to_string(getServiceCost(kRestaurant, service)) + "$";
    // The price is only digits and a dollar sign, so widening it character by character gives the
    // right UTF-16 text.
    EXPECT_EQ(std::u16string(info->FindChild("MoneyNum")->mText), std::u16string(price.begin(), price.end()));
    // off the building the label goes
    Hover(sCursorDrag::DRAG_SERVICE_UPGRADE, sPoint{-500, -500});
    EXPECT_EQ(info->mIsShown, 0);
}

TEST_F(MapLabels, TheGiftToolShowsTheTenantsNameAndHearts)
{
    Ready();
    FinishBuilding(mPlot, kHouse);
    Step();
    // The tenant is put in by hand instead of being settled by the level, so the fields the label
    // depends on are set here too.
    mPlot->mClientOwner = &mClient;
    mPlot->mIsClientWaitCar = 0;
    mClient.mHearts.mValue = 0.5f;
    const std::optional<sPoint> p = PointOn(mPlot);
    ASSERT_TRUE(p.has_value());
    UIGiftInfo* info = mGame->mGiftInfo;
    Hover(sCursorDrag::DRAG_GIFT, *p);
    ASSERT_EQ(info->mIsShown, 1);
    EXPECT_EQ(info->mBuilding, mPlot);
    EXPECT_EQ(std::u16string(info->FindChild("BuildingStr")->mText), std::u16string(getBuildingName(kHouse)));
    // The recorder has to exist before Draw to catch its sprites. The number of heart sprites must
    // match HeartsCount for a value of 0.5.
    cDrawRecorder rec;
    info->Draw();
    const int max = UIGiftInfo::HeartsMax(0);
    EXPECT_EQ(rec.SpritesOf(getAnimationSprite("Interface_HeartFocus")).size(), size_t(UIGiftInfo::HeartsCount(max, 0.5f)));
    Hover(sCursorDrag::DRAG_GIFT, sPoint{-500, -500});
    EXPECT_EQ(info->mIsShown, 0);
    mPlot->mClientOwner = nullptr;
}
