/*
 * Builds the mission's goals as a set of icons and draws one at a time. Build reads the targets,
 * makes up to GOAL_ICONS_MAX icons and sorts them by the mission's keys; it fills in no progress,
 * so UpdateIcons has to follow before counts and completion are right. An icon's UpdateProgress
 * rewrites its text and calls SetComplete, which starts the fade; Update then runs the fades and
 * moves mCurrent on when the shown one ends. The icons aren't children of the view: it holds them
 * in mIcons and updates, draws and deletes them itself.
 */
#include "gui/hud/goalinterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "gui/widgets/goaltext.h"
#include "level/maptargets.h"
#include "map/mapsmanager.h"

namespace {

constexpr const char* kMoneySection = "GoalMoney";
constexpr const char* kBuildingSection = "GoalBuilding";
constexpr const char* kMoneyText = "MoneyText";
constexpr const char* kBuildingText = "BuildingText";
constexpr const char* kBuildingHint = "BuildingHint";
constexpr const char* kUpgradeHint = "UpgradeHint";
constexpr const char* kMoneyPicture = "Interface_GoalMoneyBig";
constexpr const char* kSignKey = "#INTERFACE_GOAL_X";
constexpr int kGoalAnimSlot = 8;
constexpr int kFadeMs = 3000;
constexpr float kFadeFrom = 255.0f;
constexpr float kFadeTo = 100.0f;
constexpr uint32_t kGreyMode = 0x1E010404;
constexpr int kMoneyTextShift = 10;

// Looks at direct children only and gives the first match, or null, so each caller decides whether
// a missing text matters.
UIWnd* findNamed(const UIWnd* parent, const char* name)
{
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (parent->Child(i)->IsNamed(name))
            return parent->Child(i);
    return nullptr;
}

// Digits of a number appended to a wide string.
void appendNumber(std::u16string& out, int n)
{
    // A 32-bit int needs at most 11 characters and the terminator, so 16 is enough.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", n);
    for (const char* p = digits; *p; ++p)
        out += static_cast<char16_t>(*p);
}

} // namespace

// ---- One goal ----

UIGoalIcon::~UIGoalIcon()
{
    releaseAnimSprite(&mPicture);
}

void UIGoalIcon::SetPicture(const cAnimation* source)
{
    // A null source leaves the picture as it was, so the constructors can pass on a failed lookup
    // without a check.
    if (source)
        initAnim(source, &mPicture);
}

void UIGoalIcon::LoadIcon(const char* ini, const char* section)
{
    UIWnd::Load(ini, section);
}

void UIGoalIcon::AddGoalText(const char* ini, const char* section)
{
    auto* text = new UIGoalText;
    AddChild(text);
    text->Load(ini, section);
    // Set after Load, so these two values stand whatever the section gave.
    text->mState = UI_STATE_IGNORE;
    text->mSelect = 1;
}

void UIGoalIcon::SetComplete(bool complete)
{
    // The fade starts only on the change from open to complete. UpdateProgress can report the same
    // reached goal many times, and without the mComplete test each call would start the three
    // seconds anew.
    if (complete && !mComplete)
        mFade.Set(kFadeMs, kFadeFrom, kFadeTo, false);
    mComplete = complete ? 1 : 0;
}

int UIGoalIcon::Update(int ms)
{
    cUIDispatch dispatch;
    // The children get the fade level as it stands before the timer advances below. The result is
    // 1 on the step that ends the fade, which UIGoalInterface::Update waits for.
    const int level = static_cast<int>(std::lround(mFade.mValue));
    for (int i = 0; i < ChildCount(); ++i)
        Child(i)->OnCommand(mComplete, level, 0);
    return mFade.Update(ms) ? 1 : 0;
}

int UIGoalIcon::Draw()
{
    cUIDispatch dispatch;
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    if (mComplete) {
        // One level serves as red, green, blue and alpha: the end value 100 gives colour 0x646464
        // and alpha 100. The clamp keeps a value from spilling into the neighbouring byte.
        const uint32_t v = static_cast<uint32_t>(std::clamp(static_cast<int>(std::lround(mFade.mValue)), 0, 255));
        mPicture.mStyle = kGreyMode;
        mPicture.mColor = v << 16 | v << 8 | v;
        mPicture.mAlpha = static_cast<int>(v);
    }
    drawAnim({mX, mY}, {1.0f, 1.0f}, &mPicture);
    return 0;
}

