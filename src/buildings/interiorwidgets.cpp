/*
 * Draws a stair sprite with a blinking alpha, a button stretched with repeated tiles, and a bar
 * whose knob follows a value from 0 to 1. The stair's Update advances the blink and its Draw only
 * reads it. The bar creates its knob in Load and passes input to the base class only inside its
 * own bounds; after a key press or mouse move, SetValue brings mBarValue and mValue back in line.
 * The knob's place is worked out from that value at each draw.
 */
#include "buildings/interiorwidgets.h"

#include <cmath>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"

namespace {

constexpr int STAIR_FADE_MS = 500;
constexpr int STAIR_PHASE_A_MS = 1000;
constexpr int STAIR_PHASE_B_MS = 500;
// Indexed by UI state, so the order has to follow that enum.
const char* const kTileKeys[UI_STATES] = {"tileignore", "tilenormal", "tileactive", "tilepress"};

int widthOf(const CSprite* s) { return s ? s->mWidth : 0; }
int heightOf(const CSprite* s) { return s ? s->mHeight : 0; }

// Repeats the sprite across w pixels at (x, y), the last copy cut.
void fillAcross(CSprite* sprite, int x, int y, int w)
{
    // A width of zero would keep the loop below from ever advancing. For w = 25 and a sprite 10
    // wide, copies start at 0, 10 and 20, the last one 5 wide; a negative w draws nothing.
    const int sw = widthOf(sprite);
    if (!sprite || sw <= 0)
        return;
    for (int at = 0; at < w; at += sw) {
        const int part = w - at < sw ? w - at : sw;
        grDrawPart(x + at, y, part, heightOf(sprite), sprite, 0, 0, 0);
    }
}

} // namespace

// ---- Stair ----

UIStair::UIStair()
{
    mBlink.Set(STAIR_FADE_MS, STAIR_FADE_MS, 0.0f, 255.0f, 0.0f);
    mBlink.mRestart = true;
    mBlink.mBlink.mTimerA.mPeriod = STAIR_PHASE_A_MS;
    mBlink.mBlink.mTimerB.mPeriod = STAIR_PHASE_B_MS;
    mBlink.ResetAll();
}

int UIStair::Update(int ms)
{
    mBlink.Update(ms);
    return UIWndSprite::Update(ms);
}

int UIStair::Alpha() const
{
    if (mState == UI_STATE_ACTIVE || mState == UI_STATE_PRESS)
        return 255;
    return int(std::lround(mBlink.Get()));
}

int UIStair::Draw()
{
    if (mHidden)
        return 0;
    // One sprite serves all states; the state shows only through Alpha.
    CSprite* sprite = mSprites[UI_STATE_IGNORE];
    if (!sprite)
        return 0;
    const int a = Alpha();
    // The multiplication copies the alpha into all four bytes: 128 becomes 0x80808080. Values
    // outside 0 to 255 are clamped first, as they would spill into the neighbouring bytes.
    const uint32_t c = a >= 256 ? 0xFFFFFFFFu : uint32_t(a < 0 ? 0 : a) * 0x01010101u;
    grDrawColor(STAIR_DRAW_STYLE, mX, mY, sprite->mWidth, sprite->mHeight, sprite, 0, 0, sprite->mWidth,
                sprite->mHeight, c, 0);
    return 0;
}

// ---- Knob ----

UISlider::~UISlider()
{
    for (CSprite*& s : mTiles) {
        grReleaseSprite(s);
        s = nullptr;
    }
}

void UISlider::Load(const char* file, const char* section)
{
    UIWndButtonIE::Load(file, section);
    for (int s = 0; s < UI_STATES; ++s) {
        const std::string name = iniGetString(file, section, kTileKeys[s]);
        // Releasing the old tile first lets Load run again without losing a sprite.
        grReleaseSprite(mTiles[s]);
        mTiles[s] = name.empty() ? nullptr : grLoadSprite(name.c_str());
    }
}

