// The level window's record: creation, its children, the start of play and the teardown.

#include "level/game.h"

#include <cmath>
#include <cstdlib>
#include <mutex>

#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/snd/snd.h"
#include "engine/snd/soundregistry.h"
#include "engine/sys/timer.h"
#include "framework/animationmanager.h"
#include "gui/hud/fallingcaption.h"
#include "gui/hud/giftinfo.h"
#include "gui/hud/goals.h"
#include "gui/hud/hud.h"
#include "gui/hud/serviceupgradeinfo.h"
#include "level/buildingpopup.h"
#include "level/levelend.h"
#include "level/levelservices.h"
#include "level/maptargets.h"
#include "level/shop.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/mapsmanager.h"
#include "player/debugflags.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"
#include "shell/gamemode.h"
#include "tables/balance.h"

cGame* gb_Game = nullptr;

namespace {

constexpr const char* kGalkaAnim = "Cursor_Galka";
constexpr const char* kCrossAnim = "Cursor_Cross";
constexpr int kIntroTime = 1000;
constexpr float kIntroFrom = 230.0f;
constexpr float kIntroTo = 10.0f;
constexpr int kResultSoundFade = 2;
constexpr int kShopType = 9;

// The tools that have a target from the start: demolish, repair, service upgrade and gift.
constexpr int kToolsWithTargets[] = {sCursorDrag::DRAG_DEMOLISH, sCursorDrag::DRAG_REPAIR,
                                     sCursorDrag::DRAG_SERVICE_UPGRADE, sCursorDrag::DRAG_GIFT};

} // namespace

cGame* CreateGame(int level, int mission, cMapTargets* targets, UIGoals* goals)
{
    setGameModeTables(gb_CurPlayerProfile.GetMode());
    rndSetSeed(static_cast<uint32_t>(std::lround(std::fabs(timerGetTime()))));
    cPlayer* player = new cPlayer;
    cGame* game = new cGame(level, player);
    ASSERT(mission < MISSION_MAX);
    game->SetMission(mission);
    game->SetTargets(targets);
    game->SetGoalsWnd(goals);
    if (goals)
        game->AddChild(goals);
    return game;
}

cGame::cGame(int level, cPlayer* player) : mLevel(level), mPlayer(player)
{
    ASSERT(player != 0);
    gb_Game = this;
    Init();
    for (int kind : kToolsWithTargets)
        mToolTargets[kind] = 1;
}

void cGame::Init()
{
    SetName("Game");
    mInterface = new cInterface;
    CHECK_TEXT(mInterface != 0, "cGame::mInterface != 0");
    AddChild(mInterface);
    mXs = GAME_SCREEN_WIDTH;
    mYs = GAME_SCREEN_HEIGHT;

    const sPoint pos{iniGetInt(MAIN_INTERFACE_FILE, "map", "x"), iniGetInt(MAIN_INTERFACE_FILE, "map", "y")};
    const sPoint size{iniGetInt(MAIN_INTERFACE_FILE, "map", "xs"), iniGetInt(MAIN_INTERFACE_FILE, "map", "ys")};
    mMap = static_cast<cMap*>(AddChild(new cMap(pos, size)));
    CHECK_TEXT(mMap != 0, "cGame::mMap != 0");
    if (mMap)
        mMap->SetName("map");

    mBuildingPopUp = new UIBuildingPopUp(mPlayer);
    mBuildingPopUp->SetTutorial(&mTutorial);
    mBuildingPopUp->Prepare();
    AddChild(mBuildingPopUp);
    mShop = new UIShop;
    mShop->SetTutorial(&mTutorial);
    AddChild(mShop);

    mServiceUpgradeInfo = CreateServiceUpgradeInfo();
    mGiftInfo = CreateGiftInfo();
    mGoalString = new cFallingCaption;
    // Nothing advances it; its value is never read.
    mIntroTimer.Set(kIntroTime, kIntroFrom, kIntroTo, false);

    mIsPaused = true;
    mIsDrawn = false;
}

