/*
 * Keeps the player slots in memory and in the shared section of profile.ini, and runs the create,
 * select and remove flows on them. A player is identified by the 8-bit id of the name, compared
 * without case; the id also names the player's own section, where the display name is read from.
 * AddPlayer and DeletePlayer change memory alone, while the flows also bring the given profile
 * into line and then call Save. Used slots sit at the front without gaps, which DeletePlayer
 * relies on when it shifts and clears.
 */
#include "player/playerlist.h"

#include <string>

#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/core/profile.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"

namespace {

const char kPlayer[] = "player";

bool isControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string slotKey(int index) { return "player" + std::to_string(index); }

bool sameId(const char* a, const char* b) { return cmpNoCase(a, b) == 0; }

} // namespace

bool isPlayerNameValid(const char16_t* name)
{
    if (!name)
        return false;
    const int n = u16len(name);
    if (n == 0 || n >= PLAYER_ID_MAX || name[0] == u' ' || name[n - 1] == u' ')
        return false;
    for (int i = 0; i < n; ++i) {
        const char16_t c = name[i];
        // Units above 0xFF would let different names share an id: U+0141 has the low byte 0x41,
        // the same as "A". Brackets and the equals sign are INI syntax.
        if (isControl(c) || c > 0xFF || c == u'[' || c == u']' || c == u'=')
            return false;
    }
    return !sameId(playerIdOf(name).c_str(), PROFILE_SECTION_GAME);
}

bool cleanPlayerName(const char16_t* typed, char16_t (&out)[PLAYER_NAME_MAX])
{
    out[0] = u'\0';
    if (!typed)
        return false;
    std::u16string name(typed);
    const size_t first = name.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return false;
    // For "  Bob " first is 2 and the last non-blank is at 4, so 3 units remain.
    name = name.substr(first, name.find_last_not_of(u' ') - first + 1);
    if (name.size() >= static_cast<size_t>(PLAYER_NAME_MAX))
        return false;
    u16cpy(out, name.c_str());
    if (isPlayerNameValid(out))
        return true;
    out[0] = u'\0';
    return false;
}

cPlayerList::cPlayerList(cProfileStore* store) : mStore(store) {}

cProfileStore& cPlayerList::Store() const { return mStore ? *mStore : profileStore(); }

void cPlayerList::Clear()
{
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        mNames[i][0] = u'\0';
        mIds[i][0] = '\0';
    }
    mCount = 0;
}

void cPlayerList::Load()
{
    Clear();
    // Selecting each player's section writes its name: one save for all of them.
    cProfileBatch batch(Store());
    if (!Store().Select(PROFILE_SECTION_GAME))
        return;
    Store().GetInt(kPlayer, "curPlayer", mCurPlayer, 0, PLAYERS_MAX - 1, -1);
    // All ids are read before the next loop, because selecting a player's section there moves the
    // store away from the shared one.
    for (int i = 0; i < PLAYERS_MAX; ++i)
        Store().GetString(kPlayer, slotKey(i).c_str(), mIds[i], PLAYER_ID_MAX);
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        if (!mIds[i][0])
            continue;
        char name[PLAYER_ID_MAX] = {};
        // An id that cannot name a section keeps its slot, under the id itself.
        if (Store().Select(mIds[i]))
            Store().GetString("main", "name", name, sizeof name);
        else
            strCopyN(name, mIds[i]);
        u16fromstr(name, mNames[i]);
        ++mCount;
        // Kept all the same: dropping it would drop the player's progress.
        if (!isPlayerNameValid(mNames[i]))
            logPrintf("player name \"%s\" is not one a new player could take\n", mIds[i]);
    }
}

void cPlayerList::Save()
{
    cProfileBatch batch(Store());
    if (!Store().Select(PROFILE_SECTION_GAME))
        return;
    Store().SetInt(kPlayer, "curPlayer", mCurPlayer);
    // Free slots are written as empty strings too, which wipes the key of a player who was removed
    // or moved down.
    for (int i = 0; i < PLAYERS_MAX; ++i)
        Store().SetString(kPlayer, slotKey(i).c_str(), mIds[i]);
}

