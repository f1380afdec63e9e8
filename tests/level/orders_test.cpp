// The orders on buildings: what each order asks of the map, takes from the player, tells the
// level's observers, shows and plays; the arrivals that carry them out; the clients who take and
// leave buildings and the rent they pay.

#include "level/orders_fixture.h"
#include "level/popup_moves.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "buildings/buildfactory.h"
#include "level/maptargets.h"
#include "level/shop.h"
#include "map/demolishcar.h"
#include "map/obstacleremovercar.h"
#include "map/road.h"
#include "map/servicecar.h"
#include "map/mapsmanager.h"
#include "tables/upgradesmanager.h"

namespace {

// A unique building that upgrades and is no provider's garage.
constexpr int ORDERS_UNIQUE = 15;

class Orders : public OrdersFixture {
public:
    using LevelHarness::mGame;
    using OrdersFixture::House;
    using OrdersFixture::OwnPlot;
    using OrdersFixture::RentedHouse;
    using LevelHarness::DragHouse;
    using LevelHarness::PostInterfaceEvent;
    using LevelHarness::ReleaseOver;
    using LevelHarness::ScrollToView;
    using LevelHarness::TakeTool;

    // The service car the map sent to the building, on the road or still waiting at its gate.
    cServiceCar* CarAt(const cBuilding* building) const
    {
        for (cCar* car : mGame->mMap->mObjects.mCars)
            if (auto* service = dynamic_cast<cServiceCar*>(car); service && car->mBuilding == building && !car->mRemove)
                return service;
        for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
            for (cServiceCar* car : mGame->mMap->mProviders.mCarQueueOnLaunch[slot])
                if (car->mBuilding == building)
                    return car;
        return nullptr;
    }
    cBuilding* PowerBuilding() const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == 17)
                return b;
        return nullptr;
    }
    static int Cost(const cBuilding* b, int service)
    {
        return GetServiceManager().GetServiceCost(b->mType, service).mCost;
    }
    // A finished unique building of the player's, supplied. The first mission has no unique
    // ground: it goes up on a house plot.
    cBuilding* Unique() { return FinishSupplied(OwnPlot(), ORDERS_UNIQUE); }
    // A rented house whose client's open wish is the resource.
    cBuilding* WishingHouse(int resource)
    {
        cBuilding* b = RentedHouse();
        if (b)
            b->mClientOwner->mResource = resource;
        return b;
    }
    // A road obstacle struck by lightning, with the camera on it; -1 when none came.
    int StrikeObstacle()
    {
        cMap* map = mGame->mMap;
        for (int tries = 0; tries < 20; ++tries) {
            map->StrikeLightning();
            for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
                if (map->mRoad->GetObstacleSlot(i).mIsActive) {
                    const sPoint at = map->GetObstaclePoint(i);
                    map->SetCamera({at.x - 512, at.y - 384});
                    return i;
                }
        }
        return -1;
    }
    sPoint ObstacleScreenPoint(int obstacle) const
    {
        const sPoint at = mGame->mMap->GetObstaclePoint(obstacle);
        const sView& view = mGame->mMap->GetView();
        return {at.x - view.mCameraX + view.mX, at.y - view.mCameraY + view.mY};
    }
    int RemoversTo(int obstacle) const
    {
        int n = 0;
        for (cCar* car : mGame->mMap->mObjects.mCars)
            if (auto* remover = dynamic_cast<cObstacleRemoverCar*>(car); remover && !car->mRemove)
                n += remover->mObstacle == obstacle;
        return n;
    }
    // The first lines of the flying texts queued under a key that belongs to no building.
    std::vector<std::string> KeyTexts(int key) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
            const sBuildingMessages& slot = mGame->mMap->mMessages.GetSlot(i);
            if (slot.mKey.mBuilding || slot.mKey.mKey != key)
                continue;
            for (int k = 0; k < slot.mEffects.Size(); ++k)
                if (auto* fx = dynamic_cast<const cFxFlyingCost*>(slot.mEffects.At(size_t(k))))
                    out.push_back(Narrow(fx->mText1));
        }
        return out;
    }

    static constexpr int NONE = -1;
    static constexpr int DEMOLISH_CAR = -2; // the map's demolish car, not a service request
    // One order: the building it is given on, how the player gives it, and what follows.
    struct sOrderCase {
        const char* mName;
        std::function<cBuilding*(Orders&)> mBuilding;
        std::function<void(Orders&, cBuilding*)> mGive;
        int mSlot;    // of the service car, NONE without one
        int mAction;  // its work action
        int mService; // queued at the building for the car, NONE for none
        std::function<int(cBuilding*)> mMoney;
        int mEvent;   // map event the level posts, NONE for none
        int mMessage; // NONE for none
        const char* mSound;
        bool mPreview = false; // the HUD previewed the change while the tool pointed at the building
        int mMen = NONE;       // men the car carries, one per provider of the services it takes
    };

    // Each row on a building of its own, given with plenty of money and free cars.
    void CheckOrders(const std::vector<sOrderCase>& cases)
    {
        for (const sOrderCase& c : cases) {
            cBuilding* b = c.mBuilding(*this);
            ASSERT_NE(b, nullptr) << c.mName;
            mGame->mPlayer->SetMoney(ORDERS_MONEY);
            for (int slot = 0; slot < PROVIDER_SLOTS_MAX; ++slot)
                mGame->mMap->SetProviderCarsMax(slot, 10);
            const int money = c.mMoney(b);
            const size_t textsBefore = Texts(b).size();
            cEventRecorder events;
            mGame->Attach(&events);
            cSoundRecorder sounds;
            c.mGive(*this, b);
            mGame->Detach(&events);

            EXPECT_EQ(Money(), ORDERS_MONEY - money) << c.mName;
            cServiceCar* car = CarAt(b);
            if (c.mSlot == DEMOLISH_CAR) {
                EXPECT_NE(dynamic_cast<cDemolishCar*>(car), nullptr) << c.mName;
            } else if (c.mSlot == NONE) {
                EXPECT_EQ(car, nullptr) << c.mName;
            } else if (cServiceCar* service = car) {
                EXPECT_EQ(service->mProvider, c.mSlot) << c.mName;
                EXPECT_EQ(service->mAction, c.mAction) << c.mName;
                if (c.mMen != NONE) {
                    EXPECT_EQ(service->mMenQueued + service->mMenLaunched, c.mMen) << c.mName;
                }
            } else {
                ADD_FAILURE() << c.mName << ": no service car";
            }
            if (c.mService != NONE) {
                ASSERT_GE(b->mUpgradeServicesAmount, 1) << c.mName;
                EXPECT_EQ(b->mUpgradeServicesQueue[0], c.mService) << c.mName;
            }
            const std::vector<int> posted = events.Kinds(sRecordedEvent::MAP);
            const bool eventSeen = std::find(posted.begin(), posted.end(), c.mEvent) != posted.end();
            EXPECT_TRUE(c.mEvent == NONE || eventSeen) << c.mName;
            const std::vector<std::string> texts = Texts(b);
            if (c.mMessage != NONE) {
                EXPECT_NE(std::find(texts.begin(), texts.end(), Text(c.mMessage)), texts.end()) << c.mName;
            } else {
                EXPECT_EQ(texts.size(), textsBefore) << c.mName;
            }
            EXPECT_EQ(sounds.Count(c.mSound), 1u) << c.mName;
            // The HUD's preview of the change, when the tool showed one, is withdrawn with the order.
            int previews = 0;
            for (int resource = 0; resource < RESOURCE_MAX; ++resource) {
                int last = NONE;
                for (const sRecordedEvent& e : events.Events())
                    if (e.mClass == sRecordedEvent::INTERFACE && e.mParam == resource &&
                        (e.mKind == IE_RESOURCE_PREVIEW || e.mKind == IE_RESOURCE_PREVIEW_CLEAR)) {
                        previews += e.mKind == IE_RESOURCE_PREVIEW;
                        last = e.mKind;
                    }
                EXPECT_NE(last, int(IE_RESOURCE_PREVIEW)) << c.mName << " resource " << resource;
            }
            EXPECT_EQ(previews > 0, c.mPreview) << c.mName;
            EXPECT_EQ(mGame->mDrag.mDragType, sCursorDrag::DRAG_NONE) << c.mName;
        }
    }
};

