// The level's event tables on the shipped level 0 mission 0: one row per handled kind, offered
// through the sender the game uses, each checked for what it moves, what it plays and that the
// event goes on past the level.

#include "level/level_harness.h"

#include <array>
#include <ostream>

#include "buildings/serviceprovider.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "level/buildingpopup.h"
#include "level/flyingmessages.h"
#include "level/maptargets.h"
#include "map/clientcar.h"
#include "map/fx_effects.h"
#include "map/road.h"
#include "support/event_recorder.h"
#include "support/sound_recorder.h"

namespace {

// The level's counts a row may move.
struct sFigures {
    int mMoney = 0;
    // Sum over the level's per-type counts, so a build of whatever type moves it by one.
    int mBuiltCount = 0;
    int mBuiltTotal = 0;
    int mBoughtTotal = 0;
    int mFreePlaces = 0;
    int mOrders = 0;
    int mWaiting = 0;
    // Effects in all message slots of the map together, so a text queued under an unexpected key
    // is noticed too.
    int mMessages = 0;
    std::array<int, GAME_TOOL_KINDS> mToolTargets{};
    // Compares each member, so a new figure counts as soon as it is added here, but it also has to
    // be filled in by Figures() or it compares as its default on both sides.
    bool operator==(const sFigures&) const = default;
};

// googletest finds this by argument lookup and prints both sides of a failed comparison with it. A
// figure left out here could make a row fail without showing why.
void PrintTo(const sFigures& f, std::ostream* os)
{
    *os << "money " << f.mMoney << ", built " << f.mBuiltCount << "/" << f.mBuiltTotal << ", bought "
        << f.mBoughtTotal << ", free " << f.mFreePlaces << ", orders " << f.mOrders << ", waiting " << f.mWaiting
        << ", messages " << f.mMessages << ", tools";
    for (int t : f.mToolTargets)
        *os << " " << t;
}

// Declared ahead because the row type takes the fixture by reference while the fixture takes the
// row type as its parameter.
class LevelEvents;

// One row: mPrepare sets the scene, mOffer sends the event, mChange edits the expected figures,
// mSounds lists the sounds in order, and mCheck looks at whatever the figures do not cover.
struct sEventCase {
    const char* mName;
    std::function<void(LevelEvents&)> mPrepare; // may be empty
    std::function<void(LevelEvents&)> mOffer;
    std::function<void(sFigures&)> mChange;     // may be empty: nothing moves
    std::vector<std::string> mSounds;
    std::function<void(LevelEvents&)> mCheck;   // may be empty
};

// Prints the row's name as the test parameter, since a struct of functions has no readable form of
// its own.
void PrintTo(const sEventCase& c, std::ostream* os) { *os << c.mName; }

class LevelEvents : public LevelHarness, public ::testing::WithParamInterface<sEventCase> {
public:
    // The rows reach into the fixture.
    using LevelHarness::mGame;
    using LevelHarness::OrderSlot;
    // A house of the player, finished and supplied, and a free plot beside it, both places of the
    // mission.
    void Ready()
    {
        // The level has to be running before its map can be searched.
        NewPlayer();
        ASSERT_TRUE(Start(0, 0));
        // Candidates are empty, on the ground of type 1 and still in the queue of hidden places.
        // The purchase row relies on the last point, as it expects the bought plot to leave that
        // queue.
        std::vector<cBuilding*> plots;
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && b->mGroundType == getBuildingGroundType(1) &&
                mGame->mHiddenPlaces.Contains(b))
                plots.push_back(b);
        ASSERT_GE(plots.size(), 2u);
        mPlot = plots[0];
        mHouse = plots[1];
        mPlot->SetHidden(false);
        mHouse->SetHidden(false);
        mHouse->SetOwner(mGame->mPlayer);
        // Leaves the house on the orders list and its own finishing text in the message queue;
        // rows that look at either have to allow for that.
        FinishBuilding(mHouse, 1);
        mPower = FirstOfType(17);
        ASSERT_NE(mPower, nullptr);
        // The supply is worked out as the level runs, so one step has to pass before the house can
        // be asked whether it has its resources.
        Step();
        ASSERT_TRUE(mHouse->HasResources());
        // Attached last, so the recorder does not hold the notices of the set-up.
        mGame->Attach(&mLevelSays);
    }
    // The client and the recorder are members of the fixture, so the house and the level must let
    // go of them before the harness takes the level down. The null checks cover a Ready() that
    // stopped early. A client other than the fixture's own is left in place.
    void TearDown() override
    {
        if (mHouse && mHouse->mClientOwner == &mClient)
            mHouse->mClientOwner = nullptr;
        if (mGame)
            mGame->Detach(&mLevelSays);
        LevelHarness::TearDown();
    }

