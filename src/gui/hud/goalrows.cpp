/*
 * Loads, updates and draws the rows of the goals window. UIGoalWnd fixes the sequence and leaves
 * the content to its subclasses: Load makes the two signs and then calls LoadItems, Draw puts
 * DrawPictures over the row's own sprite, and SetComplete swaps the signs and calls SetDone.
 * UpdateProgress takes a goal's numbers from the targets and passes them to SetValue and
 * SetComplete; these find texts by name and recolour pictures, so it has to come after Load. The
 * pictures aren't child items and keep positions of their own, which Move must shift along with
 * the row.
 */
#include "gui/hud/goalrows.h"

#include <algorithm>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/animationmanager.h"
#include "gui/widgets/goaltext.h"
#include "level/maptargets.h"

namespace {

constexpr const char* kMoneyAnim = "Interface_GoalMoneyBig";
constexpr const char* kGalkaAnim = "Cursor_Galka";
constexpr const char* kAskAnim = "Goal_MiniAsk";
constexpr const char* kAskCompleteAnim = "Goal_MiniAskComplete";
constexpr const char* kArrowAnim = "Goal_Arrow";
// The building's goal picture, then its pictures at ranks 1..3.
constexpr int kGoalPictureSlot = 8;
// Unique and service buildings name themselves; houses show a count.
constexpr int kFirstNamedType = 9;
// The centre the pair of texts of a named building is laid around, doubled.
constexpr int kSellPairCentre2 = 1079;
constexpr int kSellPairGap = 5;
constexpr int kRankOneWiden = 30;
constexpr int kRankSpread = 6;
constexpr int kAskLift = 10;

const sVec2 kNatural{1.0f, 1.0f};

void drawAt(cAnimation& anim, int x, int y)
{
    // An animation without a sprite is skipped, so the rows needn't check whether copyGoalAnim
    // found their picture.
    if (anim.Sprite())
        drawAnim({x, y}, kNatural, &anim);
}

} // namespace

bool copyGoalAnim(const char* name, cAnimation* target)
{
    // On failure the target isn't touched. This test lets callers pass on the result of
    // GetAnimName unchecked.
    if (!name || !name[0])
        return false;
    cAnimation* source = getAnimation(name);
    if (!source || !source->Sprite())
        return false;
    initAnim(source, target);
    return true;
}

void setGoalAnimDone(cAnimation* anim)
{
    // Works on the row's own copy, so the same picture used elsewhere keeps its colours.
    anim->mStyle = GOAL_DONE_STYLE;
    anim->mColor = GOAL_DONE_COLOR;
}

// ---- The common row ----

void UIGoalWnd::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    CreateItem(file, "GoalSign", UI_STATE_IGNORE, -1);
    // The complete sign stays hidden until SetComplete(true), which finds it again by name.
    if (UIWnd* complete = CreateItem(file, "GoalSignComplete", UI_STATE_IGNORE, -1))
        complete->mHidden = true;
    LoadItems(file, section);
}

int UIGoalWnd::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    ApplyPressShift();
    UIWndSprite::Draw();
    RemovePressShift();
    DrawPictures();
    return 0;
}

void UIGoalWnd::SetComplete(bool flag)
{
    // Names are kept to 15 characters, so "GoalSignComplete" answers to the shorter name.
    UIWnd* sign = FindChild("GoalSign");
    UIWnd* done = FindChild("GoalSignComplet");
    // An open goal shows its sign only once mBlink is cleared, as UIGoals::ShowOk does; until then
    // it has no sign. A reached goal shows the complete sign whatever mBlink is.
    if (sign)
        sign->mHidden = flag ? true : mBlink != 0;
    if (done)
        done->mHidden = !flag;
    mComplete = flag ? 1 : 0;
    if (flag)
        SetDone();
}

void UIGoalWnd::GreyText(const char* name)
{
    // A missing text is passed over, which lets UIGoalSell::SetDone list the texts of both its
    // variants.
    if (UIWnd* text = FindChild(name))
        text->OnCommand(1, GOAL_DONE_TEXT_LEVEL, 0);
}

void UIGoalWnd::AddGoalText(const char* file, const char* section)
{
    // Goal texts never take input and draw with font style 1.
    AddItem(new UIGoalText, file, section, UI_STATE_IGNORE, 1);
}

// ---- Money ----

void UIGoalMoney::LoadItems(const char* file, const char* section)
{
    CreateItem(file, "CirclePad", UI_STATE_IGNORE, -1);
    CreateItem(file, "MoneyTextPad", UI_STATE_IGNORE, -1);
    AddGoalText(file, "MoneyText1");
    AddGoalText(file, "MoneyNum");
    copyGoalAnim(kMoneyAnim, &mAnim);
    mAnimPos = {iniGetInt(file, section, "animPosX"), iniGetInt(file, section, "animPosY")};
}

void UIGoalMoney::Move(int dx, int dy)
{
    UIGoalWnd::Move(dx, dy);
    mAnimPos.x += dx;
    mAnimPos.y += dy;
}

