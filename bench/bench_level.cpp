// A busy level: arcade level 9 mission 3 started as the quick start starts it, with instant builds,
// endless cars, no resource limits and the player's money at its cap, a house ordered on every
// free plot through the level's own order path, then two simulated minutes so that tenants,
// service cars and walkers are out. Every plot is shown from the start (the level would show
// them one by one over its first minutes) and clean. A player serves the quarter once a second,
// outside the timed spans: the crews sent for the tenants' wishes, the breakdowns and the fallen
// trees are the level's walkers once its tenants have moved in. Nothing here fails on a time:
// each figure prints beside its goal.

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/client.h"
#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/gfx/display.h"
#include "engine/snd/snd.h"
#include "engine/ui/uidelete.h"
#include "gui/widgets/screenroot.h"
#include "framework/mapevents.h"
#include "gui/hud/heartsbar.h"
#include "level/buildingpopup.h"
#include "level/game.h"
#include "level/maptargets.h"
#include "level/popup_moves.h"
#include "map/map.h"
#include "map/particles.h"
#include "map/road.h"
#include "player/debugflags.h"
#include "player/playerlist.h"
#include "player/playerprofile.h"
#include "shell/cursordrag.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "shell/gameinit.h"
#include "shell/gameload.h"
#include "tables/balance.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kLevel = 8;   // level 9
constexpr int kMission = 2; // mission 3
constexpr int kStepMs = 25;
constexpr int kWarmUpSteps = 2 * 60 * 1000 / kStepMs;  // two simulated minutes
constexpr int kRunSteps = 10 * 60 * 1000 / kStepMs;    // ten simulated minutes
constexpr int kServeSteps = 1000 / kStepMs;             // the player looks over the quarter once a second
constexpr int kMinBuildings = 20;
constexpr int kMinCars = 10;
constexpr double kSimulationGoal = 600.0; // simulated seconds per wall second
constexpr double kDrawGoalMs = 2.0;

struct sLoadedGame {
    sLoadedGame()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char xdg[] = "/tmp/bench_level.XXXXXX";
        if (chdir(QUARTER_BUILD_ROOT) != 0 || !mkdtemp(xdg))
            std::abort();
        setenv("XDG_DATA_HOME", xdg, 1);
        grInit(1024, 768, 32, 0);
        sndInitOffline(false);
        static cGameParams params;
        params.mCount = GAME_PARAMS_COUNT;
        loadGameParams(&params);
        gb_GameParams = &params;
        loadGameFonts();
        gameLoadAllStages();
        ReloadDebugFlags();
        profileStore().InitPath();
        gb_PlayerList.Load();
        gb_PlayerList.CreatePlayer(gb_CurPlayerProfile, u"Bench");
        gb_CurPlayerProfile.SetTipsOn(false);
        gb_CurPlayerProfile.SetMode(GAME_MODE_ARCADE);
        gb_RootWnd = new UIWnd;
        CreateGameCursor();
    }
};

void step(int n)
{
    for (int i = 0; i < n; ++i) {
        gb_RootWnd->Update(kStepMs);
        uiFlushDeleted();
    }
}

void moneyAtCap(cGame* game) { game->mPlayer->SetMoney(cMarketPlayer::MONEY_MAX - 1); }

bool isFreePlot(const cBuilding* b)
{
    return b && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mIsHidden &&
           !b->mClientOwner;
}

// Every plot for sale bought, then on every free plot of the player the first type it takes: a
// house where one fits.
void orderHouses(cGame* game)
{
    for (cBuilding* b : game->mMap->mBuildings) {
        if (isFreePlot(b) && !b->mOwner) {
            game->OnBuildingButton(true, b);
            step(2);
            moneyAtCap(game);
        }
    }
    for (cBuilding* b : game->mMap->mBuildings) {
        if (!isFreePlot(b) || b->mOwner != game->mPlayer)
            continue;
        for (int type = 1; type <= GAME_BUILDING_TYPES; ++type) {
            if (game->CanBuild(type, b, getBuildingCost(type), game->IsTypeAvailable(type))) {
                game->StartBuildingDrag(type);
                game->OnLeftClick(b);
                break;
            }
        }
        moneyAtCap(game);
    }
}