    // Returns the first match in map order, or null when no empty plot has that ground; the caller
    // asserts on it.
    cBuilding* FirstEmptyOfGround(int ground) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == BUILDING_NONE && b->mGroundType == ground)
                return b;
        return nullptr;
    }
    // The level told its observers of the purchase, then which buildings tab the HUD opens.
    void ExpectBoughtNotices(const cBuilding* plot, int uniqueGround) const
    {
        // Each notice becomes a pair: 0 with the map event's kind, or 1 with the value sent for
        // the buildings tab. Events of other kinds are skipped. Comparing the whole list checks
        // the order and that each notice comes exactly once.
        std::vector<std::pair<int, int>> notices;
        for (const sRecordedEvent& e : mLevelSays.Events())
            if (e.mClass == sRecordedEvent::MAP && e.mKind == MAP_EVENT_BUILDING_BUYED) {
                EXPECT_EQ(e.mBuilding, plot);
                notices.push_back({0, e.mKind});
            } else if (e.mClass == sRecordedEvent::INTERFACE && e.mKind == IE_BUILDINGS_TAB) {
                EXPECT_EQ(e.mParam, 2);
                notices.push_back({1, int(e.mPayload[IE_WORD_VALUE])});
            }
        const std::vector<std::pair<int, int>> expected = {{0, MAP_EVENT_BUILDING_BUYED}, {1, uniqueGround}};
        EXPECT_EQ(notices, expected);
    }
    // The client lives in the house.
    void Tenant()
    {
        // The owner is set directly on the field, unlike in the rows that go through
        // SetClientOwner. TearDown clears it again.
        mClient.Place(mHouse);
        mHouse->mClientOwner = &mClient;
    }
    // Null when the map has no building of the type.
    cBuilding* FirstOfType(int type) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b->mType == type)
                return b;
        return nullptr;
    }
    // The camera moved so that the point (screen) lies in the middle of the screen.
    void CentreOnScreenPoint(const sPoint& screen)
    {
        // 512 and 384 are half of the 1024 by 768 screen. With the camera at x 200, a point at
        // screen x 700 asks for camera x 388, which puts the point at 900 - 388 = 512.
        const sView& view = mGame->mMap->GetView();
        mGame->mMap->SetCamera({view.mCameraX + screen.x - 512, view.mCameraY + screen.y - 384});
    }
    // Used by rows that expect a sound from a building, since a source off the screen can stay
    // silent.
    void CentreOn(const cBuilding* b) { CentreOnScreenPoint(mGame->mMap->GetBuildingScreenPos(b)); }

    // A snapshot of the running level. Row takes one before and one after the event, so rows state
    // only differences and do not depend on the level's starting numbers.
    sFigures Figures() const
    {
        sFigures f;
        f.mMoney = Money();
        for (int n : mGame->mBuiltCount)
            f.mBuiltCount += n;
        f.mBuiltTotal = mGame->mBuiltTotal;
        f.mBoughtTotal = mGame->mBoughtTotal;
        f.mFreePlaces = mGame->mFreePlaces;
        f.mOrders = mGame->mOrders.GetCount();
        f.mWaiting = mGame->mWaitingForSupply.Size();
        for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i)
            f.mMessages += mGame->mMap->mMessages.GetSlot(i).mEffects.Size();
        for (int i = 0; i < GAME_TOOL_KINDS; ++i)
            f.mToolTargets[size_t(i)] = mGame->mToolTargets[i];
        return f;
    }
    // The first lines of the flying texts waiting under a building or key.
    std::vector<std::u16string> TextsOf(const sMessageKey& key) const
    {
        // The cast is unchecked, so ask only for keys under which flying texts are queued. The
        // order is that of the queue, oldest first.
        std::vector<std::u16string> texts;
        for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
            const sBuildingMessages& slot = mGame->mMap->mMessages.GetSlot(i);
            if (slot.mKey == key)
                for (int k = 0; k < slot.mEffects.Size(); ++k)
                    texts.push_back(static_cast<const cFxFlyingCost*>(slot.mEffects.At(size_t(k)))->mText1);
        }
        return texts;
    }
    // Only the first line is taken, so resource and value can be zero. Comparing with composed
    // texts keeps the rows independent of the translation's wording.
    static std::u16string Text(int number) { return composeFlyingMessage(number, 0, 0).mLine1; }
    // GetGoal answers through its two reference arguments; the required number is not needed here.
    int BuildingsReached(int type) const
    {
        int required = 0;
        int reached = 0;
        mGame->mTargets->GetGoal(type, GOAL_KIND_BUILDINGS, required, reached);
        return reached;
    }

    // Offers the event through its sender with a recorder in the sender's last free slot: the
    // recorder hears it only when nobody before it consumed it.
    template <class tEvent>
    void Offer(tEvent& event, ISubject& sender, const std::function<void()>& post)
    {
        // The recorder must be detached before it goes out of scope, or the sender would keep a
        // pointer to a dead observer. Handling can raise further events on the same sender, so the
        // event is looked for by its id and not by how many were heard.
        cEventRecorder tail;
        sender.Attach(&tail);
        post();
        sender.Detach(&tail);
        bool heard = false;
        for (const sRecordedEvent& e : tail.Events())
            heard |= e.mId == event.mId;
        EXPECT_TRUE(heard) << "the event stopped before the end of its sender's list";
    }
    void OfferMap(cMapEvent& e)
    {
        // The recorder has to sit on the subject through which PostMapEvent sends: the building if
        // the event has one, otherwise the map. The cast gives both branches the common type
        // ISubject.
        ISubject& sender = e.mBuilding ? static_cast<ISubject&>(*e.mBuilding) : *mGame->mMap;
        Offer(e, sender, [&] { PostMapEvent(e); });
    }
    // Short form for events described by a building and up to three numbers. Without a building
    // the type is 0 and the map is the sender. Events about a car fill in the struct themselves.
    void OfferMap(int kind, cBuilding* building, int arg = 0, int action = 0, int service = 0)
    {
        cMapEvent e(kind);
        e.mBuilding = building;
        e.mBuildingType = building ? building->mType : 0;
        e.mArg = arg;
        e.mAction = action;
        e.mService = service;
        OfferMap(e);
    }
    // The client and house are those of the fixture. For resource wishes the parameter is 0 for
    // power and 1 for water; the default 2 is neither.
    void OfferClient(int kind, int param = 2, int value = 0)
    {
        cClientEvent e(kind);
        e.mClient = &mClient;
        e.mBuilding = mHouse;
        e.mBuildingType = mHouse->mType;
        e.mParam = param;
        e.mClientValue = value;
        Offer(e, *mGame->mClients, [&] { PostClientEvent(e); });
    }
    void OfferInterface(cInterfaceEvent& e) { Offer(e, *mGame->mInterface, [&] { PostInterfaceEvent(e); }); }
    void OfferMarket(cMarketPlayerEvent& e) { Offer(e, *mGame->mPlayer, [&] { PostMarketEvent(e); }); }

    // Starts as the free plot found by Ready(). The power ground row puts another plot here, and
    // its later steps and checks then follow that one.
    cBuilding* mPlot = nullptr;
    cBuilding* mHouse = nullptr;
    cBuilding* mPower = nullptr;
    cClient mClient{1, ""};
    // Not on the map; the beep rows give it a position and pass it along in the event.
    cClientCar mCar;
    // What the level offers its own observers.
    cEventRecorder mLevelSays;
};