int UISlider::Draw()
{
    if (mHidden)
        return 0;
    // A state beyond the table falls back to normal, which keeps the index inside mTiles.
    const int s = mState < UI_STATES ? int(mState) : int(UI_STATE_NORMAL);
    CSprite* left = mSprites[UI_SPRITE_LEFT + s];
    CSprite* right = mSprites[UI_SPRITE_RIGHT + s];
    CSprite* face = mSprites[s];
    const int xs = Width();
    if (left)
        grDrawSprite(mX, mY, left, 0);
    if (right)
        grDrawSprite(mX + xs - widthOf(right), mY, right, 0);
    // The face is centred and the tiles fill the gaps beside it. At x = 0 with width 100, ends of
    // 10 and a face of 30, the face starts at 35 and the fills cover 10 to 35 and 65 to 90.
    // Without a face both fills meet at 50.
    const int d = mX + (xs - widthOf(face)) / 2;
    if (face)
        grDrawSprite(d, mY, face, 0);
    const int leftEnd = mX + widthOf(left);
    fillAcross(mTiles[s], leftEnd, mY, d - leftEnd);
    const int faceEnd = d + widthOf(face);
    fillAcross(mTiles[s], faceEnd, mY, mX + xs - widthOf(right) - faceEnd);
    return 0;
}

// ---- Scroll bar ----

UIInteriorProgress::~UIInteriorProgress()
{
    grReleaseSprite(mBarTile);
    mBarTile = nullptr;
}

void UIInteriorProgress::Load(const char* file, const char* section)
{
    UISwitch::Load(file, section);
    const std::string tile = iniGetString(file, section, "tile");
    grReleaseSprite(mBarTile);
    mBarTile = tile.empty() ? nullptr : grLoadSprite(tile.c_str());
    ASSERT(mBarTile != 0);
    const std::string slider = iniGetString(file, section, "slider");
    if (!slider.empty()) {
        mSlider = new UISlider;
        AddChild(mSlider);
        mSlider->Load(file, slider.c_str());
        // Set after the knob's own Load, so the bar's position replaces whatever that left.
        mSlider->mX = mX;
        mSlider->mY = mY;
    }
    SetValue(0.5f);
}

// Snaps near the ends so that both can be reached: 0.015 becomes 0 and 0.985 becomes 1. mValue
// gets the same number because the base class handlers work on it.
void UIInteriorProgress::SetValue(float v)
{
    if (v < 0.02f)
        v = 0.0f;
    else if (v > 0.98f)
        v = 1.0f;
    mBarValue = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    mValue = mBarValue;
}

// The first child supplies the track width, so the order of children matters. With a track of 200,
// a knob of 40 and a value of 0.25, the knob moves 160 * 0.25 = 40 from mX; at 1 its right edge
// meets the track's end.
int UIInteriorProgress::KnobX() const
{
    const UIWnd* first = Child(0);
    const int track = first ? first->Width() : 0;
    const int knob = mSlider ? mSlider->Width() : 0;
    return mX + int(std::lround(float(track - knob) * mBarValue));
}

int UIInteriorProgress::Draw()
{
    if (mHidden)
        return 0;
    if (mBarTile) {
        const int tw = widthOf(mBarTile), th = heightOf(mBarTile);
        grDrawMode(INTERIOR_BAR_DRAW_STYLE, mX, mY, Width(), Height(), mBarTile, 0, 0, tw, th, 0);
    }
    if (mSlider) {
        mSlider->mX = int16_t(KnobX());
        mSlider->Draw();
    }
    return 0;
}

int UIInteriorProgress::OnKeyDown(int key, int position)
{
    if (!HitTest(uiPointX(position), uiPointY(position)))
        return 0;
    // The base handler leaves its result in mValue; SetValue then snaps it and copies it to
    // mBarValue, which KnobX and GetValue read.
    const int r = UIProgress::OnKeyDown(key, position);
    SetValue(mValue);
    return r;
}

int UIInteriorProgress::OnKeyUp(int key, int position)
{
    if (!HitTest(uiPointX(position), uiPointY(position)))
        return 0;
    return UIProgress::OnKeyUp(key, position);
}

int UIInteriorProgress::OnMouseMove(int buttons, int position)
{
    // A drag that leaves the bar stops changing the value until the pointer is back inside.
    if (!HitTest(uiPointX(position), uiPointY(position)))
        return 0;
    const int r = UIProgress::OnMouseMove(buttons, position);
    SetValue(mValue);
    return r;
}
