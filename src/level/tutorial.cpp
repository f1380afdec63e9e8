/*
 * Shows numbered tips over the game, each laid out from its own ini section, and locks parts of
 * the interface along with some of them. LoadResources has to come first, because ShowStep refuses
 * to work without the box sprite. ShowStep places the window, circles and arrows and records the
 * step in the player's profile; HideStep takes them down and stores whether tips stay on. Delayed
 * steps go through StartDelay: the timer fires in Update, and OnDelayElapsed picks the step from
 * the level, the mission and the pending flags.
 */
#include "level/tutorial.h"

#include <string>

#include "buildings/building.h"
#include "buildings/client.h"
#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/hud/buildingbutton.h"
#include "gui/hud/buildingspanel.h"
#include "gui/hud/hud.h"
#include "gui/widgets/frame.h"
#include "level/game.h"
#include "level/tutorial_actions.h"
#include "player/playerprofile.h"

cTutorial* gb_Tutorial = nullptr;

namespace {

// The order is the index order of mFrameSprites, which LoadResources fills by position.
const char* const kFrameKeys[TUTORIAL_FRAME_SPRITES] = {"leftUp", "rightUp", "leftDown", "rightDown",
                                                        "up",     "down",    "left",     "right"};
constexpr int kHalfScreen = 512;
constexpr int kBesideGap = 40;
constexpr int kAboveGap = 140;
// Turns the ini file's degrees into radians: 90 becomes about 1.57. Below it, kPi is 180 degrees
// and kDown is 270.
constexpr float kDegree = 0.017453292f;
constexpr float kPi = 3.14159265f;
constexpr float kDown = 4.712389f;

// A sprite named by a key; a named sprite that is missing is reported and stays empty.
CSprite* loadNamedSprite(const char* file, const char* section, const char* key)
{
    const std::string name = iniGetString(file, section, key);
    // An empty name is not loaded, but it is reported like a missing file.
    CSprite* sprite = name.empty() ? nullptr : grLoadSprite(name.c_str());
    if (!sprite)
        ErrorMissingSpriteBox(name.c_str(), file);
    return sprite;
}

void shareFontOf(UIWnd& wnd, const char* file, const char* section)
{
    CGraphFont* font = grLoadFont(iniGetString(file, section, "font"));
    wnd.ShareFont(font);
    // Gives back the reference taken by loading, now that the window shares the font.
    grReleaseFont(font);
}

// Takes a pending step's flag: true when it was set.
bool takePending(bool& pending)
{
    // Reading clears the flag, so one request leads to one attempt, even if ShowStep then refuses
    // the step.
    const bool was = pending;
    pending = false;
    return was;
}

int halfOf(const CSprite* sprite, bool height)
{
    // A missing sprite counts as size 0, so windows and arrows can still be placed without the
    // circle picture.
    if (!sprite)
        return 0;
    return (height ? sprite->mHeight : sprite->mWidth) / 2;
}

} // namespace

cTutorial::cTutorial()
{
    SetName("Tutorial");
    mText.SetName("TutorialText");
    mText.mXAlign = -1;
    mText.mState = UI_STATE_IGNORE;
    mTipsText.SetName("TutorialTips");
    mTipsText.mXAlign = -1;
    mTipsText.mState = UI_STATE_IGNORE;
}

cTutorial::~cTutorial()
{
    for (CSprite*& sprite : mFrameSprites) {
        grReleaseSprite(sprite);
        sprite = nullptr;
    }
    for (CSprite** sprite : {&mBoxSprite, &mTickSprite, &mArrowSprite, &mCircleSprite}) {
        grReleaseSprite(*sprite);
        *sprite = nullptr;
    }
    // The list owns its actions. Taking them from the end means no other entry has to move.
    while (mActions.Size() > 0) {
        delete mActions[mActions.Size() - 1];
        mActions.EraseAt(mActions.Size() - 1);
    }
    // Another tutorial may already be the current one; its pointer must not be cleared.
    if (gb_Tutorial == this)
        gb_Tutorial = nullptr;
}

bool cTutorial::IsOn()
{
    // Both are read from the profile on each call, so switching tips off takes effect at once,
    // also for the upgrade limit at the end.
    return gb_CurPlayerProfile.IsTipsOn() && gb_CurPlayerProfile.GetMode() == GAME_MODE_ARCADE;
}