// Every house whose tenant waits is rented through its pop-up, as the player rents it: the key
// sign clicked, the fly-in, stock items placed until the hearts allow Rent, then Rent (or Exit
// when the stock cannot bring them there); an empty house's Rent stays greyed. The stock is
// refilled to the level's amounts before each house, as the money stands at its cap.
void rentWaiting(cGame* game, const sPlayerServicesMemento& stock)
{
    cPopUpMoves moves(game, [](int n) { step(n); });
    for (cBuilding* b : game->mMap->mBuildings)
        if (b && b->mIsKeyShown) {
            gb_CurPlayerProfile.GetPlayerServices().RestoreMemento(&stock);
            moves.RentThroughPopUp(b);
        }
}

// The tool taken from the HUD and dropped on the building, as the player clicks it; the level
// checks the order as for a click and drops the tool.
void useTool(cGame* game, int tool, cBuilding* b)
{
    game->SelectTool(tool);
    game->OnLeftClick(b);
}

// What a player does for the tenants who live here, by the tools' own paths: every wish for an
// upgrade answered, every broken building repaired, every fallen tree cleared. Each sends a crew
// whose men walk to the building and work there; without them the trees jam the roads and the
// quarter falls still once the tenants have moved in.
void serveQuarter(cGame* game)
{
    for (cBuilding* b : game->mMap->mBuildings) {
        if (b && b->mIsClientAsking)
            useTool(game, sCursorDrag::DRAG_UPGRADE, b);
        if (b && b->mIsBroken)
            useTool(game, sCursorDrag::DRAG_REPAIR, b);
    }
    for (int i = 0; i < ROAD_OBSTACLES_MAX; ++i)
        if (game->mMap->mRoad->GetObstacleSlot(i).mIsActive && game->mMap->IsObstacleFree(i)) {
            game->SelectTool(sCursorDrag::DRAG_DEMOLISH);
            game->OrderObstacleRemoval(i);
        }
    moneyAtCap(game);
}

int buildingsOnMap(const cGame* game)
{
    int n = 0;
    for (const cBuilding* b : game->mMap->mBuildings)
        n += b && b->mType != BUILDING_NONE;
    return n;
}

int carsOnMap(const cGame* game) { return static_cast<int>(game->mMap->mObjects.mCars.size()); }
int menOnMap(const cGame* game) { return static_cast<int>(game->mMap->mObjects.mWalkingMen.size()); }

// The busy start, the same every time (one seed): the level from its loading stages to two
// minutes after the orders. The goals can never all be met and the level timer is far from its
// end, so the level never ends inside a run.
cGame* busyLevel()
{
    static sLoadedGame loaded;
    CloseAllMenus();
    uiFlushDeleted();
    // The particle layers outlive a level: the last run's sparkles would draw this run's chances.
    getLayerParticles(0).Clear();
    getLayerParticles(1).Clear();
    for (int flag : {DF_building_InstantBuild, DF_main_CarsInfinity, DF_main_NoResources, DF_map_ShowAllPlaces,
                     DF_map_NoGarbage, DF_main_AlwaysAutorent})
        gb_DebugFlags[flag] = 1;
    cGame* game = gameQuickStartCreate(kLevel, kMission);
    rndSetSeed(1);
    if (!gameQuickStartLoad(game))
        return nullptr;
    // Nobody here answers the tenants' wishes: they stay, as for a player who serves them all,
    // instead of leaving inside the first minute.
    cClient::SetNoLeave(true);
    moneyAtCap(game);
    const std::unique_ptr<sPlayerServicesMemento> stock = gb_CurPlayerProfile.GetPlayerServices().CreateMemento();
    orderHouses(game);
    game->mTargets->SetBuildingGoal(1, 1000);
    for (int done = 0; done < kWarmUpSteps; done += kServeSteps) {
        step(kServeSteps);
        rentWaiting(game, *stock);
        serveQuarter(game);
    }
    game->mLevelTimer.mElapsed = 0;
    game->mLevelTimer.mPeriod = 60 * 60 * 1000;
    return game;
}

