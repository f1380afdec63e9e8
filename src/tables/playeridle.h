#pragma once
// The player idle table: per map event kind, whether the event counts as the player doing
// something (data/playerIdle.csv, columns EVENT and IS_RESET_TIMER).

#include "framework/array.h"
#include "framework/csvparser.h"
#include "framework/mapevents.h"

using tIdleResetFlags = cArray<bool, MAP_EVENT_MAX>;

// One flag per map event kind; all false when the program starts.
extern tIdleResetFlags gIdleResetFlags;

// Applies the cells of a row in column order: EVENT picks the kind, IS_RESET_TIMER sets or clears
// its flag, so a row without EVENT changes the kind of the row before it.
class cPlayerIdleParser : public cCSVBuilder {
public:
    explicit cPlayerIdleParser(tIdleResetFlags& flags = gIdleResetFlags) : mFlags(flags) {}

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    int mEvent = 0;

private:
    tIdleResetFlags& mFlags;
};

constexpr const char* PLAYER_IDLE_FILE = "data/playerIdle.csv";

// Reads data/playerIdle.csv into gIdleResetFlags; kinds the file does not name keep their flags.
void loadPlayerIdle();
// The flag of a kind; a kind outside 0..45 is reported and kind 0's flag is used.
bool isIdleResetEvent(int kind);
