// Level-end figures.

#include "level/levelend.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "framework/types.h"
#include "map/mapsmanager.h"
#include "player/playerprofile.h"
#include "tables/balance.h"

namespace {

// Stops at the ends of the int range instead of wrapping: 3000000000 becomes 2147483647.
int clampToInt(int64_t n)
{
    return int(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

// Clamps before rounding, because llround has no defined result for a value too large for its
// type. Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundToInt(double x)
{
    return clampToInt(std::llround(std::clamp(x, double(INT_MIN), double(INT_MAX))));
}

} // namespace

int levelTimeAfterLosses(int time, int losses, int factorPercent)
{
    // The product passes 32 bits long before the result does.
    const int64_t extra = int64_t(time) * losses * factorPercent;
    // Integer division cuts toward zero, so half the divisor is added first and negative values
    // are mirrored: 250 gives 3, -250 gives -3. A time of 100000 with 2 losses at 15 percent has
    // 3000000 here, so 30000 is added.
    const int64_t rounded = extra >= 0 ? (extra + 50) / 100 : -((-extra + 50) / 100);
    return clampToInt(int64_t(time) + rounded);
}

int GetLevelTime(cPlayerProfile& profile, int level, int mission)
{
    return levelTimeAfterLosses(getMissionTime(unsigned(level), unsigned(mission)),
                                profile.GetNumOfLose(level, mission),
                                GetBalanceInt("time", "timeIncreaseOnLooseFactor"));
}

bool previousMission(int level, int mission, int& prevLevel, int& prevMission)
{
    // Steps back over a level border: level 2 mission 0 gives level 1 mission MISSION_MAX - 1. On
    // false the outputs are left as they were.
    if (mission > 0) {
        prevLevel = level;
        prevMission = mission - 1;
        return true;
    }
    if (level <= 0)
        return false;
    prevLevel = level - 1;
    prevMission = MISSION_MAX - 1;
    return true;
}

bool nextMission(int level, int mission, int& nextLevel, int& nextMission)
{
    // Steps forward the same way: the last mission of level 1 gives level 2 mission 0. On false
    // the outputs stay untouched.
    if (mission < MISSION_MAX - 1) {
        nextLevel = level;
        nextMission = mission + 1;
        return true;
    }
    if (level >= LEVEL_MAX - 1)
        return false;
    nextLevel = level + 1;
    nextMission = 0;
    return true;
}

sLevelEndFigures levelEndFigures(const sLevelEndInput& in, cPlayerProfile* profile)
{
    sLevelEndFigures f;
    // With a limit of 60000 and 59700 elapsed, 300 are left and raised to 1000. The bonus and the
    // share below use the raised value.
    f.mTimeLeft = std::max(clampToInt(int64_t(in.mLevelTime) - in.mElapsed), LEVEL_TIME_LEFT_MIN);
    f.mBonus = roundToInt(double(f.mTimeLeft) * in.mMoneyForBonusTime);
    int level = 0, mission = 0;
    // Without a profile or an earlier mission the carried figures keep their 0.
    if (profile && previousMission(in.mLevel, in.mMission, level, mission)) {
        f.mPrevMoney = profile->GetMoneyTotal(in.mMode, level, mission);
        f.mPrevBuildings = profile->GetBuildingsTotal(level, mission);
    }
    f.mTimeShare = in.mLevelTime > 0 ? float(f.mTimeLeft) / float(in.mLevelTime) : 0.0f;
    // Each whole second left adds 1 on top of the bonus. Money 500, 45900 ms left, a bonus of 92
    // and 1000 carried over give 500 + 45 + 92 + 1000 = 1637. The first term makes the whole sum
    // 64-bit.
    f.mMoneyTotal = clampToInt(int64_t(in.mMoney) + f.mTimeLeft / 1000 + f.mBonus + f.mPrevMoney);
    f.mBuildingsTotal = clampToInt(int64_t(in.mBuildings) + f.mPrevBuildings);
    return f;
}

sLevelEndFigures levelEndFigures(int level, int mission, int mode, int levelTime, int elapsed,
                                 int money, int buildings, cPlayerProfile* profile)
{
    sLevelEndInput in;
    in.mLevel = level;
    in.mMission = mission;
    in.mMode = mode;
    in.mLevelTime = levelTime;
    in.mElapsed = elapsed;
    in.mMoney = money;
    in.mBuildings = buildings;
    in.mMoneyForBonusTime = GetBalanceFloat("market", "moneyForBonusTime");
    return levelEndFigures(in, profile);
}

void storeLevelEnd(cPlayerProfile& profile, int level, int mission, bool isWin,
                   const sLevelEndFigures& figures)
{
    // Must come before the setters: the batch lives until either return and gathers their writes.
    cProfileBatch batch(profile.Store());
    profile.SetMoneyTotal(level, mission, figures.mMoneyTotal);
    profile.SetBuildingsTotal(level, mission, figures.mBuildingsTotal);
    if (!isWin) {
        profile.SetNumOfLose(level, mission, profile.GetNumOfLose(level, mission) + 1);
        return;
    }
    // With both counts at 0, GetLevelTime gives the plain table time for this mission and the
    // next.
    profile.SetNumOfLose(level, mission, 0);
    int next = 0, nextM = 0;
    if (nextMission(level, mission, next, nextM))
        profile.SetNumOfLose(next, nextM, 0);
}