// The provider slot of a power or water upgrade's car, by the provider of the service: upgrades,
// power, water, builder and repair (4, 5, 6, 8, 9) go from slot 0, rent collection (10) from
// slot 2, no service from slot 3, every other provider from slot 1.
TEST_F(Orders, APowerOrWaterUpgradesSlotFollowsItsProvider)
{
    struct sCase {
        int mService;
        int mProvider; // of the shipped service table
        int mSlot;
    } cases[] = {
        {0, 0, 3},   {1, 1, 1},   {5, 2, 1},   {9, 3, 1},   {10, 4, 0},  {12, 4, 0},
        {13, 5, 0},  {15, 5, 0},  {16, 6, 0},  {18, 6, 0},  {19, 7, 1},  {20, 8, 0},
        {21, 9, 0},  {22, 10, 2},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(GetServiceManager().GetServiceProvider(c.mService), c.mProvider) << c.mService;
        EXPECT_EQ(cGame::GetResourceUpgradeSlot(c.mService), c.mSlot) << c.mService;
    }
}

// One row per order given with a tool or a dragged house.
TEST_F(Orders, EachOrderAsksTakesTellsShowsAndPlays)
{
    CheckOrders({
        {"build", [](Orders& t) { return t.OwnPlot(); },
         [](Orders& t, cBuilding* b) {
             t.DragHouse(ORDERS_HOUSE);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_BUILD, NONE, [](cBuilding*) { return getBuildingCost(ORDERS_HOUSE); },
         MAP_EVENT_BUILDING_PLAN_BUILD, FLYING_START_BUILD, "object_set"},
        {"repair",
         [](Orders& t) {
             cBuilding* b = t.House();
             b->SetBroken(true);
             return b;
         },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_REPAIR_START);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_REPAIR, NONE, [](cBuilding*) { return 0; }, NONE, FLYING_REPAIR, "task_activated"},
        {"upgrade asked for",
         [](Orders& t) {
             cBuilding* b = t.RentedHouse();
             b->mIsClientAsking = 1;
             return b;
         },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_UPGRADE_START);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_UPGRADE, 10, [](cBuilding* b) { return Cost(b, 10); }, NONE, FLYING_START_UPGRADE,
         "task_activated"},
        {"gift", [](Orders& t) { return t.RentedHouse(); },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_GIFT_START);
             t.ReleaseOver(b);
         },
         NONE, 0, NONE, [](cBuilding*) { return getMissionGiftCost(0, 0); }, NONE, FLYING_GIFT, "gift"},
        {"demolish", [](Orders& t) { return t.House(); },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_DEMOLISH_START);
             t.ReleaseOver(b);
         },
         DEMOLISH_CAR, 0, NONE, [](cBuilding*) { return cBuilding::GetDemolishCost(); },
         MAP_EVENT_BUILDING_PLAN_DEMOLISH,
         FLYING_CLEAN, "task_activated"},
    });
}