bool refuseSmallLevel(benchmark::State& state, const cGame* game)
{
    if (!game) {
        state.SkipWithError("the level did not load");
        return true;
    }
    const int buildings = buildingsOnMap(game), cars = carsOnMap(game);
    if (buildings < kMinBuildings || cars < kMinCars) {
        char why[128];
        std::snprintf(why, sizeof why, "not busy: %d buildings (%d wanted), %d cars (%d wanted)", buildings,
                      kMinBuildings, cars, kMinCars);
        state.SkipWithError(why);
        return true;
    }
    return false;
}

void BM_LevelSimulation(benchmark::State& state)
{
    double wall = 0.0;
    int menPeak = 0;
    cGame* game = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        game = busyLevel();
        if (refuseSmallLevel(state, game))
            break;
        state.ResumeTiming();
        // Only the level's updates are timed, never the player's round between them.
        for (int done = 0; done < kRunSteps; done += kServeSteps) {
            const auto start = std::chrono::steady_clock::now();
            step(kServeSteps);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            state.PauseTiming();
            serveQuarter(game);
            menPeak = std::max(menPeak, menOnMap(game));
            state.ResumeTiming();
        }
    }
    if (!game || state.iterations() == 0 || wall <= 0.0)
        return;
    const double rate = kRunSteps * kStepMs / 1000.0 * static_cast<double>(state.iterations()) / wall;
    state.counters["sim_s_per_s"] = rate;
    state.counters["buildings"] = buildingsOnMap(game);
    state.counters["cars"] = carsOnMap(game);
    state.counters["men"] = menOnMap(game);
    state.counters["men_peak"] = menPeak;
    std::printf("BM_LevelSimulation: %.0f simulated seconds per second (goal: %.0f or more)%s\n", rate,
                kSimulationGoal, game->mLevelState == LEVEL_STATE_PLAYING ? "" : " [the level ended]");
}
BENCHMARK(BM_LevelSimulation)->Unit(benchmark::kMillisecond)->Iterations(3);

// The camera over the part of the map where most buildings stand.
void cameraOverBusiestPart(cGame* game)
{
    cMap* map = game->mMap;
    const sView view = map->GetView();
    sPoint best{view.mCameraX, view.mCameraY};
    int bestCount = -1;
    for (const cBuilding* centre : map->mBuildings) {
        if (!centre || centre->mType == BUILDING_NONE)
            continue;
        const sPoint c = map->GetBuildingScreenPos(centre);
        int count = 0;
        for (const cBuilding* b : map->mBuildings) {
            if (!b || b->mType == BUILDING_NONE)
                continue;
            const sPoint p = map->GetBuildingScreenPos(b);
            count += std::abs(p.x - c.x) < view.mW / 2 && std::abs(p.y - c.y) < view.mH / 2;
        }
        if (count > bestCount) {
            bestCount = count;
            best = {view.mCameraX + c.x - view.mX - view.mW / 2, view.mCameraY + c.y - view.mY - view.mH / 2};
        }
    }
    map->SetCamera(best);
}

void BM_BusyFrameDraw(benchmark::State& state)
{
    cGame* game = busyLevel();
    if (refuseSmallLevel(state, game))
        return;
    cameraOverBusiestPart(game);
    step(1);
    double wallMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        gb_RootWnd->Draw();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double ms = state.iterations() > 0 ? wallMs / static_cast<double>(state.iterations()) : 0.0;
    state.counters["buildings"] = buildingsOnMap(game);
    state.counters["cars"] = carsOnMap(game);
    state.counters["men"] = menOnMap(game);
    std::printf("BM_BusyFrameDraw: %.3f ms per frame (goal: under %.1f ms)\n", ms, kDrawGoalMs);
}
BENCHMARK(BM_BusyFrameDraw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
