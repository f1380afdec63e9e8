/*
 * Runs the end-of-level window: it slides in, then counts figures from one row into another, stage
 * by stage. Build fills the counters and end values; Update first runs the slide alone, then steps
 * the counters and hands their answers to StartStages, which sets up the next pair. The stages go
 * buildings into their total, money into its total, seconds into the bonus, and the bonus into the
 * money total. A left click outside the buttons calls Skip, which puts every counter on its end
 * value and bars further stages.
 */
#include "gui/hud/statistics.h"

#include <cmath>
#include <cstdio>

#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/translation.h"
#include "engine/gfx/sprite.h"
#include "engine/snd/snd.h"
#include "engine/snd/sound.h"
#include "engine/ui/uibuttonie.h"
#include "engine/ui/uidelete.h"
#include "gui/widgets/frame.h"
#include "gui/widgets/textstaticext.h"
#include "level/fireworks.h"
#include "map/flyingitems.h"
#include "tables/balance.h"

namespace {

// Entry i loads mLines[i], so the order must match the LINE_ constants.
constexpr const char* kLineSections[STAT_LINES] = {
    "Money",         "MoneyNum",         "MoneyTotal", "MoneyTotalNum", "Buildings", "BuildingsNum",
    "BuildingTotal", "BuildingTotalNum", "Bonus",      "BonusNum",      "Time",      "TimeNum"};
// Widget names keep 15 characters: the buildings total answers to the shorter name.
constexpr const char* kCounterNames[COUNTERS_MAX] = {"MoneyNum",        "MoneyTotalNum", "BuildingsNum",
                                                     "buildingTotalNu", "BonusNum",      "TimeNum"};
constexpr const char* kCounterFormats[COUNTERS_MAX] = {"%d $", "%d $", "%d", "%d", "%d $", "%d"};
constexpr const char* kDoneKey = "#STATISTICS_DONE";
constexpr const char* kShowSound = "stat_show";
constexpr const char* kCountSound = "stat_count";
constexpr const char* kCupSound = "stat_cup1";

// Counts are measured in updates, so a count of 12 and one of 4000 both take 80 steps once their
// delay has run out.
constexpr float kCountUpdates = 80.0f;
constexpr int kCountDelay = 800;
constexpr int kTransferDelay = 500;
constexpr float kFadeStep = 8.0f;
constexpr int kAlphaOpaque = 255;
constexpr int kNumberFadeDelay = 10;
constexpr int kBuildingsFadeDelay = 30;
constexpr int kBuildingsNumFadeDelay = 40;
constexpr int kSilverDrop = 80;
constexpr int kNoDelay = -1;

int rounded(float v) { return static_cast<int>(std::lround(v)); }

void startDelay(cAnimatedValue& counter, int ms) { counter.mDelay.Start(ms, false); }

} // namespace

void formatStatTime(int seconds, char* buffer, int size)
{
    const int hours = seconds / 3600;
    // For 3725 seconds, 3725 / 60 is 62 and 62 % 60 leaves 2 minutes, which gives 1:02:05.
    const int minutes = seconds / 60 % 60;
    std::snprintf(buffer, static_cast<size_t>(size), "%d:%02d:%02d", hours, minutes, seconds % 60);
}

UIStatistics::UIStatistics()
{
    SetName("Statistics");
}

UIStatistics::~UIStatistics()
{
    for (sFlyingText*& splash : mSplashTexts) {
        delete splash;
        splash = nullptr;
    }
    FireworksStop();
}

// ---- Building ----

void UIStatistics::Build(bool isWin, int money, int previousTotal, int buildings, int buildingsTotal,
                         int timeLeftMs, int bonus, float cupValue)
{
    UIWnd::Load(STATISTICS_FILE, "Main");
    UIFrame* frame = new UIFrame;
    AddChild(frame);
    frame->Load(STATISTICS_FILE, "Frame");
    if (isWin)
        CreateItem(STATISTICS_FILE, "Stars", UI_STATE_IGNORE, -1);
    CreateLines();
    // Cleared before CreateWinItems, because SetUpCup may set it again for a time that earns no
    // cup.
    mCup.mStarted = false;
    mContinue = mMenu = mRestart = nullptr;
    SetValues(money, previousTotal, buildings, buildingsTotal, timeLeftMs, bonus);
    if (isWin)
        FireworksEnable();
    for (sFlyingText*& splash : mSplashTexts)
        splash = new sFlyingText;
    if (isWin)
        CreateWinItems(cupValue);
    else
        CreateLossItems();
    mPressShift = 1;
    mSlideStep = 25;
    mSlidePeriod = 750;
    mSlideElapsed = 0;
    mSlideFired = false;
    mSlideStopped = false;
    mMoneyPending = mTimePending = mTransferPending = true;
    mSkipped = false;
    if (isWin)
        StartFireworks();
}