// Ready() runs afresh for each row, so no row sees what another changed.
TEST_P(LevelEvents, Row)
{
    const sEventCase& c = GetParam();
    Ready();
    if (c.mPrepare)
        c.mPrepare(*this);
    // Taken after mPrepare, so whatever the preparation moved is already part of the expected
    // figures.
    sFigures expected = Figures();
    if (c.mChange)
        c.mChange(expected);
    // Created only now, so sounds made while preparing are not held against the row.
    cSoundRecorder sounds;
    c.mOffer(*this);
    // The figures are compared before mCheck runs, because a check may itself drive the level on,
    // as the hidden places row does.
    EXPECT_EQ(Figures(), expected);
    EXPECT_EQ(sounds.Names(), c.mSounds);
    if (c.mCheck)
        c.mCheck(*this);
}

using F = LevelEvents;

const sEventCase kMapCases[] = {
    // In arcade the tutorial of the first missions keeps the tips to itself; casual has none.
    {"select shows the tip of a settled tenant",
     [](F& f) {
         // Both settings are needed: the next row leaves the mode alone and gets no tip although
         // tips are on.
         gb_CurPlayerProfile.SetTipsOn(true);
         gb_CurPlayerProfile.SetMode(GAME_MODE_CASUAL);
         f.Tenant();
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_SELECT, f.mHouse); }, {}, {},
     [](F& f) {
         EXPECT_TRUE(f.mGame->GetBuildingTip().mIsShown);
         EXPECT_EQ(f.mGame->GetBuildingTip().mBuilding, f.mHouse);
     }},
    {"select in a tutorial mission shows no tip",
     [](F& f) {
         gb_CurPlayerProfile.SetTipsOn(true);
         f.Tenant();
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_SELECT, f.mHouse); }, {}, {},
     [](F& f) { EXPECT_FALSE(f.mGame->GetBuildingTip().mIsShown); }},
    {"select without a settled tenant shows nothing", [](F&) { gb_CurPlayerProfile.SetTipsOn(true); },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_SELECT, f.mHouse); }, {}, {},
     [](F& f) { EXPECT_FALSE(f.mGame->GetBuildingTip().mIsShown); }},
    {"unselect hides the tip",
     [](F& f) {
         // The tip is shown by a direct call and asserted first, so that its absence afterwards
         // can only come from the event.
         gb_CurPlayerProfile.SetTipsOn(true);
         gb_CurPlayerProfile.SetMode(GAME_MODE_CASUAL);
         f.mGame->ShowBuildingTip(f.mHouse, true);
         ASSERT_TRUE(f.mGame->GetBuildingTip().mIsShown);
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_UNSELECT, f.mHouse); }, {}, {},
     [](F& f) { EXPECT_FALSE(f.mGame->GetBuildingTip().mIsShown); }},
    {"a new tenant's services done bring its car",
     [](F& f) {
         f.CentreOn(f.mHouse);
         f.mHouse->SetClientOwner(&f.mClient);
         // Makes sure the car found afterwards was launched by the event and not by the
         // preparation.
         ASSERT_EQ(f.mGame->mMap->mObjects.FindClientCar(&f.mClient, f.mHouse), nullptr);
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_UPGRADED, f.mHouse, 0, WORK_ACTION_SERVICES); }, {}, {"event_done"},
     [](F& f) {
         const cClientCar* car = f.mGame->mMap->mObjects.FindClientCar(&f.mClient, f.mHouse);
         ASSERT_NE(car, nullptr);
         EXPECT_FALSE(car->mRemove);
     }},
    {"services done for a tenant whose car is there already launch no other",
     [](F& f) {
         // The same scene as the row before, but with the car already launched, so a second launch
         // would make the count 2.
         f.CentreOn(f.mHouse);
         f.mHouse->SetClientOwner(&f.mClient);
         f.mGame->mMap->LaunchClientCar(&f.mClient, 1, f.mHouse);
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_UPGRADED, f.mHouse, 0, WORK_ACTION_SERVICES); }, {}, {"event_done"},
     [](F& f) {
         // Counts the cars by class over the whole map, as FindClientCar gives back just one and
         // would not reveal a second.
         int cars = 0;
         for (cCar* car : f.mGame->mMap->mObjects.mCars)
             cars += dynamic_cast<cClientCar*>(car) != nullptr;
         EXPECT_EQ(cars, 1);
     }},
    {"a plain upgrade done keeps the car",
     [](F& f) {
         f.CentreOn(f.mHouse);
         f.Tenant();
         f.mGame->mMap->LaunchClientCar(&f.mClient, 1, f.mHouse);
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_UPGRADED, f.mHouse, 0, WORK_ACTION_UPGRADE); }, {}, {"event_done"},
     [](F& f) { EXPECT_FALSE(f.mGame->mMap->mObjects.FindClientCar(&f.mClient, f.mHouse)->mRemove); }},
    {"an advanced upgrade raises the upgrade rent", {},
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_ADVANCED_UPGRADED, f.mHouse, 0, 0, 10); }, {}, {},
     [](F& f) { EXPECT_EQ(f.mHouse->mUpgradeRent, getBuildingRentForUpgrade(eUpgradeService(10), 1)); }},
    {"the player's build counts, lists and tells",
     [](F& f) {
         // Brings the plot to the state of a finished house by hand, power and water included,
         // without running the work. The figures can then move only through the event.
         f.mPlot->PlanBuild(1, f.mGame->mBuildCounter++, true);
         initBuildingWnd(f.mPlot, 1);
         f.mPlot->mState = BUILDING_STATE_NORMAL;
         f.mPlot->mHasPower = f.mPlot->mHasWater = 1;
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_BUILD, f.mPlot, 1); },
     [](sFigures& x) {
         ++x.mBuiltCount;
         ++x.mBuiltTotal;
         ++x.mOrders;
         ++x.mMessages;
     },
     {},
     [](F& f) {
         // The goal counts two buildings of type 1: the house from Ready() and this plot.
         EXPECT_TRUE(f.mGame->mOrders.IsListed(f.mPlot));
         EXPECT_EQ(f.TextsOf({f.mPlot, -1}), std::vector<std::u16string>{F::Text(FLYING_FIN_BUILD)});
         EXPECT_EQ(f.BuildingsReached(1), 2);
     }},
    {"an unsupplied build waits for its supply",
     [](F& f) {
         // The same plot without power and water set: it goes to the waiting list and not to the
         // orders, while the build counts and the text stay the same.
         f.mPlot->PlanBuild(1, f.mGame->mBuildCounter++, true);
         initBuildingWnd(f.mPlot, 1);
         f.mPlot->mState = BUILDING_STATE_NORMAL;
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_BUILD, f.mPlot, 1); },
     [](sFigures& x) {
         ++x.mBuiltCount;
         ++x.mBuiltTotal;
         ++x.mWaiting;
         ++x.mMessages;
     },
     {}, [](F& f) { EXPECT_TRUE(f.mGame->IsWaitingForSupply(f.mPlot)); }},
    {"a build that is not the player's only wakes the hidden places", {},
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_BUILD, f.mHouse, 0); }, {}, {},
     [](F& f) {
         // The event only releases the queue; the update that follows starts a timer. A place
         // counts as running when it has a building and its timer is not stopped. Which place
         // starts is left open, so more than zero is enough.
         cHiddenPlacesQueue& places = f.mGame->mHiddenPlaces;
         places.Update(false, 0);
         int running = 0;
         for (int i = 0; i < HIDDEN_PLACES_MAX; ++i)
             running += places.GetPlace(i).mBuilding && !places.GetPlace(i).mTimer.mIsStopped;
         EXPECT_GT(running, 0);
     }},
    {"a broken power building sounds", [](F& f) { f.CentreOn(f.mPower); },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_BROKEN, f.mPower); }, {}, {"energy_down"}, {}},
    {"a repaired empty house goes back on the orders list",
     [](F& f) {
         // The finished house is on the list already, so it is taken off first; otherwise its
         // return could not add one to the orders.
         f.mGame->RemoveOrder(f.mHouse);
         f.mHouse->SetBroken(true);
     },
     [](F& f) { f.OfferMap(MAP_EVENT_BUILDING_REPAIRED, f.mHouse); }, [](sFigures& x) { ++x.mOrders; }, {},
     [](F& f) { EXPECT_FALSE(f.mHouse->mIsBroken); }},
    {"the demolish car starts the cleaning", [](F& f) { f.CentreOn(f.mPlot); },
     [](F& f) { f.OfferMap(MAP_EVENT_DEMOLISH_CAR_ARRIVE, f.mPlot, 3000); }, {}, {"cleaning_start"},
     [](F& f) {
         // The event's number, 3000, becomes the length of the plot's cleaning timer.
         EXPECT_EQ(f.mPlot->mState, BUILDING_STATE_CLEANING);
         EXPECT_EQ(f.mPlot->mWorkTimer.mDuration, 3000);
     }},
    {"the tenant's car arrives",
     [](F& f) {
         // The tenant is in the house but still waiting for the car; the arrival is what settles
         // him.
         f.CentreOn(f.mHouse);
         f.Tenant();
         f.mHouse->mIsClientWaitCar = 1;
     },
     [](F& f) { f.OfferMap(MAP_EVENT_CLIENT_CAR_ARRIVE, f.mHouse); }, [](sFigures& x) { ++x.mMessages; },
     {"event_done"},
     [](F& f) {
         EXPECT_TRUE(f.mHouse->IsClientSettled());
         EXPECT_TRUE(f.mGame->mBrokenQueue.Contains(f.mHouse));
         // Behind the house's own text of its finish.
         const std::vector<std::u16string> texts = f.TextsOf({f.mHouse, -1});
         // Guards the call of back() on the next line, which must not be made on an empty list.
         ASSERT_FALSE(texts.empty());
         EXPECT_EQ(texts.back(), F::Text(FLYING_CLIENT_ARRIVED));
     }},
    {"the tenant's car leaves", [](F& f) { f.Tenant(); },
     [](F& f) { f.OfferMap(MAP_EVENT_CLIENT_CAR_LEAVE, f.mHouse); }, {}, {},
     [](F& f) { EXPECT_EQ(f.mHouse->mClientOwner, nullptr); }},
    {"the obstacle remover starts where its obstacle lies",
     [](F& f) {
         // The edge point is in map coordinates while the helper expects screen ones, so the
         // camera is subtracted here and added again there. The event names no building and goes
         // through the map.
         const sPoint world = f.mGame->mMap->mRoad->GetEdgePoint(0, false);
         const sView& view = f.mGame->mMap->GetView();
         f.CentreOnScreenPoint({world.x - view.mCameraX, world.y - view.mCameraY});
     },
     [](F& f) { f.OfferMap(MAP_EVENT_OBSTACLE_REMOVER_START, nullptr, 0); }, {}, {"cleaning_start"}, {}},
    {"a car on screen beeps",
     [](F& f) {
         // Car positions are in map coordinates: camera plus 300 is screen point (300, 300), well
         // inside whatever the camera's place.
         const sView& view = f.mGame->mMap->GetView();
         f.mCar.mPos = {view.mCameraX + 300, view.mCameraY + 300};
     },
     [](F& f) {
         cMapEvent e(MAP_EVENT_CAR_BEEP);
         e.mCar = &f.mCar;
         f.OfferMap(e);
     },
     {}, {"beep"}, {}},
    {"a car off screen keeps quiet",
     [](F& f) {
         // Screen x 1100 is past the 1024 pixels of the width, while y stays inside, so the x
         // alone keeps the beep silent.
         const sView& view = f.mGame->mMap->GetView();
         f.mCar.mPos = {view.mCameraX + 1100, view.mCameraY + 300};
     },
     [](F& f) {
         cMapEvent e(MAP_EVENT_CAR_BEEP);
         e.mCar = &f.mCar;
         f.OfferMap(e);
     },
     {}, {}, {}},
    // The intro gate never opens, and the tutorial (tips off) leaves the plot as it is.
    {"a place that appears stays silent and keeps its litter",
     [](F& f) {
         f.CentreOn(f.mPlot);
         f.mPlot->mIsGarbage = 1;
     },
     [](F& f) { f.OfferMap(MAP_EVENT_HIDDEN_PLACE_APPEAR, f.mPlot, 1); }, {}, {},
     [](F& f) { EXPECT_EQ(f.mPlot->mIsGarbage, 1); }},
    {"the end of a rain restarts the idle period",
     [](F& f) {
         // Stopped and at 700, so both the restart and the return to zero can be seen.
         f.mGame->mIdleManager.IdleTimer().mElapsed = 700;
         f.mGame->mIdleManager.IdleTimer().mIsStopped = true;
     },
     [](F& f) { f.OfferMap(MAP_EVENT_RAIN_FINISHED, nullptr); }, {}, {},
     [](F& f) {
         const cTimer& idle = f.mGame->mIdleManager.IdleTimer();
         EXPECT_FALSE(idle.mIsStopped);
         EXPECT_EQ(idle.mElapsed, 0);
         EXPECT_EQ(f.mGame->mIdleManager.GetState(), 0);
     }},
};
// The rows run as Map/LevelEvents.Row/0 and upwards, numbered by their place in the table, so a
// row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Map, LevelEvents, ::testing::ValuesIn(kMapCases));

