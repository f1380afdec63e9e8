/*
 * Builds interiors for the shipped house types and checks what loading leaves in them: floors,
 * stairs, fixed pieces, service regions and zones. Further tests drive the arrows, the stairs and
 * the tip through Notify and mouse moves, with a small parent window standing in for the pop-up.
 * The last ones count the shared pool of fixed pieces, which interiors draw from when built and
 * give back when destroyed, so a test must let its interiors go before it compares the count.
 */
#include "buildings/interior.h"

#include "buildings/interiorwidgets.h"
#include "interior_fixture.h"
#include "support/report_capture.h"
#include "gui/widgets/tip.h"
#include "tables/servicesmanager.h"

#include <gtest/gtest.h>

class InteriorLayout : public InteriorFixture {};

TEST_F(InteriorLayout, EveryHouseBuildsInBothModesWithoutAReport)
{
    for (int type = 1; type <= HOUSE_TYPES; ++type)
        for (bool preview : {false, true}) {
            auto in = Open(type, preview);
            const int floors = type >= 5 ? 2 : 1;
            EXPECT_EQ(in->mFloorCount, floors) << type;
            // Only a two-floor house opened for real gets stairs, and the tip exists just when
            // they do; a preview has neither.
            const bool stairs = floors == 2 && !preview;
            EXPECT_EQ(in->mStairs[0] != nullptr, stairs) << type << preview;
            EXPECT_EQ(in->mTip != nullptr, stairs) << type << preview;
            EXPECT_EQ(in->mIsScroll, type == 8) << type;
            for (int flr = 0; flr < floors; ++flr) {
                EXPECT_GE(in->mBackgrounds[flr].Size(), 2) << type;
                EXPECT_FALSE(in->mTileEngine[flr]->IsEmpty());
                if (preview) {
                    EXPECT_EQ(in->mRegions[flr].Size(), 0) << type;
                    // A preview loads no service layouts at all, not even hidden ones, which keeps
                    // its use of the pool low.
                    for (int s = 1; s <= 9; ++s)
                        EXPECT_TRUE(PiecesOf(*in, flr, s).empty()) << type << " " << s;
                }
            }
        }
}

TEST_F(InteriorLayout, OtherTypesLoadOnlyTheirDefaultLayout)
{
    for (int type = HOUSE_TYPES + 1; type <= 18; ++type) {
        auto in = Open(type);
        EXPECT_EQ(in->mFloorCount, 1);
        EXPECT_EQ(in->mRegions[0].Size(), 0) << type;
        EXPECT_EQ(in->mStaticFurniture[0].Size(), 2) << type;
        // No zones file: neutral everywhere.
        EXPECT_EQ(in->mZones[0]->GetZone(3, {0, 0}, in->mZones[0]->Size()), 1) << type;
    }
}

TEST_F(InteriorLayout, AnInstalledServiceShowsItsLayoutAndItsProvidersOthersLoadHidden)
{
    cBuilding* house = House(5);
    // The service is set before the interior is built, because the constructor decides which
    // layouts to show. Open would make a house of its own without it.
    house->SetService(1, 1);
    UIInterior in(POPUP_INI, house, false);
    const auto shown = PiecesOf(in, 0, 1);
    const auto hidden = PiecesOf(in, 0, 2);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_TRUE(shown[0]->mIsShown);
    EXPECT_FALSE(hidden[0]->mIsShown);
    // Services 6..9 of this house are on its second floor, with their drop regions.
    EXPECT_EQ(PiecesOf(in, 1, 7).size(), 1u);
    // Five regions here and four on the floor above make one for each of the nine services.
    EXPECT_EQ(in.mRegions[0].Size(), 5);
    EXPECT_EQ(in.mRegions[1].Size(), 4);
}

TEST_F(InteriorLayout, StaticPiecesOffTheGridOccupyNothing)
{
    auto in = Open(5);
    // The door, the radiator and the grid's one blocked tile; the wall fittings stand off the grid.
    EXPECT_EQ(OccupiedTiles(*in->mTileEngine[0]), 3);
    EXPECT_NE(in->mTileEngine[0]->Get(2, 0), 0);
    EXPECT_NE(in->mTileEngine[0]->Get(0, 2), 0);
}

TEST_F(InteriorLayout, ServiceRegionsAreHitInsideOnly)
{
    auto in = Open(1);
    // The newspaper's region is the floor tile before its fitting, (0, 0).
    const sPoint centre = in->TileCenterToScreen({0, 0});
    EXPECT_TRUE(in->HitServiceRegion(centre, 1));
    EXPECT_FALSE(in->HitServiceRegion(in->TileCenterToScreen({3, 3}), 1));
    // The same point misses for service 4: a region answers for its own service only.
    EXPECT_FALSE(in->HitServiceRegion(centre, 4));
    // The service comes first and the furniture type second. With both 0 nothing is being dropped,
    // so the same point is refused.
    EXPECT_TRUE(in->CanDropItem(1, 0, centre));
    EXPECT_FALSE(in->CanDropItem(0, 0, centre));
}