void cTutorial::LoadResources(int level, int mission, cGame* game, cInterface* hud, UIWnd* mapPanel,
                              const char* file)
{
    mLevel = level;
    mMission = mission;
    mGame = game;
    mInterface = hud;
    mMapPanel = mapPanel;
    // Keeps an own copy of the path, since later steps read the same file after this call. From
    // here on the parameter points at the copy, and a null path becomes an empty one.
    mFile = file ? file : "";
    file = mFile.c_str();
    for (int i = 0; i < TUTORIAL_FRAME_SPRITES; ++i) {
        // The former sprite is released before each load, so loading again for another mission
        // does not leak it.
        grReleaseSprite(mFrameSprites[i]);
        mFrameSprites[i] = loadNamedSprite(file, "frame", kFrameKeys[i]);
    }
    shareFontOf(*this, file, "Font");
    // Takes the font set on the tutorial just above, so it has to follow that call.
    mText.ShareFont(mFont);
    grReleaseSprite(mBoxSprite);
    mBoxSprite = loadNamedSprite(file, "tips", "point");
    grReleaseSprite(mTickSprite);
    mTickSprite = loadNamedSprite(file, "tips", "sign");
    shareFontOf(mTipsText, file, "Tips");
    mTipsText.SetText(iniGetText(file, "tips", "text"));
    mTipsText.mXs = static_cast<int16_t>(iniGetInt(file, "tips", "xs"));
    mTipsText.mYs = static_cast<int16_t>(iniGetInt(file, "tips", "ys"));
    mTipsText.mAlpha = 255;
    grReleaseSprite(mArrowSprite);
    mArrowSprite = loadNamedSprite(file, "arrow", "sprite");
    grReleaseSprite(mCircleSprite);
    mCircleSprite = loadNamedSprite(file, "circle", "sprite");
}

// ---- Steps ----

bool cTutorial::ShowStep(int step, const sPoint& point, bool above, const sPoint& size)
{
    // Refuses while another step is up or if the profile says this one was shown. The negative
    // test stands before GetShownFlag, which would report such a step and read step 0 instead.
    // Callers use the result to set locks only when the tip really appeared.
    if (mDisabled || !IsOn() || mStepShown || !mBoxSprite || step < 0 || GetShownFlag(step))
        return false;
    mStep = step;
    mAwaitedStep = TUTORIAL_NO_STEP;
    // Sections count from 1 and steps from 0: step 0 reads "tutorial1", step 33 reads
    // "tutorial34".
    const std::string section = "tutorial" + std::to_string(step + 1);
    AddChildren(section.c_str());
    PlaceWindow(section.c_str(), point, above, size);
    PlaceMarks(section.c_str(), point, above, size);
    mFade = iniGetInt(mFile.c_str(), section.c_str(), "fade") != 0;
    mStepShown = true;
    mArrowBob.Set(TUTORIAL_BOB_MS, 0.0f, TUTORIAL_BOB_TURN, true);
    // Recorded when the tip appears, not when it is closed.
    SetShownFlag(step);
    return true;
}

bool cTutorial::ShowNext(int step, const sPoint& point, bool above, const sPoint& size)
{
    // ShowStep refuses while a step is up, so the old one goes first. It is gone even if the new
    // one is then refused.
    HideStep();
    return ShowStep(step, point, above, size);
}

void cTutorial::AddChildren(const char* section)
{
    // Keys are read in order and the first gap ends the list: with child1 and child3 only child1
    // is made.
    for (int k = 1; k <= TUTORIAL_CHILDREN_MAX; ++k) {
        const std::string key = "child" + std::to_string(k);
        const char* child = iniGetString(mFile.c_str(), section, key.c_str());
        if (!child || !child[0])
            break;
        if (UIWnd* item = CreateItem(mFile.c_str(), child, UI_STATE_IGNORE, -1))
            item->ShareFont(mFont);
    }
}

int cTutorial::CircleHalf(bool height) const { return halfOf(mCircleSprite, height); }