// Wishes raise the count of targets of one tool and their end lowers it. The rows for the end ask
// for no wish first: they expect one less than whatever the count was.
const sEventCase kClientCases[] = {
    {"leaving now takes the building out of the breakdown queue",
     [](F& f) {
         f.Tenant();
         f.mGame->mMap->LaunchClientCar(&f.mClient, 1, f.mHouse);
         // Added only if it is not there yet, so the building is queued once and the check after
         // the event proves its removal.
         if (!f.mGame->mBrokenQueue.Contains(f.mHouse))
             f.mGame->mBrokenQueue.Add(f.mHouse);
     },
     [](F& f) { f.OfferClient(CLIENT_EVENT_LEAVE_NOW); }, {}, {},
     [](F& f) { EXPECT_FALSE(f.mGame->mBrokenQueue.Contains(f.mHouse)); }},
    {"kind 5 puts the key back on its long wait",
     [](F& f) {
         // The house must be listed here, as the check below compares only the slot that holds it
         // and would otherwise compare nothing.
         f.mGame->mOrders.mIsPaused = false;
         ASSERT_TRUE(f.mGame->mOrders.IsListed(f.mHouse));
     },
     [](F& f) { f.OfferClient(5); }, {}, {},
     [](F& f) {
         for (int i = 0; i < ORDERS_MAX; ++i)
             if (f.OrderSlot(i).mBuilding == f.mHouse) {
                 // The long wait is twice the default period of the orders.
                 EXPECT_EQ(f.OrderSlot(i).mTimer.mPeriod, 2 * f.mGame->mOrders.GetDefaultPeriod());
             }
     }},
    {"rent ready fills the building's money", [](F& f) { f.CentreOn(f.mHouse); },
     [](F& f) { f.OfferClient(CLIENT_EVENT_RENT_ASK, 2, 4000); }, {}, {"money_fillup"},
     [](F& f) { EXPECT_TRUE(f.mHouse->mIsRentReady); }},
    {"the rent offer runs out", [](F& f) { f.mHouse->SetRentReady(true, 4000); },
     [](F& f) { f.OfferClient(CLIENT_EVENT_RENT_WAIT_OVER, 2, 4000); }, {}, {},
     [](F& f) { EXPECT_FALSE(f.mHouse->mIsRentReady); }},
    {"an upgrade wish gives the upgrade tool a target", [](F& f) { f.CentreOn(f.mHouse); },
     [](F& f) { f.OfferClient(CLIENT_EVENT_ASK_UPGRADE); },
     [](sFigures& x) { ++x.mToolTargets[sCursorDrag::DRAG_UPGRADE]; }, {"upgrade_request"}, {}},
    {"an upgrade wish over takes it back", {}, [](F& f) { f.OfferClient(CLIENT_EVENT_UPGRADE_WISH_OVER); },
     [](sFigures& x) { --x.mToolTargets[sCursorDrag::DRAG_UPGRADE]; }, {}, {}},
    {"a power wish gives the power tool a target", [](F& f) { f.CentreOn(f.mHouse); },
     [](F& f) { f.OfferClient(CLIENT_EVENT_ASK_RESOURCE, 0); },
     [](sFigures& x) { ++x.mToolTargets[sCursorDrag::DRAG_POWER]; }, {"upgrade_request"}, {}},
    {"a water wish gives the water tool a target", [](F& f) { f.CentreOn(f.mHouse); },
     [](F& f) { f.OfferClient(CLIENT_EVENT_ASK_RESOURCE, 1); },
     [](sFigures& x) { ++x.mToolTargets[sCursorDrag::DRAG_WATER]; }, {"upgrade_request"}, {}},
    {"a water wish over takes the water target back", {},
     [](F& f) { f.OfferClient(CLIENT_EVENT_RESOURCE_WISH_OVER, 1); },
     [](sFigures& x) { --x.mToolTargets[sCursorDrag::DRAG_WATER]; }, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Client, LevelEvents, ::testing::ValuesIn(kClientCases));

const sEventCase kInterfaceCases[] = {
    {"the pop-up's fly-in only tells the tutorial", {},
     [](F& f) {
         cInterfaceEvent e(IE_POPUP_FLY_IN_DONE);
         f.OfferInterface(e);
     },
     {}, {}, {}},
    {"the pop-up's close gives the map and the HUD their input back",
     [](F& f) {
         // Both start out ignoring input, so a close that freed just one of them would fail the
         // row.
         f.mGame->mInterface->mState = UI_STATE_IGNORE;
         f.mGame->mMap->mState = UI_STATE_IGNORE;
     },
     [](F& f) {
         cInterfaceEvent e(IE_POPUP_CLOSED);
         f.OfferInterface(e);
     },
     {}, {},
     [](F& f) {
         EXPECT_EQ(f.mGame->mInterface->mState, UI_STATE_NORMAL);
         EXPECT_EQ(f.mGame->mMap->mState, UI_STATE_NORMAL);
     }},
    {"a picked item without a tutorial step changes nothing", {},
     [](F& f) {
         // With no tutorial step waiting for an item, the picked number has no effect on figures
         // or sounds.
         cInterfaceEvent e(IE_ITEM_PICKED);
         e.mPayload[IE_WORD_FURNITURE] = 7;
         f.OfferInterface(e);
     },
     {}, {}, {}},
    // Money (bit 0) and water (bit 3) missing: two texts, 30 px above the button's top.
    {"a refused button shows its missing money and water", {},
     [](F& f) {
         cInterfaceEvent e(IE_BUTTON_MISSING);
         e.mPayload[IE_WORD_BUILDING] = 3;
         e.mPayload[IE_WORD_X] = 400;
         e.mPayload[IE_WORD_Y] = 650;
         // Each bit is one missing thing, so 1 | 8 = 9 asks for two texts, money before water.
         e.mPayload[IE_WORD_VALUE] = 1 | 8;
         f.OfferInterface(e);
     },
     [](sFigures& x) { x.mMessages += 2; }, {},
     [](F& f) {
         // A refused button has no plot yet, so its texts wait under a null building and a key of
         // their own.
         EXPECT_EQ(f.TextsOf({nullptr, GAME_REFUSAL_KEY}),
                   (std::vector<std::u16string>{F::Text(FLYING_LOW_MONEY), F::Text(FLYING_LOW_WATER)}));
         for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
             const sBuildingMessages& slot = f.mGame->mMap->mMessages.GetSlot(i);
             if (slot.mKey == sMessageKey{nullptr, GAME_REFUSAL_KEY}) {
                 // 650 - 30 = 620 for the first text of the slot.
                 EXPECT_FLOAT_EQ(slot.mEffects.At(0)->mY, 620.0f);
             }
         }
     }},
};
INSTANTIATE_TEST_SUITE_P(Interface, LevelEvents, ::testing::ValuesIn(kInterfaceCases));

