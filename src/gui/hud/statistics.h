#pragma once

#include <array>
// The end-of-level window: it slides down, fades its lines in a group at a time, counts the
// buildings, the money, the seconds left and the bonus over into the totals, stamps a cup for a
// fast win and fires stars over a win. A left click outside its buttons shows the end values at
// once; the buttons' clicks go to the level window.

#include "gui/hud/statisticscup.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/basemenu.h"

class UITextStaticExt;
class UIWndButtonIE;
struct sFlyingText;

constexpr const char* STATISTICS_FILE = "data/menu/statistics.ini";
constexpr int COUNTERS_MAX = 6;
constexpr int STAT_LINES = 12;

enum eStatCounter : int {
    STAT_MONEY = 0,
    STAT_MONEY_TOTAL = 1,
    STAT_BUILDINGS = 2,
    STAT_BUILDINGS_TOTAL = 3,
    STAT_BONUS = 4,
    STAT_TIME = 5,
};

// The line widgets in creation order.
enum eStatLine : int {
    LINE_MONEY,
    LINE_MONEY_NUM,
    LINE_MONEY_TOTAL,
    LINE_MONEY_TOTAL_NUM,
    LINE_BUILDINGS,
    LINE_BUILDINGS_NUM,
    LINE_BUILDING_TOTAL,
    LINE_BUILDING_TOTAL_NUM,
    LINE_BONUS,
    LINE_BONUS_NUM,
    LINE_TIME,
    LINE_TIME_NUM,
};

// The h:mm:ss text of a number of seconds (minutes within the hour).
void formatStatTime(int seconds, char* buffer, int size);

class UIStatistics : public UIBaseMenu {
public:
    UIStatistics();
    ~UIStatistics() override;

    void Build(bool isWin, int money, int previousTotal, int buildings, int buildingsTotal, int timeLeftMs,
               int bonus, float cupValue);

    int OnKeyUp(int key, int position) override;
    int Update(int ms) override;
    int Draw() override;

    // The widget of a counter, null when absent.
    UIWnd* GetCounterWnd(int counter) const;
    void StartCup();

    UITextStaticExt* mLines[STAT_LINES] = {};
    UIWndButtonIE* mContinue = nullptr;
    UIWndButtonIE* mMenu = nullptr;
    UIWndButtonIE* mRestart = nullptr;
    int mSlidePhase = 1;
    bool mCountSound = false;
    int mSlideElapsed = 0;
    int mSlidePeriod = 750;
    bool mSlideFired = false;
    bool mSlideLoop = false;
    bool mSlideStopped = true;
    int mSlideStep = 25;
    cAnimatedValue mCounters[COUNTERS_MAX];
    sFlyingText* mSplashTexts[COUNTERS_MAX] = {};
    bool mSplashShown[COUNTERS_MAX] = {};
    sStatisticsCup mCup;
    bool mMoneyPending = false;
    bool mTimePending = false;
    bool mTransferPending = false;
    bool mSkipped = false;
    int mEndValues[COUNTERS_MAX] = {};

private:
    void CreateLines();
    void SetValues(int money, int previousTotal, int buildings, int buildingsTotal, int timeLeftMs, int bonus);
    void CreateWinItems(float cupValue);
    void CreateLossItems();
    void SetUpCup(float cupValue);
    void StartFireworks();
    void UpdateSlide(int dt);
    void UpdateCounting(int dt);
    // One counter: its step, its text and its splash; true when it stands on its target.
    bool UpdateCounter(int i, int dt);
    void ShowSplash(int i);
    void UpdateCountSound();
    void StartStages(const bool* reached);
    void StartTransfer(int from, int to, const std::array<int, 4>& lines);
    void FadeIn(int line, int delay);
    bool OverButton(int position);
    void Skip();
};
