// The tutorial's lessons of the later levels, each level started directly with tips on for a new
// player: the situation a lesson waits for is made on the map, the level runs until its first
// step shows, the player then does what each step asks through the HUD and the map, and the
// chain ends with no step on screen, no HUD control locked and nothing reported.

#include "level/level_scenario.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/interfaceevents.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/instrumentspanel.h"
#include "level/shop_moves.h"
#include "level/tutorial_actions.h"

namespace {

constexpr int kShopType = 9;
constexpr int kGarageType = 11;
constexpr int kPowerType = 17;
constexpr int kMoney = 200000;
// Enough for every house the lessons make, so that no lack of power or water gets in the way.
constexpr int kSupply = 100000;
// Updates a chain may take: the longest time-out, its retries and the delays between its steps.
constexpr int kWait = 1600;
// The plots the player buys before the littered-plot lesson.
constexpr int kPlotsBought = 3;

enum eSetup { BOUGHT_PLOTS, CALM_HOUSES, ARRIVED_HOUSE, BROKEN_QUEUE, GARAGE, SHOP };

struct sChain {
    const char* mName;
    int mLevel;
    int mMission;
    eSetup mSetup;
    // The steps the chain shows, in this order.
    std::vector<int> mSteps;
    // Steps the player has seen before the start.
    std::vector<int> mSeen = {};
};

const sChain kChains[] = {
    {"littered plots", 1, 0, BOUGHT_PLOTS, {30, 31, 32}},
    {"a power building breaks", 1, 2, BROKEN_QUEUE, {72, 33, 35, 36}},
    {"an asked upgrade", 2, 0, ARRIVED_HOUSE, {38, 40, 41}},
    {"gift, then a client leaves", 2, 1, CALM_HOUSES, {42, 45, 46, 48, 77}},
    {"the shop", 2, 2, SHOP, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58}},
    {"the garage's upgrade", 3, 0, GARAGE, {59, 61, 62, 63, 64}},
    {"an asked power upgrade", 4, 2, ARRIVED_HOUSE, {65, 67, 68}},
};

// The time bar's step, which takes the first free moment of any level, is seen already.
constexpr int kTimeBarStep = 37;

// The fixture's moves the walk makes, bound by the test.
struct sMoves {
    std::function<void(int)> mStep;                    // updates of the level
    std::function<void(cBuilding*, int)> mFinish;      // a build of the type finished on the plot
    std::function<void(cBuilding*)> mClick;            // a click on the building's window (with a
                                                       // tool held, the order)
    std::function<void(const cBuilding*)> mPointAt;    // the pointer over the building
    std::function<void(int)> mTakeTool;                // a tool's start event from the HUD
    std::function<void()> mClickScreen;                // a click away from every control
};

class cChainWalk {
public:
    cChainWalk(cGame* game, sMoves moves) : mGame(game), mMoves(std::move(moves)) {}

    // The situation the chain's lesson waits for, made on the map; false when the map lacks it.
    bool Prepare(eSetup setup);
    // Runs the level and answers every step until the chain's last step is gone and nothing is
    // pending; the steps shown, in order.
    std::vector<int> Walk(int lastStep);

private:
    cTutorial& Tutorial() const { return mGame->mTutorial; }
    int Shown() const { return Tutorial().IsStepShown() ? Tutorial().GetStep() : TUTORIAL_NO_STEP; }
    cBuilding* Target() const { return Tutorial().GetTarget(); }
    bool IsIdle() const { return !Tutorial().IsDelayRunning() && Tutorial().GetActionCount() == 0; }
    bool AnyToolLock() const
    {
        const auto& locks = mGame->mInterface->mToolLocks;
        return std::find(std::begin(locks), std::end(locks), 1) != std::end(locks);
    }

    cBuilding* Built(int type);
    cBuilding* ArrivedHouse();
    bool BuyPlots();
    cBuilding* LitteredPlot() const;
    // The HUD's power-upgrade button pressed, as the tools panel reports it.
    void TakeEnergyTool();
    void Answer(int step);
    void AnswerShop(int step);

    cGame* mGame;
    sMoves mMoves;
    cBuilding* mSupplier = nullptr;
    // A step that hid at the click keeps its locks until its building is clicked.
    int mHidden = TUTORIAL_NO_STEP;
};