// One row per upgrade of a power or water supply or of a unique building, and the services a new
// client's car carries.
TEST_F(Orders, EachUpgradeAndServiceOrderAsksTakesTellsShowsAndPlays)
{
    CheckOrders({
        {"power upgrade asked for", [](Orders& t) { return t.WishingHouse(RESOURCE_POWER); },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_RESOURCE_TOOL_START, RESOURCE_POWER);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_POWER_UPGRADE, 13, [](cBuilding* b) { return Cost(b, 13); }, NONE, FLYING_START_UPGRADE,
         "task_activated", true},
        {"water upgrade asked for", [](Orders& t) { return t.WishingHouse(RESOURCE_WATER); },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_RESOURCE_TOOL_START, RESOURCE_WATER);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_WATER_UPGRADE, 16, [](cBuilding* b) { return Cost(b, 16); }, NONE, FLYING_START_UPGRADE,
         "task_activated", true},
        {"service upgrade of a unique building", [](Orders& t) { return t.Unique(); },
         [](Orders& t, cBuilding* b) {
             t.TakeTool(IE_SERVICE_UPGRADE_START);
             t.ReleaseOver(b);
         },
         0, WORK_ACTION_UPGRADE, 10, [](cBuilding* b) { return Cost(b, 10); }, NONE, FLYING_START_UPGRADE,
         "task_activated", true},
        {"power building upgrade from the HUD", [](Orders& t) { return t.PowerBuilding(); },
         [](Orders& t, cBuilding*) {
             cInterfaceEvent order(IE_RESOURCE_UPGRADE_ORDER);
             order.mParam = RESOURCE_POWER;
             order.mPayload[IE_WORD_VALUE] = 1;
             t.PostInterfaceEvent(order);
         },
         0, WORK_ACTION_UPGRADE, 10, [](cBuilding* b) { return getBuildingResource(b->mType, 1, RESOURCE_POWER); },
         NONE, FLYING_START_RESOURCE_BUILDING_UPGRADE, "task_activated"},
        {"a new client's services",
         [](Orders& t) {
             cBuilding* b = t.House();
             // Placed in the pop-up: a delivery and a comfort service.
             b->AddUpgradeService(1);
             b->AddUpgradeService(4);
             return b;
         },
         [](Orders& t, cBuilding* b) {
             t.ScrollToView(b);
             t.mGame->mClients->CreateClient(0, b)->OnRent(b);
         },
         1, WORK_ACTION_SERVICES, 1, [](cBuilding*) { return 0; }, NONE, NONE, "task_activated", false, 2},
    });
}