UIMoneyGoalIcon::UIMoneyGoalIcon()
{
    SetPicture(getAnimationManager().GetAnimation(kMoneyPicture));
}

void UIMoneyGoalIcon::LoadGoal(const char* ini)
{
    LoadIcon(ini, kMoneySection);
    AddGoalText(ini, kMoneyText);
}

void UIMoneyGoalIcon::UpdateProgress(cMapTargets* targets)
{
    if (!ASSERT(targets != 0))
        return;
    if (UIWnd* text = findNamed(this, kMoneyText)) {
        text->SetTextf("%d", targets->mMoneyGoal);
        const int width = grTextWidthW(text->mFont, text->mText, 0x0FFFFFFF);
        const CSprite* picture = mPicture.Sprite();
        const int pictureWidth = picture ? picture->mWidth : 0;
        text->mXs = static_cast<int16_t>(width);
        // Centres the text on the picture, then shifts it right by 10. With a picture 80 wide, a
        // text 30 wide and the icon at 100, x is 40 - 15 + 100 + 10 = 135. The position is worked
        // out afresh from mX, so repeated calls don't make the text drift.
        text->mX = static_cast<int16_t>(pictureWidth / 2 - width / 2 + mX + kMoneyTextShift);
    }
    SetComplete(targets->mIsMoneyMet);
}

UIBuildingGoalIcon::UIBuildingGoalIcon(int type, int kind, int rank) : mType(type), mKind(static_cast<uint8_t>(kind))
{
    // A goal of own buildings takes slot 8 and ignores the rank; an upgrade goal shows the rank to
    // reach, so rank 2 takes slot 10.
    const int slot = kind == GOAL_KIND_BUILDINGS ? kGoalAnimSlot : kGoalAnimSlot + rank;
    const char* name = GetBuildFactory().GetAnimName(type, slot);
    if (ASSERT(name != 0) && name[0])
        SetPicture(getAnimationManager().GetAnimation(name));
}

void UIBuildingGoalIcon::LoadGoal(const char* ini)
{
    LoadIcon(ini, kBuildingSection);
    AddGoalText(ini, kBuildingText);
    AddGoalText(ini, mKind == GOAL_KIND_BUILDINGS ? kBuildingHint : kUpgradeHint);
}

void UIBuildingGoalIcon::UpdateProgress(cMapTargets* targets)
{
    if (!ASSERT(targets != 0))
        return;
    int required = 0, reached = 0;
    targets->GetGoal(mType, mKind, required, reached);
    // A goal of a single building keeps its text as loaded. Otherwise the count is rewritten: 2 of
    // 5 reads "2 x 5" when the translation gives no sign, and of a longer sign only the first
    // character is used.
    if (required > 1) {
        UIWnd* text = findNamed(this, kBuildingText);
        // Reached, the sign, required: the sign always stands between blanks, whatever the digits.
        if (ASSERT(text != 0)) {
            const char16_t* sign = translationGet(iniCache(), kSignKey);
            std::u16string count;
            appendNumber(count, reached);
            count += u' ';
            count += sign && sign[0] ? sign[0] : u'x';
            count += u' ';
            appendNumber(count, required);
            text->SetText(count.c_str());
        }
    }
    SetComplete(reached >= required);
}

// ---- The goal view ----

UIGoalInterface::UIGoalInterface() = default;

UIGoalInterface::~UIGoalInterface()
{
    for (int i = 0; i < mIcons.Size(); ++i)
        delete mIcons[i];
}

UIGoalIcon* UIGoalInterface::Icon(int index) const
{
    return index >= 0 && index < mIcons.Size() ? mIcons[index] : nullptr;
}