void cTutorial::PlaceWindow(const char* section, const sPoint& point, bool above, const sPoint&)
{
    const char* file = mFile.c_str();
    const int xs = iniGetInt(file, section, "xs");
    const int ys = iniGetInt(file, section, "ys");
    int x = 0;
    int y = 0;
    // The point 0, 0 means that the step has no target, and the section gives the window's place
    // itself.
    if (point.x == 0 && point.y == 0) {
        x = iniGetInt(file, section, "x");
        y = iniGetInt(file, section, "y");
    } else if (!above) {
        // The window goes to the side with more room. With a circle half of 30, a target at 400
        // puts it at 400 + 30 + 40 = 470; a target at 700 and a width of 300 put it at 700 - 30 -
        // 300 - 40 = 330.
        x = point.x <= kHalfScreen ? point.x + CircleHalf(false) + kBesideGap
                                   : point.x - CircleHalf(false) - xs - kBesideGap;
        y = point.y - ys / 2;
    } else {
        x = point.x - xs / 2;
        // Leaves room for the circle and arrow between window and target: a target at y 500 and a
        // height of 200 give 160.
        y = point.y - ys - kAboveGap;
    }
    // Over a target near the top the result can be negative; the window then starts at the
    // screen's upper edge. The other edges are not checked.
    if (y <= 0)
        y = 0;
    mFrame = {x, y, xs, ys};
    mText.SetText(iniGetText(file, section, "text"));
    // Starts 30 in from the left; the width is 60 less than the window's, which leaves 30 on the
    // right as well.
    mText.mX = static_cast<int16_t>(x + 30);
    mText.mY = static_cast<int16_t>(y + 80);
    mText.mXs = static_cast<int16_t>(xs - 60);
    mText.mYs = static_cast<int16_t>(ys - 40);
    mText.mAlpha = 255;
    mTipsText.mX = static_cast<int16_t>(x + 100);
    mTipsText.mY = static_cast<int16_t>(y + ys - 60);
}

sPoint cTutorial::GetBoxCentre() const
{
    // Centre of the tick box: 40 from the left edge plus half the sprite, and 60 above the bottom,
    // the same height at which PlaceWindow puts the tips text.
    return {mFrame.x + 40 + halfOf(mBoxSprite, false), mFrame.y + mFrame.h - 60};
}

void cTutorial::PlaceMarks(const char* section, const sPoint& point, bool above, const sPoint& size)
{
    const char* file = mFile.c_str();
    // Everything from the former step is cleared first, because a step with a target fills only
    // one circle and one or two arrows.
    for (auto& circle : mCircles)
        circle = {};
    for (auto& arrow : mArrows)
        arrow = {};
    if (point.x == 0 && point.y == 0) {
        for (int k = 0; k < TUTORIAL_CIRCLES; ++k) {
            const std::string n = std::to_string(k + 1);
            const int cx = iniGetInt(file, section, ("circleX" + n).c_str());
            const int cy = iniGetInt(file, section, ("circleY" + n).c_str());
            // A pair of zeros, as from keys left at 0, means there is no such mark; one zero alone
            // is still a valid place.
            mCircles[k] = {cx != 0 || cy != 0, cx, cy};
        }
        for (int k = 0; k < TUTORIAL_ARROWS; ++k) {
            const std::string n = std::to_string(k + 1);
            const int ax = iniGetInt(file, section, ("arrowX" + n).c_str());
            const int ay = iniGetInt(file, section, ("arrowY" + n).c_str());
            const float angle = static_cast<float>(iniGetInt(file, section, ("arrowAngle" + n).c_str())) * kDegree;
            mArrows[k] = {ax != 0 || ay != 0, ax, ay, angle};
        }
        return;
    }
    mCircles[0] = {true, point.x, point.y};
    if (!above) {
        // The arrow sits at the circle's edge on the side where PlaceWindow puts the window, so
        // both must use the same comparison. A target at 400 with a circle half of 30 gets it at
        // 430, turned by 180 degrees.
        const bool right = point.x <= kHalfScreen;
        mArrows[0] = {true, right ? point.x + CircleHalf(false) : point.x - CircleHalf(false), point.y,
                      right ? kPi : 0.0f};
        return;
    }
    const int y = point.y - CircleHalf(true);
    mArrows[0] = {true, point.x, y, kDown};
    // A wide target gets an arrow at each end instead of one in the middle: centre 500 and width
    // 200 give 400 and 600.
    if (size.x != 0) {
        mArrows[0].mX = point.x - size.x / 2;
        mArrows[1] = {true, point.x + size.x / 2, y, kDown};
    }
}