const sEventCase kMarketCases[] = {
    {"money reaching the goal meets it",
     [](F& f) {
         // The goal is set by hand, so the row does not depend on the mission having one.
         f.mGame->mTargets->mMoneyGoal = 1500;
         f.mGame->mTargets->mHasMoneyGoal = true;
     },
     [](F& f) {
         cMarketPlayerEvent e;
         e.mKind = MARKET_EVENT_MONEY;
         // Exactly the goal, so reaching it has to count and not only passing it.
         e.mValue = f.mGame->mTargets->mMoneyGoal;
         f.OfferMarket(e);
     },
     {}, {}, [](F& f) { EXPECT_EQ(f.mGame->mTargets->mIsMoneyMet, f.mGame->mTargets->mHasMoneyGoal); }},
    // The intro gate never opens.
    {"a rise of the power supply stays silent", {},
     [](F& f) {
         cMarketPlayerEvent e;
         e.mKind = MARKET_EVENT_RESOURCES;
         e.mChange = 1;
         e.mIncrease = 1;
         f.OfferMarket(e);
     },
     {}, {}, {}},
    {"a plot bought by the player",
     [](F& f) {
         f.CentreOn(f.mPlot);
         // The plot has to be in the queue beforehand, or its absence after the purchase would
         // prove nothing.
         ASSERT_TRUE(f.mGame->mHiddenPlaces.Contains(f.mPlot));
     },
     [](F& f) {
         cMarketPlayerEvent e;
         e.mKind = MARKET_EVENT_BUILDING;
         e.mBuilding = f.mPlot;
         e.mValue = f.mPlot->mGroundCost;
         f.OfferMarket(e);
     },
     [](sFigures& x) {
         // A fixed number and not the plot's mGroundCost, so a wrong price in the event or in the
         // level's payment shows up.
         x.mMoney -= 200;
         ++x.mBoughtTotal;
         ++x.mFreePlaces;
         ++x.mMessages;
     },
     {"for_sale_buy", "task_toggle"},  // the HUD opens the tab of what the plot takes
     [](F& f) {
         EXPECT_EQ(f.mPlot->mOwner, f.mGame->mPlayer);
         EXPECT_FALSE(f.mGame->mHiddenPlaces.Contains(f.mPlot));
         EXPECT_EQ(f.TextsOf({f.mPlot, -1}), std::vector<std::u16string>{F::Text(FLYING_BOUGHT)});
         // The 0 says that the ground is not that of a unique building; the power ground row
         // expects 1.
         f.ExpectBoughtNotices(f.mPlot, 0);
     }},
    // The power ground is a unique building's ground, and no free place.
    {"a plot of the power ground bought by the player",
     [](F& f) {
         // Replaces the plot chosen by Ready(), so that the offer and the final check use the
         // power ground.
         f.mPlot = f.FirstEmptyOfGround(getBuildingGroundType(17));
         ASSERT_NE(f.mPlot, nullptr);
         f.CentreOn(f.mPlot);
     },
     [](F& f) {
         cMarketPlayerEvent e;
         e.mKind = MARKET_EVENT_BUILDING;
         e.mBuilding = f.mPlot;
         e.mValue = f.mPlot->mGroundCost;
         f.OfferMarket(e);
     },
     [](sFigures& x) {
         // Costs 300 here against 200 for the house plot, and mFreePlaces is left alone because
         // this ground is no free place.
         x.mMoney -= 300;
         ++x.mBoughtTotal;
         ++x.mMessages;
     },
     {"for_sale_buy", "task_toggle"}, [](F& f) { f.ExpectBoughtNotices(f.mPlot, 1); }},
};
INSTANTIATE_TEST_SUITE_P(Market, LevelEvents, ::testing::ValuesIn(kMarketCases));