// A finished building of the type on a plot the player owns; null when the map has none.
cBuilding* cChainWalk::Built(int type)
{
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mOwner && !b->mIsGarbage &&
            b->mGroundType == getBuildingGroundType(type)) {
            b->SetHidden(false);
            b->SetOwner(mGame->mPlayer);
            mMoves.mFinish(b, type);
            return b;
        }
    return nullptr;
}

// A house of any type the map has a plot for, whose tenant came by car and settled in.
cBuilding* cChainWalk::ArrivedHouse()
{
    cBuilding* b = nullptr;
    for (int type = 1; type <= 8 && !b; ++type)
        b = Built(type);
    if (!b)
        return nullptr;
    // One house carries the supply of every other.
    if (!mSupplier) {
        mSupplier = b;
        b->mResources[RESOURCE_SUPPLY_FIRST] = kSupply;
        b->mResources[RESOURCE_SUPPLY_FIRST + 1] = kSupply;
    }
    cClient* client = mGame->mClients->CreateClient(0, b);
    client->OnRent(b);
    b->mIsClientWaitCar = 1;
    mGame->OnClientCarArrive(b);
    return b;
}

// The level's littered place revealed by the hidden-places queue, the tutorial littering it as it
// appears; the other hidden plots shown as the map shows them. Then the littered plot and two more
// bought with clicks, as the player buys them.
bool cChainWalk::BuyPlots()
{
    cBuilding* littered = nullptr;
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b->mNode == TUTORIAL_PLACE_LITTERED)
            littered = b;
    if (!littered)
        return false;
    // The shipped mission reveals its first plot only after a first build: the reveal is made now.
    mGame->mHiddenPlaces.RevealNext();
    for (int updates = 0; updates < kWait && littered->mIsHidden; ++updates)
        mMoves.mStep(1);
    if (littered->mIsHidden || !littered->mIsGarbage)
        return false;
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b->mIsHidden && b->mType == BUILDING_NONE) {
            b->SetHidden(false);
            mGame->OnHiddenPlaceAppear(b, true);
        }
    std::vector<cBuilding*> plots{littered};
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b != littered && !b->mOwner && b->mState == BUILDING_STATE_GROUND && int(plots.size()) < kPlotsBought)
            plots.push_back(b);
    for (cBuilding* plot : plots) {
        mMoves.mClick(plot);
        mMoves.mStep(1);
    }
    return mGame->mBoughtTotal == kPlotsBought;
}

cBuilding* cChainWalk::LitteredPlot() const
{
    for (cBuilding* b : mGame->mMap->mBuildings)
        if (b && b->mIsGarbage && !b->mIsHidden && b->mOwner == mGame->mPlayer)
            return b;
    return nullptr;
}

bool cChainWalk::Prepare(eSetup setup)
{
    switch (setup) {
    case BOUGHT_PLOTS: return BuyPlots();
    case CALM_HOUSES:
        for (int i = 0; i < 4; ++i)
            if (!ArrivedHouse())
                return false;
        return true;
    case ARRIVED_HOUSE: return ArrivedHouse() != nullptr;
    case BROKEN_QUEUE: return ArrivedHouse() && Built(kPowerType) && Built(kGarageType);
    case GARAGE: return ArrivedHouse() && Built(kGarageType);
    case SHOP: return ArrivedHouse() && Built(kShopType);
    }
    return false;
}

void cChainWalk::TakeEnergyTool()
{
    UIInstrumentsPanel* tools = mGame->mInterface->BuildingsPanel()->Tools();
    UIWnd* button = tools ? tools->FindChild("EnergyUpgrade") : nullptr;
    ASSERT_NE(button, nullptr);
    tools->Notify(button);
}