void cTutorial::HideStep()
{
    if (mStepShown) {
        mStepShown = false;
        // These three steps stay awaited after they close, unless tips were switched off; the next
        // step shown clears this. It must be read before mStep is reset below.
        mAwaitedStep = (mStep == 33 || mStep == 38 || mStep == 65) && !mNoMoreTips ? mStep : TUTORIAL_NO_STEP;
        // This is what IsOn reads, so after a refusal of tips ShowStep shows nothing more.
        gb_CurPlayerProfile.SetTipsOn(!mNoMoreTips);
        // Child 0 is the menu's own escape item.
        while (ChildCount() > 1)
            RemoveChild(mChildren.back());
        if (mNoMoreTips)
            ClearHold();
    }
    mStep = TUTORIAL_NO_STEP;
}

// The player wants no more tips: nothing the tutorial holds stays held.
void cTutorial::ClearHold()
{
    ClearAllLocks();
    gb_HoldPanelIcons = false;
    UIBuildingButton::ResetIconPulse();
    if (mGame)
        mGame->mIsTutorialLevel = false;
    // Needs mTarget to find the held client, so the pointer is cleared only afterwards.
    ClearTargetHold();
    mTarget = nullptr;
}

void cTutorial::ClearTargetHold()
{
    if (mTarget && mTarget->mClientOwner)
        mTarget->mClientOwner->SetHeld(false);
}

void cTutorial::SetTarget(cBuilding* building, const sPoint& point)
{
    mTarget = building;
    mTargetPoint = point;
}

void cTutorial::Disable()
{
    // Hides first, so that the children are removed and the tips choice is stored. The delay is
    // stopped and its fired mark cleared, and from then on ShowStep refuses and Update returns at
    // once, which also halts the actions.
    HideStep();
    mDelayTimer.mIsStopped = true;
    mDelayTimer.mIsFired = false;
    mDisabled = true;
}

bool cTutorial::GetShownFlag(int step) const
{
    // A step out of range is reported and then treated as step 0, so the profile is never asked
    // for a bad index. SetShownFlag does the same and so marks step 0.
    if (step < 0 || step >= TUTORIAL_STEPS) {
        reportAssert("!\"ARRAY OUT OF BOUNDS!\"", __FILE__, __LINE__);
        step = 0;
    }
    return gb_CurPlayerProfile.GetTip(step);
}

void cTutorial::SetShownFlag(int step)
{
    if (step < 0 || step >= TUTORIAL_STEPS) {
        reportAssert("!\"ARRAY OUT OF BOUNDS!\"", __FILE__, __LINE__);
        step = 0;
    }
    gb_CurPlayerProfile.SetTip(step, true);
}

// ---- Locks ----

void cTutorial::SetTabLocks(bool services, bool houses, bool buildings)
{
    if (!mInterface)
        return;
    mInterface->mTabLocks[HUD_LOCK_TOOLS_TAB] = services;
    mInterface->mTabLocks[HUD_LOCK_HOUSES_TAB] = houses;
    mInterface->mTabLocks[HUD_LOCK_SPECIAL_TAB] = buildings;
}

void cTutorial::SetGroupLocks(bool first, bool second)
{
    SetGroupLock(0, first);
    SetGroupLock(1, second);
}

void cTutorial::SetGroupLock(int group, bool locked)
{
    // Groups other than 0 and 1 are ignored, as is any call before the interface is known.
    if (mInterface && group >= 0 && group < 2)
        mInterface->mResourceLocks[group] = locked;
}

void cTutorial::SetToolLocks(bool gift, bool serviceUpgrade, bool upgrade, bool energy, bool water, bool repair,
                             bool demolish)
{
    if (mInterface)
        mInterface->SetControlLocks(gift, serviceUpgrade, upgrade, energy, water, repair, demolish);
}

void cTutorial::ClearTabAndToolLocks()
{
    SetTabLocks(false, false, false);
    SetToolLocks(false, false, false, false, false, false, false);
}

void cTutorial::ClearAllLocks()
{
    ClearTabAndToolLocks();
    SetGroupLocks(false, false);
}

void cTutorial::SwitchTab(int tab)
{
    if (mInterface && mInterface->BuildingsPanel())
        mInterface->SetBuildingsTab(tab);
}