void UIGoalInterface::Build(const char* ini, cMapTargets* targets, int level, int mission)
{
    if (!ASSERT(ini != 0) || !ASSERT(targets != 0))
        return;
    const tGoalOrder& keys = getMissionGoalOrder(unsigned(level), unsigned(mission));
    struct sKeyed {
        int mKey;
        UIGoalIcon* mIcon;
    };
    cFixedVector<sKeyed, GOAL_ICONS_CAPACITY> made;
    // Keys are dealt in the order the icons are made: money first, then own buildings by rising
    // type, then upgrades by rising type. The mission's order table has to follow the same
    // sequence.
    auto add = [&](UIGoalIcon* icon) {
        if (made.Size() >= GOAL_ICONS_MAX) {
            made.PushBack({0, nullptr}); // reports the goal that does not fit
            delete icon;
            return;
        }
        made.PushBack({keys[size_t(made.Size())], icon});
    };
    if (targets->mMoneyGoal > 0) {
        auto* icon = new UIMoneyGoalIcon;
        icon->LoadGoal(ini);
        add(icon);
    }
    for (int kind : {GOAL_KIND_BUILDINGS, GOAL_KIND_UPGRADES})
        for (int type = 1; type <= TARGET_TYPES_MAX; ++type) {
            int required = 0, reached = 0;
            targets->GetGoal(type, kind, required, reached);
            if (required <= 0)
                continue;
            auto* icon = new UIBuildingGoalIcon(type, kind, targets->GetUpgradeRank(type));
            icon->LoadGoal(ini);
            add(icon);
        }
    sKeyed sorted[GOAL_ICONS_MAX] = {};
    const int count = made.Size();
    for (int i = 0; i < count; ++i)
        sorted[i] = made[size_t(i)];
    // Lower keys come first. The sort is stable, so goals with equal keys stay in the order they
    // were made.
    std::stable_sort(sorted, sorted + count, [](const sKeyed& a, const sKeyed& b) { return a.mKey < b.mKey; });
    for (int i = 0; i < count; ++i)
        mIcons.PushBack(sorted[i].mIcon);
}

void UIGoalInterface::UpdateIcons(cMapTargets* targets)
{
    for (int i = 0; i < mIcons.Size(); ++i)
        mIcons[i]->UpdateProgress(targets);
}

int UIGoalInterface::CountActive() const
{
    int n = 0;
    for (int i = 0; i < mIcons.Size(); ++i)
        if (!mIcons[i]->IsComplete() || mIcons[i]->IsFading())
            ++n;
    return n;
}

void UIGoalInterface::SelectActive(int n)
{
    int seen = 0;
    for (int i = 0; i < mIcons.Size(); ++i) {
        // The same test as in CountActive, so an n from 0 to CountActive() - 1 finds an icon; any
        // other n leaves mCurrent as it was.
        if (mIcons[i]->IsComplete() && !mIcons[i]->IsFading())
            continue;
        if (seen++ == n) {
            mCurrent = i;
            return;
        }
    }
}

int UIGoalInterface::GetCurrentTab() const
{
    // Turns an index over all icons into one over the tabs: with mCurrent 3 and icons 0 and 2
    // complete, the result is 1.
    int before = 0;
    for (int i = 0; i < mCurrent && i < mIcons.Size(); ++i)
        if (mIcons[i]->IsComplete())
            ++before;
    return mCurrent - before;
}

int UIGoalInterface::Update(int ms)
{
    cUIDispatch dispatch;
    for (int i = 0; i < mIcons.Size(); ++i) {
        UIGoalIcon* icon = mIcons[i];
        // Icons that aren't shown are updated too, so their fades run out unseen. Only the end of
        // the shown icon's fade changes mCurrent, and when no open goal is left the faded icon
        // stays on view.
        const bool ended = icon->Update(ms) != 0;
        if (!ended || i != mCurrent || !icon->IsComplete() || icon->IsFading())
            continue;
        for (int j = 0; j < mIcons.Size(); ++j)
            if (!mIcons[j]->IsComplete()) {
                mCurrent = j;
                break;
            }
    }
    return 0;
}

int UIGoalInterface::Draw()
{
    cUIDispatch dispatch;
    // The range test also covers a view without goals, where mCurrent is 0 and the list is empty.
    if (mCurrent >= 0 && mCurrent < mIcons.Size() && mIcons[mCurrent])
        mIcons[mCurrent]->Draw();
    return 0;
}
