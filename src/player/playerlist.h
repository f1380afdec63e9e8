#pragma once
// The six player slots: display names, their 8-bit ids (also the players' profile.ini sections)
// and the current slot, kept in profile.ini section "game.ini". Used slots come first.

#include <string>

#include "player/playerprofile.h"

class cProfileStore;

// A name a new player may take: no blank at either end, not empty, not the shared section
// "game.ini" in any letter case, and no '[', ']', '=', control character or unit above 0xFF
// (the id keeps only low bytes).
bool isPlayerNameValid(const char16_t* name);
// A typed name with its blanks trimmed, when valid and at most PLAYER_NAME_MAX - 1 units.
bool cleanPlayerName(const char16_t* typed, char16_t (&out)[PLAYER_NAME_MAX]);

class cPlayerList {
public:
    // The store is the program's when null.
    explicit cPlayerList(cProfileStore* store = nullptr);

    void Load();
    void Save();
    // The first free slot, or -1 for a full list (reported) or an invalid name (logged).
    int AddPlayer(const char16_t* name);
    // Removes the slot whose id matches; the later slots move down. -1 when absent (reported).
    int DeletePlayer(const char16_t* name);
    // The slot whose id equals the name's low bytes ignoring ASCII case, else -1.
    int FindPlayer(const char16_t* name) const;
    const char16_t* GetPlayerName(int index) const;
    const char* GetPlayerId(int index) const;
    int GetPlayersMax() const { return PLAYERS_MAX; }
    int GetCount() const { return mCount; }
    int GetCurPlayer() const { return mCurPlayer; }
    void SetCurPlayer(int index) { mCurPlayer = index; }
    void Clear();

    // The menus' flows; each saves the list at once, so profile.ini never names a player the
    // list lacks or lists one whose section is gone.
    // New-player dialog: the slot of the typed name (found or added) becomes current and its
    // profile is loaded; -1 for an invalid name (nothing changes) or a full list (no current).
    int CreatePlayer(cPlayerProfile& profile, const char16_t* typed);
    // Player menu: the slot becomes current and its profile is loaded.
    bool SelectPlayer(cPlayerProfile& profile, int index);
    // Player menu: the player's section and slot go; slot 0 becomes current (none when empty).
    // A profile in memory under that name is reset and loses its name, so no later save can
    // bring the player back.
    int RemovePlayer(cPlayerProfile& profile, const char16_t* name);

private:
    cProfileStore& Store() const;

    cProfileStore* mStore;
    int mCurPlayer = -1;
    int mCount = 0;
    char16_t mNames[PLAYERS_MAX][PLAYER_ID_MAX] = {};
    char mIds[PLAYERS_MAX][PLAYER_ID_MAX] = {};
};

// The program's list.
cPlayerList& playerList();
extern cPlayerList& gb_PlayerList;