// ---- Delay and update ----

void cTutorial::StartDelay(int ms) { mDelayTimer.Start(ms, false); }

void cTutorial::OnDrainStarted(int ms)
{
    StartDelay(ms);
    // Tells OnDelayElapsed what this delay was for; in level 1, mission 2 it also keeps the steps
    // 72 and 33 from being chosen.
    mPending[TUTORIAL_PENDING_76] = true;
}

void cTutorial::OnDelayElapsed()
{
    // Mission 0 shows step 70 and mission 1 step 6. The locks are set only if the step appeared;
    // otherwise the player would be locked without a tip to explain it.
    if (mLevel == 0 && mMission <= 1) {
        if (ShowStep(mMission == 0 ? 70 : 6)) {
            SetTabLocks(true, true, true);
            SetGroupLocks(true, true);
        }
    } else if (mLevel == 0 && mMission == 2) {
        // One delay serves one request: with both 25 and 79 pending, the first shows 25 and a
        // second delay shows 79. Step 11 comes only when neither is pending.
        if (takePending(mPending[TUTORIAL_PENDING_25]))
            ShowStep(25);
        else if (!mPending[TUTORIAL_PENDING_79]) {
            if (ShowStep(11))
                SetGroupLocks(true, true);
        } else if (takePending(mPending[TUTORIAL_PENDING_79]))
            ShowStep(79);
    } else if (mLevel == 1 && mMission == 2 && !mPending[TUTORIAL_PENDING_76]) {
        if (takePending(mPending[TUTORIAL_PENDING_72]))
            ShowStep(72);
        else if (ShowStep(33)) {
            // Locks service upgrade, energy, water and demolition; gift, upgrade and repair stay
            // free.
            SetToolLocks(false, true, false, true, true, false, true);
            SetGroupLocks(true, true);
        }
    } else if (mLevel == 2 && mMission == 1 && mPending[TUTORIAL_PENDING_77]) {
        mPending[TUTORIAL_PENDING_77] = false;
        ShowStep(77);
    } else if (takePending(mPending[TUTORIAL_PENDING_76])) {
        ShowStep(76);
    }
}

int cTutorial::Update(int dt)
{
    cUIDispatch dispatch;
    if (mDisabled)
        return 0;
    // The delay and the actions go on without a visible step, since they are what brings up the
    // next one.
    if (mDelayTimer.Update(dt))
        OnDelayElapsed();
    UpdateActions(dt);
    if (mStepShown) {
        mText.Update(dt);
        mArrowBob.Update(dt);
        UIWnd::Update(dt);
    }
    return 0;
}

void cTutorial::UpdateActions(int dt)
{
    for (int i = 0; i < mActions.Size(); ++i) {
        // A result of 1 means that the action is finished. It is deleted and the loop ends,
        // because erasing shifts the indexes; the actions after it get their turn in the next
        // Update.
        if (mActions[i]->Update(dt) == 1) {
            delete mActions[i];
            mActions.EraseAt(i);
            return;
        }
    }
}

void cTutorial::AddAction(cTutorialAction* action)
{
    if (!action)
        return;
    // One place always stays free: a capacity of 10 would take nine actions and refuse the tenth.
    // The list owns what it is given, so a refused action is deleted here and the caller must not
    // use it again.
    if (static_cast<size_t>(mActions.Size()) + 1 >= decltype(mActions)::Capacity()) {
        reportAssert("!\"ARRAY OUT OF BOUNDS!\"", __FILE__, __LINE__);
        delete action;
        return;
    }
    mActions.PushBack(action);
}

// ---- The highest plain upgrade ----

int getTutorialUpgradeLevelMax(int level, int mission)
{
    // The lower limits of 10 and 11 hold only while tips are on in arcade mode; otherwise these
    // missions allow 12 like the rest.
    if (cTutorial::IsOn() && level == 2 && mission == 0)
        return 10;
    if (cTutorial::IsOn() && level == 2 && mission == 1)
        return 11;
    return 12;
}

int getTutorialUpgradeLevelMax()
{
    // Without a current tutorial there is no level or mission to ask about, so the full limit
    // applies.
    return gb_Tutorial ? getTutorialUpgradeLevelMax(gb_Tutorial->GetLevel(), gb_Tutorial->GetMission()) : 12;
}
