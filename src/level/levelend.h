#pragma once
// The arithmetic of a mission's end: the time limit that grows after losses, the statistics
// figures with the totals carried from the mission before, and what the profile keeps of them.

class cPlayerProfile;

constexpr int LEVEL_TIME_LEFT_MIN = 1000; // a mission won in its last second still counts one

// t + t x losses x factorPercent / 100, rounded to the nearest and kept within an int.
int levelTimeAfterLosses(int time, int losses, int factorPercent);
// The mission's time limit: its table time lengthened by [time] timeIncreaseOnLooseFactor per
// loss the profile counts for it.
int GetLevelTime(cPlayerProfile& profile, int level, int mission);

// The mission before (level, mission); false for level 0 mission 0.
bool previousMission(int level, int mission, int& prevLevel, int& prevMission);
// The mission after a won (level, mission); false after the last mission of the last level.
bool nextMission(int level, int mission, int& nextLevel, int& nextMission);

struct sLevelEndInput {
    int mLevel = 0;
    int mMission = 0;
    int mMode = 0;
    int mLevelTime = 0; // ms
    int mElapsed = 0;   // ms
    int mMoney = 0;
    int mBuildings = 0; // built in this level
    float mMoneyForBonusTime = 0.0f; // money per ms left
};

struct sLevelEndFigures {
    int mTimeLeft = 0;  // ms, at least LEVEL_TIME_LEFT_MIN
    int mBonus = 0;
    int mPrevMoney = 0;
    int mPrevBuildings = 0;
    float mTimeShare = 0.0f; // time left / level time
    int mMoneyTotal = 0;
    int mBuildingsTotal = 0;
};

// The previous mission's totals come from the profile; none without one.
sLevelEndFigures levelEndFigures(const sLevelEndInput& in, cPlayerProfile* profile);
// The same with [market] moneyForBonusTime.
sLevelEndFigures levelEndFigures(int level, int mission, int mode, int levelTime, int elapsed,
                                 int money, int buildings, cPlayerProfile* profile);

// Stores the mission's totals and its loss counts in one save of the profile: a win clears this
// mission's count and the next one's, a loss adds one.
void storeLevelEnd(cPlayerProfile& profile, int level, int mission, bool isWin,
                   const sLevelEndFigures& figures);
