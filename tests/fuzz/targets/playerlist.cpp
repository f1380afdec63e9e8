// The profile as the player list reads it: the input as profile.ini under a fresh per-user folder,
// the list loaded, each player selected (its progress, tips and purchases read), then a player
// added and one removed (both save the file), and the list read again from what was written.

#include <string>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "player/playerlist.h"
#include "player/playerprofile.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

void readPlayer(cPlayerProfile& profile)
{
    profile.LoadTips();
    // Every get scans the file: the edges and one inside stand for the rest.
    for (int level : {-1, 0, 4, LEVEL_MAX - 1, LEVEL_MAX}) {
        profile.GetMission(level);
        for (int mission : {0, MISSION_MAX - 1, MISSION_MAX}) {
            profile.GetNumOfLose(level, mission);
            profile.GetBuildingsTotal(level, mission);
            profile.GetMoneyTotal(profile.GetMode(), level, mission);
        }
    }
    profile.LoadLevelPurchases(0, 0);
    profile.GetLevelMax(0);
    profile.GetLevelMax(1);
    profile.IsCasualModeOpen();
}

void exercise(cProfileStore& store)
{
    cPlayerList list(&store);
    list.Load();
    cPlayerProfile profile(&store);
    for (int i = 0; i < list.GetCount(); ++i) {
        list.GetPlayerId(i);
        if (list.SelectPlayer(profile, i))
            readPlayer(profile);
    }
    list.CreatePlayer(profile, u"Fuzz Player");
    if (list.GetCount() > 1) {
        const std::u16string first = list.GetPlayerName(0);
        list.RemovePlayer(profile, first.c_str());
    }
    cPlayerList again(&store);
    again.Load();
}

} // namespace

int fuzzOne_playerlist(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > 65536)
        return 0;
    fuzzWrite("game.ini", std::string("[main]\r\nname=Quarter Fuzz\r\n"));
    cIniCache cache;
    cProfileStore store(&cache);
    store.InitPath("game.ini");
    fuzzWrite(store.File().substr(fuzzRoot().size() + 1), data, size);
    exercise(store);
    cache.FreeAll();
    return 0;
}

void fuzzSeeds_playerlist(cSeedWriter& seeds)
{
    // A profile as the game writes it: two players with some progress.
    {
        cFuzzRun run;
        fuzzWrite("game.ini", std::string("[main]\r\nname=Quarter Fuzz\r\n"));
        cIniCache cache;
        cProfileStore store(&cache);
        store.InitPath("game.ini");
        fuzzWrite(store.File().substr(fuzzRoot().size() + 1), std::string());
        cPlayerList list(&store);
        list.Load();
        cPlayerProfile profile(&store);
        list.CreatePlayer(profile, u"Anna");
        profile.SetMission(0, 2);
        profile.SetNumOfLose(0, 1, 3);
        profile.SetTip(2, true);
        profile.SaveTips();
        profile.Save();
        list.CreatePlayer(profile, u"Bo");
        profile.SetMode(1);
        profile.SetMoneyTotal(1, 0, 12345);
        profile.Save();
        cache.FreeAll();
        char* bytes = nullptr;
        const int n = fileLoad(store.File().c_str(), &bytes);
        if (bytes)
            seeds.Add("written.ini", std::string(bytes, static_cast<size_t>(n)));
        memFree(bytes);
    }
    seeds.Add("bracket_after_header.ini", "[game.ini]\r\nplayer0=Anna\r\ncur=0\r\n[Anna][x]\r\nmode=0\r\n");
    seeds.Add("unclosed_header.ini", "[game.ini]\r\nplayer0=Anna\r\nplayer1=Bo\r\n[Bo\r\n[Anna]\r\nmission_0=2\r\n");
}
