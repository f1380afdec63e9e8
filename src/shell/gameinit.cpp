/*
 * Brings the program up, picks one of three starts and takes everything down again. gameStartUp
 * sets up video, sound, parameters and the root window, then chooses the map view, the quick start
 * or the normal start. The first two fall back to the first screen when they cannot go on. Since
 * they run the loading stages themselves, they give the first screen an empty loader before it can
 * appear after that. A non-null gb_RootWnd marks the program as running for gameShutDown.
 */
#include "shell/gameinit.h"

#include "buildings/buildfactory.h"
#include "buildings/staticfurniturepool.h"
#include "tables/balance.h"
#include "player/debugflags.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/gfx/display.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/snd/sndscript.h"
#include "engine/sys/icon.h"
#include "engine/sys/startup_args.h"
#include "engine/sys/winstate.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uiwnd.h"
#include "framework/animationmanager.h"
#include "map/mapbuilder.h"
#include "map/mapview.h"
#include "map/particles.h"
#include "shell/gamecrash.h"
#include "shell/gamecursor.h"
#include "shell/gamefonts.h"
#include "shell/gameframe.h"
#include "shell/gameload.h"
#include "shell/gameoverlays.h"
#include "player/highscores.h"
#include "gui/widgets/screenroot.h"
#include "gui/menus/firstscreen.h"
#include "gui/menus/logo.h"
#include "gui/menus/zenimenu.h"
#include "player/playerlist.h"
#include "player/playerprofile.h"
#include "framework/types.h"
#include "engine/core/report.h"
#include "gui/hud/goals.h"
#include "level/game.h"

namespace {

constexpr const char* kSoundScript = "data/snd/sounds.ini";

void initVideo()
{
    grInit(1024, 768, 32, sysIsFullScreen(), nullptr);
    sysSetIcon(SYS_ICON_FILE, SYS_ICON_BIG);
}

void initSound()
{
    sndInit(nullptr);
    sndLoadScript(kSoundScript);
}

void initParams()
{
    gb_GameParams = new cGameParams;
    gb_GameParams->mCount = GAME_PARAMS_COUNT;
    loadGameParams(gb_GameParams);
    initFrameworkGlobals();
}

void firstStart()
{
    if (!profileSelect(PROFILE_SECTION_GAME))
        return;
    int firstStart = 1;
    profileGetInt("main", "isFirstStart", firstStart, -1, 2, 1);
    // A stored 0 means the default scores were already written; running on would write them again
    // over the player's results.
    if (firstStart == 0)
        return;
    writeDefaultScores();
    // Selected again so that the flag lands in the game's section, whatever writeDefaultScores
    // selected.
    profileSelect(PROFILE_SECTION_GAME);
    profileSetInt("main", "isFirstStart", 0);
}

// The splash chain: the logos, then the first screen with the loading stages, then the main menu.
void showFirstScreen()
{
    ShowMenu(CreateLogo(0));
}

} // namespace

void gameNormalStart()
{
    CreateGameCursor();
    gb_CurPlayerProfile.Reset();
    showFirstScreen();
}

// A level outside 0..8 or a mission outside 0..2 is reported and makes the normal start: the
// tables have no row for it.
static bool isQuickStartLevel(int level, int mission)
{
    // The single & evaluates both checks, so a bad level and a bad mission are each reported; &&
    // would stop at the first.
    const bool ok = CHECK_TEXT(level >= 0 && level < LEVEL_MAX, "level < LEVEL_MAX") &
                    CHECK_TEXT(mission >= 0 && mission < MISSION_MAX, "mission < MISSION_MAX");
    if (!ok)
        logPrintf("Quick start: no level %d mission %d: normal start.\n", level, mission);
    return ok;
}

void gameQuickStart()
{
    const int index = gb_PlayerList.GetCurPlayer();
    if (index < 0 || index >= PLAYERS_MAX) {
        logPrintf("Quick start without a current player (%d): normal start.\n", index);
        gameNormalStart();
        return;
    }
    const int level = iniGetInt(GAME_INI, "test", "level");
    const int mission = iniGetInt(GAME_INI, "test", "mission");
    if (!isQuickStartLevel(level, mission)) {
        gameNormalStart();
        return;
    }
    CreateGameCursor();
    gb_CurPlayerProfile.setPlayerName(gb_PlayerList.GetPlayerName(index));
    gb_CurPlayerProfile.Load();
    // This start bypasses the first screen, which normally runs the loading stages, so they run
    // here before a game is created.
    gameLoadAllStages();
    cGame* game = gameQuickStartCreate(level, mission);
    if (!gameQuickStartLoad(game)) {
        // The data is loaded: the first screen must not load it a second time.
        setFirstScreenLoader([](int) {});
        gameNormalStart();
    }
}