// The demolish tool over a road obstacle: its sign says whether a remover can still go; a
// release sends one to a free obstacle, and over one whose remover is on its way only says so,
// under the obstacles' own key. Either way the tool goes with its sound; nothing is paid.
TEST_F(Orders, TheDemolishToolSendsOneRemoverToARoadObstacle)
{
    const int obstacle = StrikeObstacle();
    ASSERT_GE(obstacle, 0) << "the level has no obstacle slot";
    struct sCase {
        const char* mName;
        bool mAllowed; // the hover's sign
        int mRemovers; // on their way after the release
        size_t mTexts; // "#FLYING_CANT_DEMOLISH" under the obstacles' key
        size_t mTaskSounds;
    } cases[] = {
        {"a free obstacle", true, 1, 0, 1},
        {"its remover on the way", false, 1, 1, 0},
    };
    for (const sCase& c : cases) {
        const sPoint at = ObstacleScreenPoint(obstacle);
        SetGameCursorPos(uiPackPoint(at.x, at.y));
        TakeTool(IE_DEMOLISH_START);
        ASSERT_EQ(mGame->mDrag.mDragType, sCursorDrag::DRAG_DEMOLISH) << c.mName;
        mGame->OnMouseMove(0, uiPackPoint(at.x, at.y));
        EXPECT_TRUE(mGame->mMap->mUseObstacleCursor) << c.mName;
        EXPECT_EQ(mGame->mMap->mIsObstacleMode, c.mAllowed) << c.mName;
        EXPECT_EQ(mGame->mMap->mRoadObstacles[size_t(obstacle)].mIsHighlighted, c.mAllowed) << c.mName;
        EXPECT_EQ(mGame->mToolTarget, nullptr) << c.mName;

        const int money = Money();
        cSoundRecorder sounds;
        KeyUp(UI_KEY_LBUTTON, at.x, at.y);
        EXPECT_EQ(RemoversTo(obstacle), c.mRemovers) << c.mName;
        EXPECT_EQ(mGame->mMap->mRoadObstacles[size_t(obstacle)].mState, OBSTACLE_STATE_REMOVER_COMING) << c.mName;
        const std::vector<std::string> texts = KeyTexts(FLYING_OBSTACLE_KEY);
        EXPECT_EQ(texts.size(), c.mTexts) << c.mName;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), Text(FLYING_CANT_DEMOLISH)), std::ptrdiff_t(c.mTexts))
            << c.mName;
        EXPECT_EQ(sounds.Count("task_activated"), c.mTaskSounds) << c.mName;
        EXPECT_EQ(sounds.Count("object_cancel"), 1u) << c.mName;
        EXPECT_EQ(Money(), money) << c.mName;
        EXPECT_EQ(mGame->mDrag.mDragType, sCursorDrag::DRAG_NONE) << c.mName;
        EXPECT_FALSE(mGame->mMap->mUseObstacleCursor) << c.mName;
    }
    // Without the demolish tool the map's obstacle button orders nothing.
    cMapEvent button(MAP_EVENT_OBSTACLE_BUTTON);
    button.mArg = obstacle;
    mGame->mMap->mRoadObstacles[size_t(obstacle)].mState = OBSTACLE_STATE_LYING;
    PostMapEvent(button);
    EXPECT_EQ(RemoversTo(obstacle), 1);
    EXPECT_EQ(KeyTexts(FLYING_OBSTACLE_KEY).size(), 1u);
}

// The developer flags start the build and the repair at once, without a car.
TEST_F(Orders, InstantBuildAndRepairNeedNoCar)
{
    SetFlag(DF_building_InstantBuild, true);
    SetFlag(DF_building_InstantRepair, true);
    cBuilding* plot = OwnPlot();
    ASSERT_NE(plot, nullptr);
    mGame->OrderBuild(mGame->mPlayer, plot, ORDERS_HOUSE);
    EXPECT_EQ(plot->mState, BUILDING_STATE_CONSTRUCTION);
    EXPECT_EQ(plot->mWorkAction, WORK_ACTION_BUILD);
    EXPECT_EQ(CarAt(plot), nullptr);
    cBuilding* broken = House();
    ASSERT_NE(broken, nullptr);
    broken->SetBroken(true);
    mGame->OrderRepair(broken);
    EXPECT_EQ(broken->mState, BUILDING_STATE_WORKING);
    EXPECT_EQ(broken->mWorkAction, WORK_ACTION_REPAIR);
    EXPECT_EQ(CarAt(broken), nullptr);
    Step(100 / LEVEL_STEP_MS + 1);
    EXPECT_EQ(plot->mState, BUILDING_STATE_NORMAL);
    EXPECT_FALSE(broken->mIsBroken);
}