// Does not look for duplicates; CreatePlayer calls FindPlayer first.
int cPlayerList::AddPlayer(const char16_t* name)
{
    if (!isPlayerNameValid(name)) {
        logPrintf("player name \"%s\" refused\n", playerIdOf(name).c_str());
        return -1;
    }
    for (int i = 0; i < PLAYERS_MAX; ++i) {
        if (mIds[i][0])
            continue;
        u16cpy(mNames[i], name);
        strCopyN(mIds[i], playerIdOf(name).c_str());
        ++mCount;
        return i;
    }
    ASSERT(!"CAN'T ADD PLAYER!");
    return -1;
}

int cPlayerList::FindPlayer(const char16_t* name) const
{
    const std::string id = playerIdOf(name);
    // An empty id marks a free slot, never a player.
    if (id.empty())
        return -1;
    for (int i = 0; i < PLAYERS_MAX; ++i)
        if (mIds[i][0] && sameId(mIds[i], id.c_str()))
            return i;
    return -1;
}

int cPlayerList::DeletePlayer(const char16_t* name)
{
    const int slot = FindPlayer(name);
    if (slot < 0) {
        ASSERT(!"CAN'T DELETE PLAYER!");
        return -1;
    }
    // With 4 players and slot 1 removed, slots 2 and 3 move to 1 and 2 and last ends at 3, the
    // slot to clear. For the last player the loop does not run and last stays at slot.
    int last = slot;
    for (int i = slot; i + 1 < mCount && i + 1 < PLAYERS_MAX; ++i) {
        u16cpy(mNames[i], mNames[i + 1]);
        strCopyN(mIds[i], mIds[i + 1]);
        last = i + 1;
    }
    mNames[last][0] = u'\0';
    mIds[last][0] = '\0';
    --mCount;
    return slot;
}

const char16_t* cPlayerList::GetPlayerName(int index) const
{
    if (!CHECK_TEXT(index >= 0 && index < PLAYERS_MAX, "index < PLAYERS_MAX"))
        index = 0;
    return mNames[index];
}

const char* cPlayerList::GetPlayerId(int index) const
{
    if (!CHECK_TEXT(index >= 0 && index < PLAYERS_MAX, "index < PLAYERS_MAX"))
        index = 0;
    return mIds[index];
}

int cPlayerList::CreatePlayer(cPlayerProfile& profile, const char16_t* typed)
{
    char16_t name[PLAYER_NAME_MAX];
    if (!cleanPlayerName(typed, name))
        return -1;
    // Typing an existing name in another letter case finds that player's slot instead of adding a
    // second one.
    int slot = FindPlayer(name);
    if (slot < 0)
        slot = AddPlayer(name);
    mCurPlayer = slot;
    if (slot >= 0) {
        // The stored spelling names the section; the profile in memory becomes that player's,
        // so a save before the next load cannot write another player's progress under it.
        profile.setPlayerName(mNames[slot]);
        profile.Load();
    }
    Save();
    return slot;
}

// The index should be that of a used slot: an empty one passes the range check, and Load then
// reports the empty name.
bool cPlayerList::SelectPlayer(cPlayerProfile& profile, int index)
{
    if (!CHECK_TEXT(index >= 0 && index < PLAYERS_MAX, "index < PLAYERS_MAX"))
        return false;
    mCurPlayer = index;
    profile.setPlayerName(mNames[index]);
    profile.Load();
    Save();
    return true;
}

int cPlayerList::RemovePlayer(cPlayerProfile& profile, const char16_t* name)
{
    // Taken before DeletePlayer shifts the slots, since name may point into mNames, as the result
    // of GetPlayerName does.
    const std::string id = playerIdOf(name);
    cProfileBatch batch(Store());
    // A stored name that spells the shared section (the list, the window, the high scores) only
    // loses its slot.
    if (Store().Exists(id.c_str()) && !sameId(id.c_str(), PROFILE_SECTION_GAME))
        Store().Delete(id.c_str());
    const int slot = DeletePlayer(name);
    if (!id.empty() && sameId(playerIdOf(profile.GetPlayerName()).c_str(), id.c_str())) {
        profile.Reset();
        profile.setPlayerName(u"");
    }
    // The slots may have shifted, so the old index no longer fits. Slot 0's profile is not loaded
    // here; that takes SelectPlayer.
    if (slot >= 0)
        mCurPlayer = mCount > 0 ? 0 : -1;
    Save();
    return slot;
}

// Built on first use, so code running during static initialization can call this, when
// gb_PlayerList may not be bound yet.
cPlayerList& playerList()
{
    static cPlayerList list;
    return list;
}

cPlayerList& gb_PlayerList = playerList();