void UIGoalMoney::UpdateProgress(const cMapTargets* targets)
{
    // The targets must not be null here; UIGoals::UpdateGoals checks them before it calls the
    // rows.
    SetValue(targets->mMoneyGoal);
    SetComplete(targets->mIsMoneyMet);
}

void UIGoalMoney::SetValue(int n)
{
    if (UIWnd* num = FindChild("MoneyNum"))
        num->SetTextf("%d $", n);
}

void UIGoalMoney::DrawPictures() { drawAt(mAnim, mAnimPos.x, mAnimPos.y); }

void UIGoalMoney::SetDone()
{
    setGoalAnimDone(&mAnim);
    GreyText("MoneyText1");
    GreyText("MoneyNum");
}

// ---- Buildings of a type ----

UIGoalSell::~UIGoalSell()
{
    for (cAnimation& anim : mAnims)
        releaseAnimSprite(&anim);
    releaseAnimSprite(&mGalka);
}

void UIGoalSell::LoadItems(const char* file, const char* section)
{
    CreateItem(file, "TextPad", UI_STATE_IGNORE, -1);
    if (mType >= kFirstNamedType) {
        AddGoalText(file, "SellText2");
        AddGoalText(file, "SellText3");
        UIWnd* kind = FindChild("SellText2");
        UIWnd* name = FindChild("SellText3");
        if (kind && name) {
            name->SetText(GetBuildFactory().GetName(mType));
            // The name's width has to be set before the two texts are placed, since both positions
            // depend on it. With widths 100 and 80 the first text lands at (1079 - 180) / 2 = 449
            // and the name at 449 + 100 + 5 = 554; the gap isn't counted in the centring.
            name->mXs = static_cast<int16_t>(grTextWidthW(name->mFont, name->mText, 0x0FFFFFFF));
            kind->mX = static_cast<int16_t>((kSellPairCentre2 - kind->Width() - name->Width()) / 2);
            name->mX = static_cast<int16_t>(kind->mX + kind->Width() + kSellPairGap);
        }
    } else {
        AddGoalText(file, "SellText1");
        AddGoalText(file, "SellNum");
    }
    const char* anim = GetBuildFactory().GetAnimName(mType, kGoalPictureSlot);
    // Each picture is a separate copy, because UpdateProgress greys them one by one. All five are
    // filled, as the required number isn't known yet.
    for (cAnimation& copy : mAnims)
        copyGoalAnim(anim, &copy);
    copyGoalAnim(kGalkaAnim, &mGalka);
    mAnimPos = {iniGetInt(file, section, "animPosX"), iniGetInt(file, section, "animPosY")};
}

void UIGoalSell::Move(int dx, int dy)
{
    UIGoalWnd::Move(dx, dy);
    mAnimPos.x += dx;
    mAnimPos.y += dy;
}

void UIGoalSell::UpdateProgress(const cMapTargets* targets)
{
    int required = 0, reached = 0;
    targets->GetGoal(mType, GOAL_KIND_BUILDINGS, required, reached);
    SetValue(required);
    SetComplete(reached >= required);
    // With 2 of 4 reached, the first two pictures turn grey. The clamp keeps the index inside
    // mAnims when more than five are reached.
    const int done = std::clamp(reached, 0, GOAL_SELL_PICTURES);
    for (int i = 0; i < done; ++i)
        setGoalAnimDone(&mAnims[i]);
    mReached = reached;
}

void UIGoalSell::SetValue(int n)
{
    if (UIWnd* num = FindChild("SellNum"))
        num->SetTextf("%d", n);
    // Zero means that no requirement has been set yet; once one is, later calls don't shift the
    // pictures again. For 3 pictures the shift is (70 - 210) / 2 = -70, which puts them at -70, 0
    // and +70 around the loaded position. Shown reads mRequired, so the new value is stored before
    // the shift is worked out.
    const bool first = mRequired == 0;
    mRequired = n;
    // Centred once on the pictures actually drawn.
    if (first)
        mAnimPos.x += (GOAL_SELL_STEP - GOAL_SELL_STEP * Shown()) / 2;
}

int UIGoalSell::Shown() const { return std::clamp(mRequired, 0, GOAL_SELL_PICTURES); }

void UIGoalSell::DrawPictures()
{
    // The first pictures carry the check marks: 2 reached of 4 leaves the last two without one.
    const int checked = std::min(mReached, Shown());
    for (int i = 0; i < Shown(); ++i) {
        const int x = mAnimPos.x + GOAL_SELL_STEP * i;
        drawAt(mAnims[i], x, mAnimPos.y);
        if (i < checked)
            drawAt(mGalka, x, mAnimPos.y);
    }
}

void UIGoalSell::SetDone()
{
    // Only the texts are dimmed here. UpdateProgress greys the pictures itself, since they change
    // while the goal is still partly reached.
    GreyText("SellText1");
    GreyText("SellText2");
    GreyText("SellText3");
    GreyText("SellNum");
}