void UIStatistics::CreateLines()
{
    for (int i = 0; i < STAT_LINES; ++i) {
        UITextStaticExt* line = new UITextStaticExt;
        AddItem(line, STATISTICS_FILE, kLineSections[i], UI_STATE_IGNORE, -1);
        // No alpha step yet, so a line stays transparent until FadeIn or Skip gives it one.
        line->mAlpha = 0;
        line->mAlphaEnd = kAlphaOpaque;
        line->mDirection = 1;
        line->mAlphaInc = 0.0f;
        line->mDelay = kNoDelay;
        mLines[i] = line;
    }
    // The buildings come first: their lines fade in while the window settles.
    FadeIn(LINE_BUILDINGS, kBuildingsFadeDelay);
    FadeIn(LINE_BUILDING_TOTAL, kBuildingsFadeDelay);
    FadeIn(LINE_BUILDINGS_NUM, kBuildingsNumFadeDelay);
    FadeIn(LINE_BUILDING_TOTAL_NUM, kBuildingsNumFadeDelay);
}

void UIStatistics::FadeIn(int line, int delay)
{
    UITextStaticExt* w = mLines[line];
    if (!w)
        return;
    w->mAlphaInc = kFadeStep;
    w->mAlphaEnd = kAlphaOpaque;
    w->mDirection = 1;
    w->mDelay = delay;
}

void UIStatistics::SetValues(int money, int previousTotal, int buildings, int buildingsTotal, int timeLeftMs,
                             int bonus)
{
    // Whole seconds only, each worth one unit of bonus: 120900 ms give 120. With money 4000, an
    // earlier total of 1000 and a bonus of 500, the end total is 5620 and the bonus row ends at
    // 620.
    const int seconds = timeLeftMs / 1000;
    mEndValues[STAT_MONEY] = money;
    mEndValues[STAT_MONEY_TOTAL] = money + previousTotal + bonus + seconds;
    mEndValues[STAT_BUILDINGS] = buildings;
    mEndValues[STAT_BUILDINGS_TOTAL] = buildingsTotal;
    mEndValues[STAT_BONUS] = bonus + seconds;
    mEndValues[STAT_TIME] = seconds;

    // Float steps: an integer step of buildings / 80 would be 0 below 80 and never arrive.
    const float b = static_cast<float>(buildings);
    // Money and time get a value but no step here; StartTransfer sets their step and target when
    // their stage begins.
    mCounters[STAT_MONEY].mValue = static_cast<float>(money);
    mCounters[STAT_MONEY_TOTAL].mValue = static_cast<float>(previousTotal);
    mCounters[STAT_MONEY_TOTAL].mTarget = static_cast<float>(previousTotal + money);
    mCounters[STAT_BUILDINGS].mValue = b;
    mCounters[STAT_BUILDINGS].mTarget = 0.0f;
    // 12 buildings give steps of 0.15: this row falls from 12 to 0 while a total of 30 rises from
    // 18.
    mCounters[STAT_BUILDINGS].mStep = -b / kCountUpdates;
    startDelay(mCounters[STAT_BUILDINGS], kCountDelay);
    mCounters[STAT_BUILDINGS_TOTAL].mValue = static_cast<float>(buildingsTotal - buildings);
    mCounters[STAT_BUILDINGS_TOTAL].mTarget = static_cast<float>(buildingsTotal);
    mCounters[STAT_BUILDINGS_TOTAL].mStep = b / kCountUpdates;
    startDelay(mCounters[STAT_BUILDINGS_TOTAL], kCountDelay);
    mCounters[STAT_BONUS].mValue = static_cast<float>(bonus);
    mCounters[STAT_BONUS].mTarget = static_cast<float>(bonus + seconds);
    mCounters[STAT_TIME].mValue = static_cast<float>(seconds);
}

