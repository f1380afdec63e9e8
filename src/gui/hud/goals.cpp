/*
 * Assembles the goals window and keeps its rows up to date. CreateGoalsWnd runs Build, which adds
 * the frame, title, rows, hints and OK button as children in that order; CreateRows loads and
 * sorts the rows before LayOutRows adds and places them. UpdateGoals and ShowOk later find the
 * rows by going through mChildren, so no separate list is kept. mIsShown gates drawing and the
 * input handlers.
 */
#include "gui/hud/goals.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "framework/fixedvector.h"
#include "gui/hud/goalrows.h"
#include "gui/widgets/frame.h"
#include "level/maptargets.h"
#include "map/mapsmanager.h"

namespace {

constexpr const char* kHintFolder = "data/hints/";
// The title is laid out around these centres.
constexpr int kNameCentre = 542;
constexpr int kTitleCentre = 535;
// Four rows sit lower so that the last clears the hint page.
constexpr int kFourRowsDrop = 50;
constexpr int kLineLift = 5;

int textWidth(const UIWnd* w) { return grTextWidthW(w->mFont, w->mText, 0x0FFFFFFF); }

} // namespace

std::u16string GetMapName(int level)
{
    char key[32];
    // Levels and missions count from 0 in the code and from 1 in keys and file names, so level 0
    // gives #MAP_NAME1.
    std::snprintf(key, sizeof(key), "#MAP_NAME%d", level + 1);
    return translationGet(iniCache(), key);
}

std::string GetHintFile(int level, int mission)
{
    char name[32];
    // Level 0, mission 2 gives data/hints/Hint1_3.ini. Even two numbers of 11 characters fit: with
    // the terminator they fill the 32 bytes exactly.
    std::snprintf(name, sizeof(name), "Hint%d_%d.ini", level + 1, mission + 1);
    return std::string(kHintFolder) + name;
}

UIGoals::UIGoals()
{
    SetName("Goals");
}

void UIGoals::Build(cMapTargets* targets, int level, int mission)
{
    mTargets = targets;
    mLevel = level;
    mMission = mission;

    UIFrame* frame = new UIFrame;
    AddChild(frame);
    frame->Load(GOALS_FILE, "Frame");
    CreateItem(GOALS_FILE, "Goal", UI_STATE_IGNORE, -1);
    BuildTitle(level, mission);

    UIGoalWnd* rows[GOALS_ROWS_MAX] = {};
    // Without targets the window gets no rows, and the loops in LayOutRows do nothing.
    const int count = targets ? CreateRows(targets, level, mission, rows) : 0;
    LayOutRows(rows, count);

    // The rows have to be children by now, because UpdateGoals looks for them in mChildren.
    if (targets)
        UpdateGoals(targets);
    UIBaseMenu* hints = new UIBaseMenu;
    AddChild(hints);
    hints->Load(GetHintFile(level, mission).c_str());
    // The button stays hidden and in the ignore state until ShowOk.
    if (UIWnd* ok = CreateItem(GOALS_FILE, "GoalsOK", UI_STATE_IGNORE, 1))
        ok->mHidden = true;
}

void UIGoals::BuildTitle(int level, int mission)
{
    UIWnd* title = CreateItem(GOALS_FILE, "Title", UI_STATE_IGNORE, -1);
    UIWnd* name = CreateItem(GOALS_FILE, "MapName", UI_STATE_IGNORE, -1);
    UIWnd* number = CreateItem(GOALS_FILE, "LevelNum", UI_STATE_IGNORE, -1);
    // If one of the three is missing, the others stay where their sections put them.
    if (!title || !name || !number)
        return;
    const std::u16string text = GetMapName(level) + translationGet(iniCache(), "#MAP_LEVEL");
    name->SetText(text.c_str());
    name->mXs = static_cast<int16_t>(textWidth(name));
    number->SetTextf("%d", mission + 1);

    const int c = iniGetInt(GOALS_FILE, "MapName", "delta");
    const int d = iniGetInt(GOALS_FILE, "Title", "delta");
    // f is the width of name, gap and number together, and the title item reaches d beyond it on
    // both sides. With a name of 200, a number of 20, c 10 and d 30, f is 230: the name starts at
    // 427, the number at 637, and the title at 390 with a width of 290.
    const int f = c + number->Width() + name->Width();
    name->mX = static_cast<int16_t>(kNameCentre - f / 2);
    number->mX = static_cast<int16_t>(name->Width() + c + kNameCentre - f / 2);
    title->mX = static_cast<int16_t>(kTitleCentre - f / 2 - d);
    title->mXs = static_cast<int16_t>(f + 2 * d);
}