// ---- Upgrades of a type ----

UIGoalUpgrade::~UIGoalUpgrade()
{
    for (cAnimation& anim : mAnims)
        releaseAnimSprite(&anim);
    releaseAnimSprite(&mAsk);
    releaseAnimSprite(&mAskComplete);
    releaseAnimSprite(&mArrow);
}

// A rank below 1 counts as 1 and one above 3 as 3, so loops up to and including Rank() stay inside
// the four entries of mAnims.
int UIGoalUpgrade::Rank() const { return std::clamp(mRank, 1, GOAL_UPGRADE_RANK_MAX); }

void UIGoalUpgrade::LoadItems(const char* file, const char* section)
{
    CreateItem(file, "TextPad", UI_STATE_IGNORE, -1);
    AddGoalText(file, "UpgradeText1");
    // All four pictures are fetched whatever the rank: slots 8 to 11 for ranks 0 to 3.
    for (int rank = 0; rank <= GOAL_UPGRADE_RANK_MAX; ++rank)
        copyGoalAnim(GetBuildFactory().GetAnimName(mType, kGoalPictureSlot + rank), &mAnims[rank]);
    copyGoalAnim(kAskAnim, &mAsk);
    copyGoalAnim(kAskCompleteAnim, &mAskComplete);
    copyGoalAnim(kArrowAnim, &mArrow);
    auto read = [&](const char* x, const char* y) {
        return sPoint{iniGetInt(file, section, x), iniGetInt(file, section, y)};
    };
    mAnimPos = read("animPosX", "animPosY");
    mAnimDelta = read("animDeltaX", "animDeltaY");
    mArrowPos = read("arrowPosX", "arrowPosY");
    mArrowDelta = read("arrowDeltaX", "arrowDeltaY");
    mAskDelta = read("askDeltaX", "askDeltaY");
    // Centre the chain of r + 1 pictures; a single step spreads wider.
    const int r = Rank();
    // With a delta of 100, r = 3 moves the chain left by 100 + 18 = 118 and r = 2 by 50 + 12 = 62.
    const int v = mAnimDelta.x * (r - 1) / 2 + kRankSpread * r;
    mAnimPos.x -= v;
    mArrowPos.x -= v;
    if (r == 1) {
        // Starting 30 further left with a step 30 longer moves only the first picture; the second
        // stays where v put it, and so does the arrow.
        mAnimPos.x -= kRankOneWiden;
        mAnimDelta.x += kRankOneWiden;
    }
}

void UIGoalUpgrade::Move(int dx, int dy)
{
    UIGoalWnd::Move(dx, dy);
    // mAnimDelta and mArrowDelta are steps between neighbours, so only the two starting points
    // move.
    mAnimPos.x += dx;
    mAnimPos.y += dy;
    mArrowPos.x += dx;
    mArrowPos.y += dy;
}

void UIGoalUpgrade::UpdateProgress(const cMapTargets* targets)
{
    int required = 0, reached = 0;
    targets->GetGoal(mType, GOAL_KIND_UPGRADES, required, reached);
    SetValue(required);
    SetComplete(reached >= required);
}

// The row has no number text to fill, but UIGoalWnd requires the method.
void UIGoalUpgrade::SetValue(int) {}

void UIGoalUpgrade::DrawPictures()
{
    const int r = Rank();
    // A goal of rank 2 draws three pictures, two arrows and two marks.
    for (int i = 0; i <= r; ++i)
        drawAt(mAnims[i], mAnimPos.x + i * mAnimDelta.x, mAnimPos.y);
    for (int i = 0; i < r; ++i)
        drawAt(mArrow, mArrowPos.x + i * mArrowDelta.x, mArrowPos.y);
    cAnimation& ask = mComplete ? mAskComplete : mAsk;
    const CSprite* sprite = ask.Sprite();
    const int half = sprite ? sprite->mWidth / 2 : 0;
    // The mark sits half its width left of the picture's x and 10 above its y. The last picture,
    // the rank to reach, gets none.
    for (int i = 0; i < r; ++i)
        drawAt(ask, mAnimPos.x + i * mAnimDelta.x - half, mAnimPos.y - kAskLift);
}

void UIGoalUpgrade::SetDone()
{
    // The marks aren't tinted, since DrawPictures switches to mAskComplete once mComplete is set.
    // Pictures beyond Rank() aren't drawn and are left alone.
    for (int i = 0; i <= Rank(); ++i)
        setGoalAnimDone(&mAnims[i]);
    setGoalAnimDone(&mArrow);
    GreyText("UpgradeText1");
}

// ---- Separator ----

int UILine::Draw()
{
    // Takes the ignore sprite directly, whatever mState is. The sprite keeps its own height; only
    // the width is stretched.
    CSprite* sprite = mSprites[UI_STATE_IGNORE];
    if (mHidden || !sprite)
        return 0;
    grDraw(mX, mY, Width(), sprite->mHeight, sprite, 0, 0, sprite->mWidth, sprite->mHeight, 0);
    return 0;
}