void UIStatistics::CreateWinItems(float cupValue)
{
    CreateItem(STATISTICS_FILE, "Congrat", UI_STATE_IGNORE, 1);
    CreateItem(STATISTICS_FILE, "ZeniWin", UI_STATE_IGNORE, -1);
    CreateItem(STATISTICS_FILE, "ContinuePad", UI_STATE_IGNORE, -1);
    mContinue = new UIWndButtonIE;
    AddItem(mContinue, STATISTICS_FILE, "StatContinue", UI_STATE_NORMAL, 0);
    SetUpCup(cupValue);
}

void UIStatistics::CreateLossItems()
{
    CreateItem(STATISTICS_FILE, "Lose", UI_STATE_IGNORE, 1);
    CreateItem(STATISTICS_FILE, "ZeniLose", UI_STATE_IGNORE, -1);
    CreateItem(STATISTICS_FILE, "RestartPad", UI_STATE_IGNORE, -1);
    mRestart = new UIWndButtonIE;
    AddItem(mRestart, STATISTICS_FILE, "StatRestart", UI_STATE_NORMAL, 0);
    CreateItem(STATISTICS_FILE, "MenuPad", UI_STATE_IGNORE, -1);
    mMenu = new UIWndButtonIE;
    AddItem(mMenu, STATISTICS_FILE, "StatMenu", UI_STATE_NORMAL, 0);
}

void UIStatistics::SetUpCup(float cupValue)
{
    // The limits are hundredths in the file: 60 becomes 0.6. Gold needs more than its limit, while
    // silver also accepts a value equal to its own, since only a smaller one is refused below.
    const float gold = static_cast<float>(iniGetInt(BALANCE_FILE, "cup", "timeForGold")) / 100.0f;
    const float silver = static_cast<float>(iniGetInt(BALANCE_FILE, "cup", "timeForSilver")) / 100.0f;
    const bool isGold = cupValue > gold;
    const std::string name = iniGetString(STATISTICS_FILE, "cup", isGold ? "gold" : "silver");
    CSprite* sprite = grLoadSprite(name.c_str());
    if (!sprite)
        ErrorMessageBox("Sprite \"%s\" in \"%s\" not found!", name.c_str(), STATISTICS_FILE);
    sPoint at{iniGetInt(STATISTICS_FILE, "cup", "x"), iniGetInt(STATISTICS_FILE, "cup", "y")};
    if (!isGold)
        at.y += kSilverDrop;
    mCup.Init(sprite, at, iniGetInt(STATISTICS_FILE, "cup", "height"), iniGetInt(STATISTICS_FILE, "cup", "period"));
    // Too slow for a cup: it counts as stamped, so neither picture nor sound comes.
    if (cupValue < silver)
        mCup.mStarted = true;
}

void UIStatistics::StartFireworks()
{
    sPoint points[FIREWORKS_START_POINTS];
    for (int i = 0; i < FIREWORKS_START_POINTS; ++i) {
        char section[16];
        std::snprintf(section, sizeof(section), "Emitter%d", i + 1);
        points[i] = {iniGetInt(STATISTICS_FILE, section, "x"), iniGetInt(STATISTICS_FILE, section, "y")};
    }
    FireworksStart(points);
}

UIWnd* UIStatistics::GetCounterWnd(int counter) const
{
    if (!CHECK_TEXT(counter >= 0 && counter < COUNTERS_MAX, "counter < COUNTERS_MAX"))
        return nullptr;
    return FindChild(kCounterNames[counter]);
}

void UIStatistics::StartCup()
{
    // Both the time stage and every left click come here; the flag lets the stamp and its sound
    // happen once.
    if (mCup.mStarted)
        return;
    mCup.Show();
    mCup.mStarted = true;
    sndPlay(kCupSound, SND_CATEGORY_EFFECTS);
}

// ---- Time ----

int UIStatistics::Update(int ms)
{
    cUIDispatch dispatch;
    // During the slide no counter is stepped, so the delay before the first count starts
    // afterwards. The child windows are updated in both phases, which lets the first lines fade in
    // meanwhile.
    if (mSlidePhase == 1)
        UpdateSlide(ms);
    else
        UpdateCounting(ms);
    return UIWnd::Update(ms);
}