TEST_F(InteriorLayout, ArrowsMoveScrollAndBarApartAndTheScrollIsNotLimited)
{
    auto in = Open(8);
    UIWnd* bar = in->FindChild("InteriorProgres");
    ASSERT_NE(bar, nullptr);
    UIWnd* left = in->FindChild("InteriorLeft");
    UIWnd* right = in->FindChild("InteriorRight");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    bar->SetValue(0.0f);
    // From 0 the left arrow takes the scroll to -10 while the bar stops at 0. Three steps right
    // then give -10 + 30 = 20 for the scroll but 3 x 0.1 = 0.3 for the bar, so the two no longer
    // match.
    in->Notify(left);
    EXPECT_EQ(in->mScroll.x, -10);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    for (int i = 0; i < 3; ++i)
        in->Notify(right);
    EXPECT_EQ(in->mScroll.x, 20);
    EXPECT_NEAR(bar->GetValue(), 0.3f, 1e-5);
    // The tiles move with the scroll.
    const sPoint before = in->TileToScreen({1, 1});
    in->Notify(right);
    EXPECT_EQ(in->TileToScreen({1, 1}).x, before.x - 10);
}

// Counts the clicks that reach the pop-up.
class cClickSink : public UIWnd {
public:
    int Notify(UIWnd* sender) override
    {
        // The condition adds 1 for a stair's click and 0 for anything else, including a null
        // sender.
        mClicks += sender && sender->IsNamed("Floor");
        return 1;
    }
    int mClicks = 0;
};

TEST_F(InteriorLayout, AStairClickReachesThePopupOnlyWhileNothingIsDragged)
{
    cClickSink popup;
    auto in = Open(6);
    popup.mChildren.push_back(in.get());
    in->mParent = &popup;
    in->Notify(in->mStairs[0]);
    EXPECT_EQ(popup.mClicks, 1);
    // Either argument blocks the click by itself: first a type without the flag, then the flag
    // with type 0. The count stays at the 1 from before.
    in->SetDragged(3, false);
    in->Notify(in->mStairs[0]);
    in->SetDragged(0, true);
    in->Notify(in->mStairs[0]);
    EXPECT_EQ(popup.mClicks, 1);
    in->mParent = nullptr;
    popup.mChildren.clear();

    // A one-floor house has no stair to click.
    auto small = Open(2);
    EXPECT_EQ(small->FindChild("Floor"), nullptr);
}

TEST_F(InteriorLayout, TheTipShowsOverAnActiveStairAndHidesOffIt)
{
    auto in = Open(5);
    in->Update(25);
    UIStair* stair = in->mStairs[0];
    const int on = uiPackPoint(stair->mX + 5, stair->mY + 5);
    in->OnMouseMove(0, on);
    in->OnMouseMove(0, on);
    EXPECT_EQ(stair->mState, UI_STATE_ACTIVE);
    EXPECT_TRUE(in->mTip->IsShown());
    in->OnMouseMove(0, uiPackPoint(stair->mX - 40, stair->mY));
    EXPECT_EQ(stair->mState, UI_STATE_NORMAL);
    // The tip need not vanish at once; being on its way out is enough.
    EXPECT_TRUE(in->mTip->IsHiding() || !in->mTip->IsShown());
}

TEST_F(InteriorLayout, PreviewsAndAPopupStayWithinThePoolAndGiveEveryPieceBack)
{
    const int free = getStaticFurniturePool().FreeCount();
    ASSERT_EQ(free, 200);
    {
        std::vector<std::unique_ptr<UIInterior>> open;
        // All eight previews and the pop-up's interior are alive together. The count must stay
        // above 0 meanwhile and return to exactly 200 once the block destroys them.
        for (int type = 1; type <= HOUSE_TYPES; ++type)
            open.push_back(Open(type, true));
        open.push_back(Open(8, false));
        EXPECT_GT(getStaticFurniturePool().FreeCount(), 0);
    }
    EXPECT_EQ(getStaticFurniturePool().FreeCount(), 200);
}

TEST_F(InteriorLayout, AnEmptyPoolStillGivesPiecesAndTakesThemBack)
{
    std::vector<cStaticFurniture*> taken;
    // Drains the pool, so the interior opened next has to get its pieces from elsewhere.
    while (getStaticFurniturePool().FreeCount() > 0)
        taken.push_back(getStaticFurniturePool().Take());
    {
        cReportCapture capture;
        auto in = Open(1, true);
        EXPECT_GE(in->mBackgrounds[0].Size(), 2);
        EXPECT_TRUE(capture.Has("n < POOL_SIZE - 1"));
    }
    for (cStaticFurniture* p : taken)
        getStaticFurniturePool().Release(p);
    // More than 200 pieces were out at once, yet the pool must end at 200, neither short nor above
    // it.
    EXPECT_EQ(getStaticFurniturePool().FreeCount(), 200);
}