// Refused orders: a build, a repair and an upgrade nobody asked for show nothing; the others
// show why.
TEST_F(Orders, RefusalsShowTheirTexts)
{
    cBuilding* rented = RentedHouse();
    cBuilding* plain = House();
    ASSERT_TRUE(rented && plain);
    struct sCase {
        const char* mName;
        int mId;
        int mParam;
        cBuilding* mBuilding;
        std::function<void()> mSetUp;
        std::vector<int> mMessages;
    } cases[] = {
        {"repair of a sound house", IE_REPAIR_START, 2, plain, [] {}, {}},
        {"upgrade nobody asked for", IE_UPGRADE_START, 2, rented, [] {}, {}},
        {"upgrade asked, too dear", IE_UPGRADE_START, 2, rented,
         [&] {
             rented->mIsClientAsking = 1;
             mGame->mPlayer->SetMoney(0);
         },
         {FLYING_LOW_MONEY}},
        {"gift, too dear", IE_GIFT_START, 2, rented, [&] { mGame->mPlayer->SetMoney(0); },
         {FLYING_LOW_MONEY, FLYING_UPGRADE_NOT_AVAIL}},
        {"gift to an empty house", IE_GIFT_START, 2, plain, [] {}, {FLYING_UPGRADE_NOT_AVAIL}},
        {"demolish a rented house whose rent waits", IE_DEMOLISH_START, 2, rented,
         [&] { rented->mIsRentReady = 1; }, {FLYING_CANT_DEMOLISH}},
        {"service upgrade of a house", IE_SERVICE_UPGRADE_START, 2, plain, [] {}, {}},
        {"service upgrade without free cars", IE_SERVICE_UPGRADE_START, 2, plain,
         [&] {
             plain->mType = 11;
             NoFreeCars();
         },
         {FLYING_LOW_CARS}},
    };
    for (const sCase& c : cases) {
        mGame->mPlayer->SetMoney(ORDERS_MONEY);
        rented->mIsClientAsking = 0;
        rented->mIsRentReady = 0;
        c.mSetUp();
        const std::vector<std::string> before = Texts(c.mBuilding);
        const int money = Money();
        mGame->DropTool(false);
        TakeTool(c.mId, c.mParam);
        ReleaseOver(c.mBuilding);
        std::vector<std::string> texts = Texts(c.mBuilding);
        texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(before.size()));
        std::vector<std::string> expected;
        for (int m : c.mMessages)
            expected.push_back(Text(m));
        EXPECT_EQ(texts, expected) << c.mName;
        EXPECT_EQ(Money(), money) << c.mName;
        EXPECT_EQ(mGame->mDrag.mDragType, sCursorDrag::DRAG_NONE) << c.mName;
    }
    plain->mType = ORDERS_HOUSE;
    mGame->mMap->SetProviderCarsMax(0, 2);
    // A refused build only drops the house.
    cBuilding* plot = OwnPlot();
    ASSERT_NE(plot, nullptr);
    mGame->mPlayer->SetMoney(getBuildingCost(ORDERS_HOUSE) - 1);
    DragHouse(ORDERS_HOUSE);
    ReleaseOver(plot);
    EXPECT_TRUE(Texts(plot).empty());
    EXPECT_EQ(plot->mState, BUILDING_STATE_GROUND);
    EXPECT_EQ(mGame->mDrag.mBuilding, 0);
}

// A demolition and a cleaning cost their price even when the money cannot pay it: the spend rule
// takes what there is and reports the fall below 0.
TEST_F(Orders, DemolitionCostsItsPriceEvenWithoutTheMoney)
{
    const int price = cBuilding::GetDemolishCost();
    ASSERT_GT(price, 1);
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    mGame->mPlayer->SetMoney(price - 1);
    cReportCapture reports;
    mGame->OrderDemolish(house);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"0 <= mMoney"});
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(house->mState, BUILDING_STATE_DEMOLISHED);
}

// With a client inside the demolition waits for it to leave; a broken house is repaired first.
TEST_F(Orders, DemolitionWaitsForTheClientAndRepairsFirst)
{
    cBuilding* rented = RentedHouse();
    ASSERT_NE(rented, nullptr);
    mGame->OrderDemolish(rented);
    EXPECT_EQ(rented->mState, BUILDING_STATE_NORMAL);
    EXPECT_TRUE(rented->mIsDemolishAfterLeave);
    EXPECT_TRUE(rented->mIsWaitForClientLeave);
    rented->ReleaseClient();
    EXPECT_EQ(rented->mState, BUILDING_STATE_DEMOLISHED);

    cBuilding* broken = House();
    ASSERT_NE(broken, nullptr);
    broken->SetBroken(true);
    mGame->mBrokenQueue.Add(broken);
    mGame->OrderDemolish(broken);
    EXPECT_FALSE(broken->mIsBroken);
    EXPECT_FALSE(broken->mIsRepairPlanned);
    EXPECT_FALSE(mGame->mBrokenQueue.Contains(broken));
    EXPECT_EQ(broken->mState, BUILDING_STATE_DEMOLISHED);
    // The demolish car's work done, the plot is the player's again, empty and clean.
    cMapEvent done(MAP_EVENT_BUILDING_DEMOLISHED);
    done.mBuilding = broken;
    PostMapEvent(done);
    EXPECT_EQ(broken->mState, BUILDING_STATE_GROUND);
    EXPECT_EQ(broken->mOwner, mGame->mPlayer);
    EXPECT_FALSE(broken->mIsGarbage);
}