cGame* gameQuickStartCreate(int level, int mission)
{
    // The targets depend on the profile's mode, so the profile must be loaded before this call.
    // The same targets object then goes to both the goals window and the game.
    cMapTargets* targets = cGame::CreateTargets(level, mission, gb_CurPlayerProfile.GetMode());
    cGame* game = CreateGame(level, mission, targets, CreateGoalsWnd(targets, level, mission));
    gb_RootWnd->AddChild(game);
    gb_CurPlayerProfile.SetCurrentLevel(level);
    gb_CurPlayerProfile.SetMission(level, mission);
    return game;
}

bool gameQuickStartLoad(cGame* game)
{
    // All stages run in one go, and failure is asked about only after the last, so a failed stage
    // does not stop the later ones.
    for (int stage = 0; stage < GAME_LOADING_STAGE_MAX; ++stage)
        game->LoadStage(stage);
    if (game->IsLoadFailed()) {
        // The game has been handed to CloseMenu when this returns false, so the caller must not
        // use the pointer again.
        CloseMenu(game);
        return false;
    }
    game->StartLevel();
    logPrintf("Quick start: level %d mission %d started\n", game->GetLevel(), game->GetMission());
    return true;
}

void gameMapViewStart(const char* level, bool casual)
{
    CreateGameCursor();
    gb_CurPlayerProfile.Reset();
    gameLoadAllStages();
    // The first screen of the normal start would load every stage a second time.
    setFirstScreenLoader([](int) {});
    auto* view = new UIMapView;
    ShowMenu(view);
    // A failed open goes to the first screen at once; a successful one leaves that to the close
    // callback.
    if (!view->Open(level, casual, MAPS_FILE)) {
        showFirstScreen();
        return;
    }
    view->SetOnClose([] { showFirstScreen(); });
}

void gameStartUp()
{
    initVideo();
    initSound();
    // Must come before the crash dumper is armed, because gameInstallCrashDumper passes the
    // version text on.
    loadGameVersionText();
    gameInstallCrashDumper();
    loadGameFonts();
    initParams();
    // A fresh stepper starts with a balance of 0, so no time is carried over from an earlier run.
    gameFrameStepper() = cFrameStepper{};
    // The root must exist before any start is chosen, since gameQuickStartCreate adds the game to
    // it; likewise the debug flags are read before DF_main_InstantLoad is tested.
    gb_RootWnd = new UIWnd;
    ReloadDebugFlags();
    gb_PlayerList.Load();
    firstStart();
    // The map view argument takes precedence over the instant-load flag.
    if (!sysGetArgs().mMapView.empty())
        gameMapViewStart(sysGetArgs().mMapView.c_str(), sysGetArgs().mCasual);
    else if (GetDebugFlag(DF_main_InstantLoad))
        gameQuickStart();
    else
        gameNormalStart();
}

void gameShutDown()
{
    if (!gb_RootWnd)
        return;
    UIWnd* root = gb_RootWnd;
    // Cleared before the deletion, so code that runs while the widgets go away finds no root, and
    // a second shutdown returns at once.
    gb_RootWnd = nullptr;
    uiDeleteWidget(root);
    // Flushing here destroys the queued widgets while the pools, animations and fonts they may use
    // still exist.
    uiFlushDeleted();
    UIZeniMenu::FreeClouds();
    clearStaticFurniturePool();
    clearPrototypes();
    clearFurniturePrototypes();
    freeAnimations();
    releaseFxSprites();
    gb_PlayerList.Save();
    gb_CurPlayerProfile.Save();
    musStop();
    releaseGameFonts();
    FreeDebugFlags();
    delete gb_GameParams;
    gb_GameParams = nullptr;
    DestroyGameCursor();
    gameUninstallCrashDumper();
    iniFreeAll();
    sndFreeScript(kSoundScript);
    sndDone();
    // Graphics closes last, after the effect sprites, fonts and cursor images have been released.
    grDone();
}