void UIStatistics::UpdateSlide(int dt)
{
    Move(0, mSlideStep);
    if (cTimer::Step(mSlideElapsed, mSlidePeriod, mSlideFired, mSlideLoop, mSlideStopped, dt))
        mSlidePhase = 0;
}

void UIStatistics::UpdateCounting(int dt)
{
    bool reached[COUNTERS_MAX] = {};
    // All counters are stepped before StartStages runs, because a stage rewrites targets and
    // delays. The answers must describe the finished count, and the bonus's flying copy must be
    // tried before its target is set to 0.
    for (int i = 0; i < COUNTERS_MAX; ++i)
        reached[i] = UpdateCounter(i, dt);
    UpdateCountSound();
    StartStages(reached);
    mCup.Update(dt);
    FireworksUpdate(dt);
}

bool UIStatistics::UpdateCounter(int i, int dt)
{
    cAnimatedValue& counter = mCounters[i];
    // Not reached while its delay runs, even when it already stands on its target.
    const bool reached = counter.Update(dt);
    if (UIWnd* w = GetCounterWnd(i)) {
        const int value = rounded(counter.mValue);
        // The rounded figure decides, so a row counting down changes to the done text as soon as
        // it is below 0.5.
        if (value == 0)
            w->SetText(translationGet(iniCache(), kDoneKey));
        else
            w->SetTextf(kCounterFormats[i], value);
    }
    // The total's copy waits for the bonus's, so the two never pop up together.
    if (reached && !mSplashShown[i] && counter.mTarget > 0.0f && i != STAT_TIME &&
        (i != STAT_MONEY_TOTAL || mSplashShown[STAT_BONUS]))
        ShowSplash(i);
    if (CHECK_TEXT(mSplashTexts[i] != 0, "mSplashTexts[ i ] != 0"))
        UpdateFlyingText(mSplashTexts[i], dt);
    return reached;
}

// The caller has just written the current figure into the widget, so the copy shows the value
// reached. The shown mark limits each row to one copy, even if it reaches a second target.
void UIStatistics::ShowSplash(int i)
{
    UIWnd* w = GetCounterWnd(i);
    if (!CHECK_TEXT(w != 0, "wnd != 0") || !mSplashTexts[i])
        return;
    InitFlyingText(w->mFont, w->mText, mSplashTexts[i], w->mX + w->Width() / 2, w->mY, 0);
    StartFlyingText(mSplashTexts[i]);
    mSplashShown[i] = true;
    sndPlay(kShowSound, SND_CATEGORY_EFFECTS);
}

void UIStatistics::UpdateCountSound()
{
    if (mCountSound)
        sndPlay(kCountSound, SND_CATEGORY_EFFECTS);
    // A later figure overrides an earlier one, so the finished buildings total (false) cannot
    // silence money still counting (true). Rows waiting on their delay or without a step leave the
    // flag alone.
    for (int i : {STAT_BUILDINGS_TOTAL, STAT_MONEY, STAT_BONUS}) {
        const cAnimatedValue& c = mCounters[i];
        if (c.mDelay.mIsStopped && c.mStep != 0.0f)
            mCountSound = c.mValue != c.mTarget;
    }
}

// A stage that counts one figure over into another: its two captions, then their numbers, fade in,
// and after the delay the source counts down to 0 as the total counts up by the same step.
void UIStatistics::StartTransfer(int from, int to, const std::array<int, 4>& lines)
{
    FadeIn(lines[0], kNoDelay);
    FadeIn(lines[1], kNoDelay);
    FadeIn(lines[2], kNumberFadeDelay);
    FadeIn(lines[3], kNumberFadeDelay);
    cAnimatedValue* c = mCounters;
    // Set first, because the source copies this step with its sign turned and both rows then
    // arrive together. For 120 seconds and a bonus of 500 the bonus moves by (620 - 500) / 80 =
    // 1.5 and the time by -1.5.
    c[to].mStep = (c[to].mTarget - c[to].mValue) / kCountUpdates;
    c[from].mStep = -c[to].mStep;
    c[from].mTarget = 0.0f;
    startDelay(c[to], kCountDelay);
    startDelay(c[from], kCountDelay);
}