// In tutorial step 41 an upgrade is free when its cost is not below the money, equal included.
TEST_F(Orders, TutorialStepFortyOneUpgradesFreeWhenShort)
{
    cBuilding* house = RentedHouse();
    ASSERT_NE(house, nullptr);
    const int cost = Cost(house, 10);
    struct sCase {
        int mStep;
        int mMoney;
        int mLeft;
    } cases[] = {{41, cost, cost}, {41, cost - 1, cost - 1}, {41, cost + 1, 1}, {81, cost, 0}};
    // A tutorial that can show its steps.
    gb_CurPlayerProfile.SetTipsOn(true);
    const std::string tutorialIni = std::string(QUARTER_FIXTURES_DIR) + "/tutorial/tutorial.ini";
    mGame->mTutorial.LoadResources(mGame->mLevel, mGame->mMission, mGame, mGame->mInterface, mGame->mShop,
                                   tutorialIni.c_str());
    for (const sCase& c : cases) {
        gb_CurPlayerProfile.SetTip(c.mStep % TUTORIAL_NO_STEP, false);
        house->ClearUpgradeQueue();
        house->mServices[3] = 0;
        house->mIsClientAsking = 1;
        if (c.mStep == TUTORIAL_NO_STEP)
            mGame->mTutorial.HideStep();
        else
            mGame->mTutorial.ShowStep(c.mStep);
        mGame->mPlayer->SetMoney(c.mMoney);
        mGame->OrderUpgrade(house);
        EXPECT_EQ(Money(), c.mLeft) << c.mStep << " " << c.mMoney;
    }
    mGame->mTutorial.HideStep();
}

// The HUD's power building upgrade is refused in the level when the money is short.
TEST_F(Orders, PowerBuildingUpgradeRefusedWithoutTheMoney)
{
    cBuilding* power = PowerBuilding();
    ASSERT_NE(power, nullptr);
    const int price = getBuildingResource(17, 1, RESOURCE_POWER);
    ASSERT_GT(price, 0);
    mGame->mPlayer->SetMoney(price - 1);
    mGame->UpgradeResourceBuilding(RESOURCE_POWER, 1);
    EXPECT_EQ(Money(), price - 1);
    EXPECT_EQ(power->mUpgradeServicesAmount, 0);
    EXPECT_EQ(Texts(power), std::vector<std::string>{Text(FLYING_LOW_MONEY)});
}

// The work time by action, shortened by a standing restaurant, never below 1 ms.
TEST_F(Orders, ArrivalsStartTheWorkOfTheirAction)
{
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    struct sCase {
        int mAction;
        int mTime;
        const char* mSound;
    } cases[] = {
        {WORK_ACTION_BUILD, getBuildingBuildTime(ORDERS_HOUSE), "building_start"},
        {WORK_ACTION_REPAIR, getBuildingRepairTime(ORDERS_HOUSE), "repair_start"},
        {WORK_ACTION_UPGRADE, getBuildingUpgradeTime(ORDERS_HOUSE, 1), "upgrading_start"},
        {WORK_ACTION_SERVICES, getBuildingServiceTime(ORDERS_HOUSE), "finishing_start"},
    };
    for (const sCase& c : cases) {
        house->mState = BUILDING_STATE_NORMAL;
        house->ClearUpgradeQueue();
        house->AddUpgradeService(10);
        cSoundRecorder sounds;
        mGame->OnServiceCarArrive(house, nullptr, c.mAction);
        EXPECT_EQ(house->mWorkTimer.mDuration, c.mTime) << c.mAction;
        EXPECT_EQ(sounds.Count(c.mSound), 1u) << c.mAction;
    }
    house->ClearUpgradeQueue();
}

