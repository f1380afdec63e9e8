#pragma once
// The scripted driver of a played level: the build tree's data loaded once per process, a fresh
// profile folder with a new player, the level started through the quick start's sequence with a
// fixed seed, and 25 ms updates with a draw every 40 of them. Input goes to the level window as
// the root would pass it; every report fails the test unless the test takes it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "buildings/clientsset.h"
#include "buildings/owner.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "engine/core/random.h"
#include "engine/gfx/display.h"
#include "engine/platform/plat.h"
#include "engine/snd/snd.h"
#include "engine/sys/typedring.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "framework/animationmanager.h"
#include "framework/events.h"
#include "gui/hud/hud.h"
#include "framework/interfaceevents.h"
#include "framework/mapevents.h"
#include "level/buildingpopup.h"
#include "gui/widgets/screenroot.h"
#include "level/game.h"
#include "level/levelsounds.h"
#include "map/map.h"
#include "map/mapbuilder.h"
#include "map/mapsmanager.h"
#include "shell/gamefonts.h"
#include "player/debugflags.h"
#include "player/playerlist.h"
#include "player/playerprofile.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "shell/gameinit.h"
#include "shell/gameload.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"
#include "tables/balance.h"

constexpr int LEVEL_STEP_MS = 25;
constexpr int LEVEL_DRAW_EVERY = 40;

// Frees the program-wide data once, when the whole test program ends.
class cLevelDataEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        clearPrototypes();
        if (mOwnsFonts)
            releaseGameFonts();
        freeAnimations();
        sndDone();
        iniFreeAll();
        if (mOwnsScreen)
            grDone();
    }
    bool mOwnsScreen = false;
    bool mOwnsFonts = false;
};