void cGame::SetPaused(bool paused)
{
    mIsPaused = paused;
    cBuildingWnd::SetPaused(paused);
}

void cGame::StartLevel()
{
    SetPaused(false);
    mIsDrawn = true;
    mDrag.SetMarks(getAnimation(kCrossAnim), getAnimation(kGalkaAnim), {0, 0});
    InitOrders();
    mLevelTimer.Start(GetLevelTime(), false);

    const int level = mLevel;
    const int mission = mMission;
    StartLevelServices();
    if (level != 0 || mission != 0) {
        int ordinary = 0;
        int unique = 0;
        FindNewTypes(level, mission, ordinary, unique);
        mInterface->SelectBuildingButtons(ordinary, unique);
    }
    mTutorial.OnLevelStart();
    if (GetDebugFlag(DF_main_AlwaysAutorent))
        SetAutoRent(true);
    if (GetDebugFlag(DF_main_AlwaysAutorepair))
        SetAutoRepair(true);
    SetGoalsShown(false);
}

int cGame::GetLevelTime() const
{
    return ::GetLevelTime(gb_CurPlayerProfile, mLevel, mMission);
}

// With the shop standing, a later mission keeps what was bought in the one before and adds the
// level's amounts; otherwise the level's amounts are given afresh.
void cGame::StartLevelServices()
{
    bool hasShop = false;
    for (const cBuilding* building : mMap->mBuildings)
        hasShop |= building && building->mType == kShopType;
    cPlayerServices& services = gb_CurPlayerProfile.GetPlayerServices();
    if (hasShop && mMission > 0) {
        gb_CurPlayerProfile.LoadLevelPurchases(mLevel, mMission - 1);
        AddLevelServices(services, mWarehouseLevel, mLevel);
    } else {
        GiveLevelServices(services, mLevel);
    }
}

// Every subject the level wired is emptied first: nobody hears the teardown, and no observer dies
// while a subject still names it.
void cGame::DisconnectObservers()
{
    DetachAll();
    if (mClients) {
        mClients->DetachAll();
        for (cClient* client : mClients->GetCandidates())
            client->DetachAll();
        for (cClient* client : mClients->GetPlacedClients())
            client->DetachAll();
    }
    if (mMap) {
        mMap->DetachAll();
        mMap->mObjects.DetachAll();
        for (cBuilding* building : mMap->mBuildings)
            building->DetachAll();
    }
    if (mInterface)
        mInterface->DetachAll();
    if (mBuildingPopUp)
        mBuildingPopUp->DetachAll();
    if (mShop)
        mShop->DetachAll();
    if (mPlayer)
        mPlayer->DetachAll();
}

cGame::~cGame()
{
    DisconnectObservers();
    // The map's buildings point at the player and the clients: the map goes first.
    if (mMap)
        RemoveChild(mMap);
    mMap = nullptr;
    delete mPlayer;
    mPlayer = nullptr;
    delete mClients;
    mClients = nullptr;
    delete mGoalString;
    mGoalString = nullptr;
    delete mServiceUpgradeInfo;
    mServiceUpgradeInfo = nullptr;
    delete mGiftInfo;
    mGiftInfo = nullptr;
    delete mTargets;
    mTargets = nullptr;
    // A window deleted between its loading stages still holds the level's description.
    delete mMapBuilder;
    mMapBuilder = nullptr;
    if (sGameCursor* cursor = GetGameCursor()) {
        cursor->mKind = CURSOR_NORMAL;
        cursor->mMagnifier = false;
    }
    unloadLevelAnimations();
    // The sound system may have released the voice since: only a registered one is touched.
    std::lock_guard<std::recursive_mutex> soundGuard(sndLock());
    if (mResultSound && sndRegistry().Holds(mResultSound, mResultSoundSerial) && sndIsPlaying(mResultSound))
        sndFade(mResultSound, kResultSoundFade, nullptr);
    mResultSound = nullptr;
    if (gb_Tutorial == &mTutorial)
        gb_Tutorial = nullptr;
    if (gb_Game == this)
        gb_Game = nullptr;
}