TEST_F(Orders, ARestaurantShortensTheWorkButLeavesAtLeastOneMillisecond)
{
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    const int time = getBuildingServiceTime(ORDERS_HOUSE);
    mGame->mRestaurantLevel = 1;
    const int percent = getUpgradeParam(13, 1, 0);
    ASSERT_GT(percent, 0);
    house->mState = BUILDING_STATE_NORMAL;
    mGame->OnServiceCarArrive(house, nullptr, WORK_ACTION_SERVICES);
    EXPECT_EQ(house->mWorkTimer.mDuration, time - int(std::lround(double(time) * percent / 100.0)));
    mGame->mRestaurantLevel = -1;

    struct sCase {
        int mTime, mPercent, mLeft;
        bool mReported;
    } cases[] = {{1000, 0, 1000, false}, {1000, 25, 750, false}, {1000, 99, 10, false},
                 {1000, 100, 1, true},   {1000, 150, 1, true},   {1, 50, 1, true}};
    for (const sCase& c : cases) {
        cReportCapture reports;
        EXPECT_EQ(cGame::CutWorkTime(c.mTime, c.mPercent), c.mLeft) << c.mPercent;
        EXPECT_EQ(reports.Exprs().size(), c.mReported ? 1u : 0u) << c.mPercent;
    }
}

// The collector pays only while the client is still there with its rent waiting.
TEST_F(Orders, AutoRentCollectorPaysOnlyWhileTheClientIsThere)
{
    cBuilding* house = RentedHouse();
    ASSERT_NE(house, nullptr);
    const int rent = house->GetRent();
    ASSERT_GT(rent, 0);
    struct sCase {
        const char* mName;
        bool mClient;
        bool mRentReady;
        int mPaid;
    } cases[] = {{"client and rent waiting", true, true, rent}, {"client gone", false, true, 0},
                 {"no rent waiting", true, false, 0}};
    cClient* client = house->mClientOwner;
    for (const sCase& c : cases) {
        mGame->mPlayer->SetMoney(1000);
        house->mState = BUILDING_STATE_NORMAL;
        house->mIsAutoRent = 1;
        house->mIsRentReady = c.mRentReady;
        house->mClientOwner = c.mClient ? client : nullptr;
        cEventRecorder events;
        mGame->Attach(&events);
        mGame->OnServiceCarArrive(house, nullptr, WORK_ACTION_AUTORENT);
        mGame->Detach(&events);
        EXPECT_EQ(Money(), 1000 + c.mPaid) << c.mName;
        EXPECT_EQ(events.Kinds(sRecordedEvent::MARKET).size(), c.mPaid ? 1u : 0u) << c.mName;
    }
    house->mClientOwner = client;
}

// A click on the rent sign: the rent, the next period, the text, the coin, the market event and
// the sound; the map hears MAP_EVENT_PLAYER_GET_RENT.
TEST_F(Orders, ClickOnTheRentSignTakesThePayment)
{
    cBuilding* house = RentedHouse();
    ASSERT_NE(house, nullptr);
    house->SetRentReady(true, 1000);
    const int rent = house->GetRent();
    mGame->mPlayer->SetMoney(1000);
    cEventRecorder events;
    mGame->Attach(&events);
    cSoundRecorder sounds;
    ClickBuilding(house);
    mGame->Detach(&events);
    EXPECT_EQ(Money(), 1000 + rent);
    EXPECT_FALSE(house->mIsRentReady);
    EXPECT_FALSE(house->mClientOwner->mRentAskTimer.mIsStopped);
    EXPECT_EQ(sounds.Count("money_pickup"), 1u);
    ASSERT_EQ(events.Kinds(sRecordedEvent::MARKET), std::vector<int>{MARKET_EVENT_PAYMENT});
    const std::vector<int> map = events.Kinds(sRecordedEvent::MAP);
    EXPECT_NE(std::find(map.begin(), map.end(), int(MAP_EVENT_PLAYER_GET_RENT)), map.end());
    EXPECT_EQ(Texts(house).back(), Text(FLYING_RENT));
    // Rent waiting but the client gone: nothing is paid and nothing reported.
    house->mIsRentReady = 1;
    cClient* client = house->mClientOwner;
    house->mClientOwner = nullptr;
    ClickBuilding(house);
    EXPECT_EQ(Money(), 1000 + rent);
    house->mClientOwner = client;
}

// Buying a plot: a click on a plot for sale that the player can pay asks the market.
TEST_F(Orders, ClickOnAPlotForSaleAsksToBuyIt)
{
    cBuilding* plot = nullptr;
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (!b->mIsHidden && !b->mOwner && b->mState == BUILDING_STATE_GROUND)
            plot = b;
    ASSERT_NE(plot, nullptr);
    cEventRecorder events;
    mGame->mPlayer->Attach(&events);
    mGame->mPlayer->SetMoney(getGroundCost(plot->mGroundType) - 1);
    ClickBuilding(plot);
    EXPECT_TRUE(events.Kinds(sRecordedEvent::MARKET).empty());
    mGame->mPlayer->SetMoney(ORDERS_MONEY);
    ClickBuilding(plot);
    mGame->mPlayer->Detach(&events);
    const std::vector<int> market = events.Kinds(sRecordedEvent::MARKET);
    EXPECT_NE(std::find(market.begin(), market.end(), int(MARKET_EVENT_BUILDING)), market.end());
    EXPECT_EQ(plot->mOwner, mGame->mPlayer);
}