class LevelHarness : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::vector<char> cwd(4096);
        OldCwd() = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        static bool loaded = false;
        if (loaded)
            return;
        loaded = true;
        auto* environment = new cLevelDataEnvironment;
        ::testing::AddGlobalTestEnvironment(environment);
        environment->mOwnsScreen = grGetScreen() == nullptr;
        if (environment->mOwnsScreen)
            grInit(1024, 768, 32, 0);
        iniFreeAll();
        // The layout integers the game's start-up reads before any level (effects ask for them).
        if (!gb_GameParams) {
            static cGameParams params;
            params.mCount = GAME_PARAMS_COUNT;
            loadGameParams(&params);
            gb_GameParams = &params;
        }
        // Another suite of this program may have loaded the tables already (they append).
        if (getBuildingCost(1) == 0)
            gameLoadAllStages();
        else
            cClient::LoadBalance();
        // The HUD's items take the start-up's fonts.
        environment->mOwnsFonts = gb_MenuSmallFont == nullptr;
        if (environment->mOwnsFonts)
            loadGameFonts();
    }
    static void TearDownTestSuite()
    {
        if (!OldCwd().empty()) {
            EXPECT_EQ(chdir(OldCwd().c_str()), 0);
        }
    }
    static std::string& OldCwd()
    {
        static std::string cwd;
        return cwd;
    }

    void SetUp() override
    {
        mRoot = makeTempDir("level");
        mXdg.emplace("XDG_DATA_HOME", (mRoot + "/xdg").c_str());
        platSetFakeClock(true);
        profileStore().InitPath();
        gb_PlayerList.Clear();
        gb_PlayerList.Load();
        ReloadDebugFlags();
        sysTypedRing().Clear();
        gb_RootWnd = new UIWnd;
        CreateGameCursor();
        // The start-up loads the fonts before any screen; the level's widgets share them.
        mOwnsFonts = gb_MenuSmallFont == nullptr;
        if (mOwnsFonts)
            loadGameFonts();
    }
    void TearDown() override
    {
        if (gb_RootWnd) {
            CloseAllMenus();
            uiFlushDeleted();
            delete gb_RootWnd;
            gb_RootWnd = nullptr;
        }
        mGame = nullptr;
        if (mOwnsFonts)
            releaseGameFonts();
        mOwnsFonts = false;
        DestroyGameCursor();
        gb_PlayerList.Clear();
        gb_PlayerList.SetCurPlayer(-1);
        FreeDebugFlags();
        platSetFakeClock(false);
        mXdg.reset();
        EXPECT_EQ(mReports.Exprs(), std::vector<std::string>{}) << "reports nobody expected";
    }

    // A new player through the real profile code, current and loaded.
    void NewPlayer(const char16_t* name = u"Tester", bool tips = false, int mode = GAME_MODE_ARCADE)
    {
        const int index = gb_PlayerList.CreatePlayer(gb_CurPlayerProfile, name);
        ASSERT_GE(index, 0);
        gb_CurPlayerProfile.SetTipsOn(tips);
        gb_CurPlayerProfile.SetMode(mode);
    }

    // The quick start's sequence, the generator seeded right after the window is made.
    bool Start(int level, int mission, uint32_t seed = 1)
    {
        mGame = gameQuickStartCreate(level, mission);
        rndSetSeed(seed);
        const bool started = gameQuickStartLoad(mGame);
        if (!started)
            mGame = nullptr;
        return started;
    }

    // n updates of 25 ms, with a draw after every 40th update of the run.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            gb_RootWnd->Update(LEVEL_STEP_MS);
            uiFlushDeleted();
            if (++mUpdates % LEVEL_DRAW_EVERY == 0)
                gb_RootWnd->Draw();
        }
    }

    // Steps until the predicate holds (checked before each step); fails past limit steps. The
    // number of steps taken.
    int RunUntil(const std::function<bool()>& done, int limit)
    {
        for (int n = 0; n <= limit; ++n) {
            if (done())
                return n;
            Step();
        }
        ADD_FAILURE() << "not reached in " << limit << " updates";
        return limit;
    }

    // The characters go into the typed ring, then one key down follows.
    void Type(const char* word, int key = 'A')
    {
        for (const char* c = word; *c; ++c)
            sysTypedChar(*c);
        mGame->OnKeyDown(key, 0);
    }
    int KeyDown(int key, int x = 0, int y = 0) { return mGame->OnKeyDown(key, uiPackPoint(x, y)); }
    int KeyUp(int key, int x = 0, int y = 0) { return mGame->OnKeyUp(key, uiPackPoint(x, y)); }
    void Click(int x, int y)
    {
        KeyDown(UI_KEY_LBUTTON, x, y);
        KeyUp(UI_KEY_LBUTTON, x, y);
    }
    // A click on a child of that name, as the child would report it.
    int Command(const char* name)
    {
        UIWnd child;
        child.SetName(name);
        return mGame->Notify(&child);
    }
    static void SetFlag(int flag, bool on) { gb_DebugFlags[flag] = on ? 1 : 0; }

    // Events offered to the loaded level as their senders offer them: a building's own events
    // through the building (the map's observers sit in it), the map's through the map, a client's
    // through the client (or the clients set for a client nobody wired), the HUD's through the
    // HUD and the player's through the player.
    void PostMapEvent(cMapEvent& event)
    {
        if (event.mBuilding)
            event.mBuilding->Notify(&event);
        else
            mGame->mMap->ISubject::Notify(&event);
    }
    void PostClientEvent(cClientEvent& event)
    {
        const bool wired = event.mClient && event.mClient->mObservers[0];
        if (wired)
            event.mClient->Notify(&event);
        else
            mGame->mClients->Notify(&event);
    }
    void PostInterfaceEvent(cInterfaceEvent& event) { mGame->mInterface->ISubject::Notify(&event); }
    void PostMarketEvent(cMarketPlayerEvent& event)
    {
        if (!event.mPlayer)
            event.mPlayer = mGame->mPlayer;
        mGame->mPlayer->Notify(&event);
    }

    // A build finished as the player's order would have it: planned with the level's next build
    // order and given its type's window and figures, its supply shared out while it waits (as
    // every update does), then finished by the building itself, which tells the level
    // MAP_EVENT_BUILDING_BUILD with the player-build flag.
    void FinishBuilding(cBuilding* building, int type)
    {
        building->PlanBuild(type, mGame->mBuildCounter++, true);
        initBuildingWnd(building, type);
        mGame->UpdateResources();
        building->FinishBuild();
    }
    // The plot's building finished and given power and water; null for no plot.
    cBuilding* FinishSupplied(cBuilding* plot, int type)
    {
        if (!plot)
            return nullptr;
        FinishBuilding(plot, type);
        plot->mHasPower = plot->mHasWater = 1;
        return plot;
    }
    // The first empty, shown plot of the ground of the type; null when the map has none.
    cBuilding* FreePlot(int type) const
    {
        for (cBuilding* b : mGame->mMap->mBuildings)
            if (b && b->mType == BUILDING_NONE && b->mState == BUILDING_STATE_GROUND && !b->mIsHidden &&
                b->mGroundType == getBuildingGroundType(type))
                return b;
        return nullptr;
    }

    // The player's moves at the level's own entry points. A screen point inside the building's
    // footprint, where the map's pick finds it.
    sPoint ScreenPointOf(const cBuilding* building) const
    {
        const sPoint* quad = building->mBuildingWnd->GetBoundQuad();
        const sView& view = mGame->mMap->GetView();
        return {(quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4 - view.mCameraX + view.mX,
                (quad[0].y + quad[1].y + quad[2].y + quad[3].y) / 4 - view.mCameraY + view.mY};
    }
    // A tool taken on the HUD: its interface event (the power and water tools carry the resource).
    void TakeTool(int id, int param = 2)
    {
        cInterfaceEvent event(id);
        event.mParam = param;
        PostInterfaceEvent(event);
    }
    // A house type dragged from the houses panel.
    void DragHouse(int type)
    {
        cInterfaceEvent event(IE_BUILDING_TOOL_START);
        event.mPayload[IE_WORD_BUILDING] = type;
        PostInterfaceEvent(event);
    }
    // The camera brought round to the building when the HUD covers it or its window lies off the
    // screen (its sounds would be silent), as a player scrolls to it.
    void ScrollToView(const cBuilding* building)
    {
        const sPoint p = ScreenPointOf(building);
        const int x = buildingScreenX(*mGame->mMap, *building);
        const bool covered = mGame->mInterface && mGame->mInterface->IsOverHud(p);
        if (!covered && x >= 0 && x <= 1024)
            return;
        const sView& view = mGame->mMap->GetView();
        mGame->mMap->SetCamera({view.mCameraX + p.x - 512, view.mCameraY + p.y - 384});
    }
    // The pointer moves over the building, the cursor with it.
    void PointAt(const cBuilding* building)
    {
        ScrollToView(building);
        const sPoint p = ScreenPointOf(building);
        SetGameCursorPos(uiPackPoint(p.x, p.y));
        mGame->OnMouseMove(0, uiPackPoint(p.x, p.y));
    }
    // The held tool or house released over the building.
    void ReleaseOver(const cBuilding* building)
    {
        PointAt(building);
        const sPoint p = ScreenPointOf(building);
        KeyUp(UI_KEY_LBUTTON, p.x, p.y);
    }
    // A click on the building's window (its buttons and signs), as the map reports it.
    void ClickBuilding(cBuilding* building)
    {
        cMapEvent event(MAP_EVENT_BUILDING_BUTTON);
        event.mBuilding = building;
        event.mArg = 1;
        PostMapEvent(event);
    }
    int State() const { return mGame->mLevelState; }
    int Money() const { return mGame->GetMoney(); }
    const cTimer& LevelTimer() const { return mGame->mLevelTimer; }
    const sOrderSlot& OrderSlot(int index) const { return mGame->mOrders.GetSlot(index); }

    std::string mRoot;
    std::optional<cScopedEnv> mXdg;
    cReportCapture mReports;
    cGame* mGame = nullptr;
    int mUpdates = 0;
    bool mOwnsFonts = false;
};