int UIGoals::CreateRows(cMapTargets* targets, int level, int mission, UIGoalWnd** rows)
{
    const tGoalOrder& keys = getMissionGoalOrder(static_cast<unsigned>(level), static_cast<unsigned>(mission));
    cFixedVector<UIGoalWnd*, GOALS_ROWS_MAX + 1> kept;
    int made = 0;
    auto keep = [&](UIGoalWnd* row, const char* section) {
        // Keys are dealt in the order the rows are made: money, buildings by rising type, upgrades
        // by rising type. UIGoalInterface::Build deals them in the same sequence, so a change here
        // has to be made there too.
        row->mOrderKey = keys[static_cast<size_t>(made++)];
        row->Load(GOALS_FILE, section);
        if (kept.Size() + 1 >= static_cast<int>(kept.Capacity())) {
            kept.PushBack(row); // reports the goal past the fourth
            delete row;
            return;
        }
        kept.PushBack(row);
    };
    if (targets->mMoneyGoal > 0)
        keep(new UIGoalMoney, "GoalMoney");
    for (int type = 1; type <= TARGET_TYPES_MAX; ++type)
        if (targets->mRequiredBuildings[type - 1] > 0)
            keep(new UIGoalSell(type), "GoalSell");
    for (int type = 1; type <= TARGET_TYPES_MAX; ++type)
        if (targets->mRequiredUpgrades[type - 1] > 0)
            keep(new UIGoalUpgrade(type, targets->mUpgradeRank[type - 1]), "GoalUpgrade");

    for (int i = 0; i < kept.Size(); ++i)
        rows[i] = kept[static_cast<size_t>(i)];
    std::stable_sort(rows, rows + kept.Size(),
                     [](const UIGoalWnd* a, const UIGoalWnd* b) { return a->mOrderKey < b->mOrderKey; });
    return kept.Size();
}

void UIGoals::LayOutRows(UIGoalWnd** rows, int count)
{
    const int step = iniGetInt(GOALS_FILE, "GoalIcons", "delta");
    // Centres the stack on y. With y 400, step 100 and 3 rows, the rows move down by 250, 350 and
    // 450 and the lines by 345 and 445. Four rows would start at 200 and are lowered to 250.
    int y0 = iniGetInt(GOALS_FILE, "GoalIcons", "y") - count * step / 2;
    if (count == GOALS_ROWS_MAX)
        y0 += kFourRowsDrop;
    for (int i = 0; i < count; ++i) {
        AddChild(rows[i]);
        // Move adds to the position the row was loaded with, so it runs just once for a row.
        rows[i]->Move(0, y0 + i * step);
    }
    // Starts at 1, since lines go between rows and a single row needs none.
    for (int i = 1; i < count; ++i) {
        UILine* line = new UILine;
        line->Load(GOALS_FILE, "Line");
        line->mState = UI_STATE_IGNORE;
        AddChild(line);
        line->Move(0, y0 - kLineLift + i * step);
    }
}

void UIGoals::UpdateGoals(cMapTargets* targets)
{
    if (!targets)
        return;
    // The cast picks out the rows; the frame, texts, lines and hints are passed over.
    for (UIWnd* child : mChildren)
        if (UIGoalWnd* row = dynamic_cast<UIGoalWnd*>(child))
            row->UpdateProgress(targets);
}

void UIGoals::ShowOk()
{
    if (UIWnd* ok = FindChild("GoalsOK")) {
        ok->mHidden = false;
        ok->mState = UI_STATE_NORMAL;
    }
    for (UIWnd* child : mChildren)
        if (UIGoalWnd* row = dynamic_cast<UIGoalWnd*>(child)) {
            // mBlink has to be cleared before SetComplete, which reads it. The completion flag
            // goes back unchanged; the call is there to bring up the sign of goals still open.
            row->mBlink = 0;
            row->SetComplete(row->mComplete != 0);
        }
}

int UIGoals::OnKeyDown(int key, int position)
{
    // While the window isn't shown, this and the handlers below return 0 without passing the event
    // to the children.
    return mIsShown ? UIBaseMenu::OnKeyDown(key, position) : 0;
}

int UIGoals::OnKeyUp(int key, int position)
{
    return mIsShown ? UIBaseMenu::OnKeyUp(key, position) : 0;
}

int UIGoals::OnMouseMove(int buttons, int position)
{
    return mIsShown ? UIBaseMenu::OnMouseMove(buttons, position) : 0;
}

int UIGoals::Draw()
{
    return mIsShown ? UIBaseMenu::Draw() : 0;
}

UIGoals* CreateGoalsWnd(cMapTargets* targets, int level, int mission)
{
    UIGoals* goals = new UIGoals;
    // Keeps the window from drawing or taking input until Build has finished.
    goals->mIsShown = 0;
    goals->Build(targets, level, mission);
    goals->mIsShown = 1;
    return goals;
}