// A click on a key sign chooses the client: the last one bound for the building, or a new one.
TEST_F(Orders, KeySignOpensThePopUpForItsClient)
{
    cBuilding* house = House();
    ASSERT_NE(house, nullptr);
    house->ShowKey(true);
    ClickBuilding(house);
    cClient* first = mGame->mBuildingPopUp->GetClient();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mGame->mBuildingPopUp->GetBuilding(), house);
    EXPECT_EQ(mGame->mClients->CountCandidates(house), 1);
    cPopUpMoves popUp(mGame, [this](int n) { Step(n); });
    ASSERT_TRUE(popUp.WaitFlyIn());
    EXPECT_FALSE(mGame->IsMapActive());
    // Left with Exit, the key sign offers the same candidate again, who then rents.
    popUp.Exit();
    Step();
    ASSERT_TRUE(popUp.RentThroughPopUp(house));
    EXPECT_EQ(mGame->mClients->CountCandidates(house), 0);
    EXPECT_EQ(house->mClientOwner, first);
    EXPECT_FALSE(house->mIsKeyShown);
    EXPECT_EQ(mGame->mMap->mState, UI_STATE_NORMAL);
}

// A client leaving puts its house back on the orders list, or into the supply wait without power.
TEST_F(Orders, ALeavingClientFreesTheHouse)
{
    cBuilding* supplied = RentedHouse();
    cBuilding* dark = RentedHouse();
    ASSERT_TRUE(supplied && dark);
    dark->mHasPower = 0;
    cSoundRecorder sounds;
    for (cBuilding* b : {supplied, dark}) {
        cClientEvent left(CLIENT_EVENT_RELEASED);
        left.mBuilding = b;
        left.mClient = b->mClientOwner;
        PostClientEvent(left);
    }
    EXPECT_TRUE(mGame->mOrders.IsListed(supplied));
    EXPECT_FALSE(mGame->mOrders.IsListed(dark));
    EXPECT_TRUE(mGame->IsWaitingForSupply(dark));
    EXPECT_EQ(sounds.Count("client_off"), 2u);
    EXPECT_EQ(Texts(supplied).back(), Text(FLYING_CLIENT_LEAVE));
}

// Pointing at a house (the map's button event without a click) makes its tenant show an open
// wish: the wish cloud's pulse starts over. With a house dragged, or no wish open, nothing shows.
TEST_F(Orders, PointingAtAHouseShowsItsTenantsWish)
{
    struct sCase {
        const char* mName;
        int mTool;      // held tool, DRAG_NONE for none
        int mDragHouse; // a house type dragged, 0 for none
        bool mWish;
        bool mShown;
    };
    const sCase cases[] = {
        {"no tool, a wish open", sCursorDrag::DRAG_NONE, 0, true, true},
        {"the demolish tool held", sCursorDrag::DRAG_DEMOLISH, 0, true, true},
        {"a house dragged", sCursorDrag::DRAG_NONE, ORDERS_HOUSE, true, false},
        {"no wish open", sCursorDrag::DRAG_NONE, 0, false, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cBuilding* house = RentedHouse();
        ASSERT_NE(house, nullptr);
        cClient* client = house->mClientOwner;
        client->RestartAskTimer(0);
        if (c.mWish) {
            client->AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false);
            ASSERT_EQ(client->mWish, ASK_UPGRADE);
        }
        Step(4);
        const cValueTimer before = house->mBuildingWnd->mAskScaleUp;
        EXPECT_EQ(!before.mIsStopped && before.mElapsed > 0, c.mWish);
        if (c.mTool != sCursorDrag::DRAG_NONE)
            mGame->SelectTool(c.mTool);
        if (c.mDragHouse)
            DragHouse(c.mDragHouse);
        cMapEvent pointed(MAP_EVENT_BUILDING_BUTTON);
        pointed.mBuilding = house;
        pointed.mArg = 0;
        PostMapEvent(pointed);
        const cValueTimer& after = house->mBuildingWnd->mAskScaleUp;
        if (c.mShown) {
            EXPECT_FALSE(after.mIsStopped);
            EXPECT_EQ(after.mElapsed, 0);
        } else {
            EXPECT_EQ(after.mIsStopped, before.mIsStopped);
            EXPECT_EQ(after.mElapsed, before.mElapsed);
        }
        EXPECT_EQ(client->ShowWish(), c.mWish);
        mGame->DropTool(false);
    }
}

} // namespace