// What the player does while the step shows.
void cChainWalk::Answer(int step)
{
    if (step >= 49 && step <= 58) {
        AnswerShop(step);
        return;
    }
    switch (step) {
    case 31: mMoves.mTakeTool(IE_DEMOLISH_START); break;
    case 32: mMoves.mClick(LitteredPlot()); break;
    case 35: mMoves.mTakeTool(IE_REPAIR_START); break;
    case 40: mMoves.mTakeTool(IE_UPGRADE_START); break;
    case 42: mMoves.mTakeTool(IE_GIFT_START); break;
    case 59: mMoves.mClick(Target()); break;
    case 61: mMoves.mTakeTool(IE_SERVICE_UPGRADE_START); break;
    case 62: mMoves.mPointAt(Target()); break;
    case 67: TakeEnergyTool(); break;
    // The order: the target clicked with the tool held.
    case 36:
    case 41:
    case 45:
    case 68: mMoves.mClick(Target()); break;
    default:
        if (step == 33 || step == 38 || step == 65)
            mHidden = step;
        mMoves.mClickScreen();
        break;
    }
}

void cChainWalk::AnswerShop(int step)
{
    UIShop& shop = *mGame->mShop;
    switch (step) {
    case 49: mMoves.mClick(Target()); break;
    case 55: {
        const sTutorialShopButton& button = Tutorial().GetShopButton();
        cShopMoves::PickItem(shop, button.mService, button.mFurniture);
        break;
    }
    case 58:
        mMoves.mClickScreen();
        cShopMoves::PressExit(shop);
        break;
    default: mMoves.mClickScreen(); break;
    }
}

std::vector<int> cChainWalk::Walk(int lastStep)
{
    std::vector<int> seen;
    for (int updates = 0; updates < kWait; ++updates) {
        const int step = Shown();
        if (step != TUTORIAL_NO_STEP && (seen.empty() || seen.back() != step))
            seen.push_back(step);
        if (step != TUTORIAL_NO_STEP && !Tutorial().IsDelayRunning()) {
            Answer(step);
        } else if (step == TUTORIAL_NO_STEP && mHidden != TUTORIAL_NO_STEP) {
            // The hidden step's building, clicked as the step asked; its locks are still on.
            EXPECT_TRUE(AnyToolLock()) << "step " << mHidden << " let its locks go before its order";
            mHidden = TUTORIAL_NO_STEP;
            mMoves.mClick(Target());
        } else if (step == TUTORIAL_NO_STEP && IsIdle() &&
                   std::find(seen.begin(), seen.end(), lastStep) != seen.end()) {
            break;
        }
        mMoves.mStep(1);
    }
    return seen;
}

} // namespace

TEST_F(LevelScenario, TutorialActions)
{
    const sMoves moves{[this](int n) { Step(n); },
                       [this](cBuilding* b, int type) { FinishBuilding(b, type); },
                       [this](cBuilding* b) { ClickBuilding(b); },
                       [this](const cBuilding* b) { PointAt(b); },
                       [this](int tool) { TakeTool(tool); },
                       [this] { ClickScreen(); }};
    const auto walkChain = [&](const sChain& c) {
        NewPlayer(u"Tester", true, GAME_MODE_ARCADE);
        ASSERT_TRUE(Start(c.mLevel, c.mMission, 1));
        SetGameCursorPos(uiPackPoint(512, 384));
        mGame->mPlayer->SetMoney(kMoney);
        gb_CurPlayerProfile.SetTip(kTimeBarStep, true);
        for (int step : c.mSeen)
            gb_CurPlayerProfile.SetTip(step, true);
        cChainWalk walk(mGame, moves);
        ASSERT_TRUE(walk.Prepare(c.mSetup)) << "the map lacks the lesson's situation";
        EXPECT_EQ(walk.Walk(c.mSteps.back()), c.mSteps);
        EXPECT_EQ(Shown(), TUTORIAL_NO_STEP);
        EXPECT_EQ(TabLocks(), (std::array<int, HUD_TAB_LOCKS>{}));
        EXPECT_EQ(ToolLocks(), (std::array<int, HUD_TOOL_LOCKS>{}));
        EXPECT_EQ(GroupLocks(), (std::array<int, 2>{}));
    };
    for (const sChain& c : kChains) {
        SCOPED_TRACE(c.mName);
        // Each chain on a fresh start with a new player.
        if (&c != &kChains[0]) {
            TearDown();
            SetUp();
        }
        walkChain(c);
        EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{}) << "reported";
        mReports.Clear();
    }
}