void UIStatistics::StartStages(const bool* reached)
{
    // After a skip a stage would give the final figures new steps and targets, so none may start.
    if (mSkipped)
        return;
    if (reached[STAT_BUILDINGS_TOTAL] && mMoneyPending) {
        StartTransfer(STAT_MONEY, STAT_MONEY_TOTAL, {LINE_MONEY, LINE_MONEY_TOTAL, LINE_MONEY_NUM, LINE_MONEY_TOTAL_NUM});
        mMoneyPending = false;
    }
    if (reached[STAT_MONEY] && reached[STAT_BUILDINGS_TOTAL] && mTimePending) {
        StartTransfer(STAT_TIME, STAT_BONUS, {LINE_TIME, LINE_BONUS, LINE_TIME_NUM, LINE_BONUS_NUM});
        StartCup();
        mTimePending = false;
    }
    if (reached[STAT_BONUS] && mTransferPending) {
        cAnimatedValue* c = mCounters;
        // Reads the bonus target, so it must come before that is set to 0. With a total of 5000
        // and a bonus of 620, the total climbs to 5620 by 7.75 a step and the bonus falls to 0 by
        // the same amount.
        c[STAT_MONEY_TOTAL].mTarget += c[STAT_BONUS].mTarget;
        c[STAT_MONEY_TOTAL].mStep = (c[STAT_MONEY_TOTAL].mTarget - c[STAT_MONEY_TOTAL].mValue) / kCountUpdates;
        c[STAT_BONUS].mStep = -c[STAT_BONUS].mTarget / kCountUpdates;
        c[STAT_BONUS].mTarget = 0.0f;
        startDelay(c[STAT_MONEY_TOTAL], kTransferDelay);
        startDelay(c[STAT_BONUS], kTransferDelay);
        mTransferPending = false;
    }
}

// ---- Input ----

bool UIStatistics::OverButton(int position)
{
    const int x = uiPointX(position), y = uiPointY(position);
    // A loss has no Continue, a win no Menu or Restart.
    for (UIWnd* button : {static_cast<UIWnd*>(mContinue), static_cast<UIWnd*>(mMenu), static_cast<UIWnd*>(mRestart)})
        if (button && button->HitTest(x, y))
            return true;
    return false;
}

void UIStatistics::Skip()
{
    for (UITextStaticExt* line : mLines)
        if (line) {
            line->mAlphaInc = kFadeStep;
            line->mAlphaEnd = kAlphaOpaque;
            line->mDirection = 1;
            line->mDelay = kNoDelay;
        }
    mSkipped = true;
    for (int i = 0; i < COUNTERS_MAX; ++i) {
        cAnimatedValue& c = mCounters[i];
        // With value and target equal and no step or delay, the next update has nothing left to
        // move. Money and time come back to their full figures here, whereas a count that runs to
        // its end leaves them at 0.
        c.mValue = c.mTarget = static_cast<float>(mEndValues[i]);
        c.mStep = 0.0f;
        c.mDelay.mIsStopped = true;
    }
}

int UIStatistics::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    if (key == UI_KEY_LBUTTON) {
        // Skip sets all steps to 0, and UpdateCountSound then no longer touches the flag, so it
        // has to be cleared here.
        mCountSound = false;
        StartCup();
        if (!OverButton(position))
            Skip();
    }
    return UIBaseMenu::OnKeyUp(key, position);
}

// ---- Drawing ----

int UIStatistics::Draw()
{
    cUIDispatch dispatch;
    // Replaces the plain seconds UpdateCounter wrote, so it has to come before the widgets are
    // drawn. It rounds the same way, keeping the done text in step.
    if (UIWnd* time = GetCounterWnd(STAT_TIME)) {
        const int seconds = rounded(mCounters[STAT_TIME].mValue);
        if (seconds == 0) {
            time->SetText(translationGet(iniCache(), kDoneKey));
        } else {
            char text[32];
            formatStatTime(seconds, text, sizeof(text));
            time->SetTextf("%s", text);
        }
    }
    // Later calls paint over earlier ones: fireworks over the window, flying copies over those,
    // the cup on top.
    UIBaseMenu::Draw();
    FireworksDraw();
    for (sFlyingText* splash : mSplashTexts)
        if (CHECK_TEXT(splash != 0, "mSplashTexts[ i ] != 0"))
            DrawFlyingText(splash);
    mCup.Draw();
    return 0;
}