const sEventCase kFxCases[] = {
    {"the money fill-up graphic ended", [](F& f) { f.CentreOn(f.mHouse); },
     [](F& f) {
         cFxEvent e;
         e.mKind = FX_EVENT_MONEY_FULL;
         e.mObject = f.mHouse;
         // Sent by the house's own Notify, as the graphic's end is reported through the object it
         // belongs to, so the recorder sits on the house as well.
         f.Offer(e, *f.mHouse, [&] { f.mHouse->Notify(&e); });
     },
     {}, {"money_fillup"}, {}},
};
INSTANTIATE_TEST_SUITE_P(Fx, LevelEvents, ::testing::ValuesIn(kFxCases));

// The purchase raises money events of its own before the same event comes again.
TEST_F(LevelEvents, AnEventOfferedTwiceIsReportedAndHandledOnce)
{
    // A plain test on the parameterised fixture: it has no row, so GetParam must not be called
    // from here.
    Ready();
    cMarketPlayerEvent e;
    e.mKind = MARKET_EVENT_BUILDING;
    e.mBuilding = mPlot;
    // The event goes straight to OnEvent without PostMarketEvent, so the player is filled in here.
    e.mPlayer = mGame->mPlayer;
    // False means that the event is not consumed and goes on to later observers.
    EXPECT_FALSE(mGame->OnEvent(&e));
    const sFigures once = Figures();
    // The count starts from zero, so 1 shows that the first offer was really handled.
    EXPECT_EQ(once.mBoughtTotal, 1);
    cReportCapture reports;
    // The money events raised by the purchase have ids of their own, so the level must still
    // remember the purchase's id as the last one when it returns. The second offer is then
    // reported, changes no figure and still goes on.
    EXPECT_FALSE(mGame->OnEvent(&e));
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>{"event->mId < 0xffffffff && event->mId != mLastEventId"});
    EXPECT_EQ(Figures(), once);
}

} // namespace
