// Flying texts and flying sprites.

#include "map/flyingitems.h"

#include <algorithm>
#include <cmath>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"

namespace {

constexpr uint32_t FLYING_TEXT_MODE = 0x1E010204;
constexpr int FLYING_TEXT_TIME = 700;
constexpr int FLYING_MOVE_TIME = 600;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundToInt(float v) { return static_cast<int>(std::lround(v)); }

} // namespace

// Sets text, font and place but starts nothing: the text shows only after StartFlyingText. A null
// text leaves the record with an empty string.
void InitFlyingText(CGraphFont* font, const char16_t* text, sFlyingText* record, int x, int y, int hAlign)
{
    if (!ASSERT(record != 0))
        return;
    ASSERT(font != 0);
    record->mText[0] = u'\0';
    if (text)
    {
        CHECK_TEXT(u16len(text) < FLYING_TEXT_MAX, "u16len( text ) < BUFF_MAX");
        u16cpy(record->mText, text);
    }
    record->mFont = font;
    record->mX = x;
    record->mY = y;
    record->mHAlign = hAlign;
}

void StartFlyingText(sFlyingText* record)
{
    if (!ASSERT(record != 0))
        return;
    record->mIsActive = 1;
    // Alpha and scale run for the same time, so UpdateFlyingText can end the text on the scale
    // alone, when it has faded out.
    record->mAlpha.Set(FLYING_TEXT_TIME, 255.0f, 0.0f, false);
    record->mScale.Set(FLYING_TEXT_TIME, 1.0f, 2.0f, false);
}

void UpdateFlyingText(sFlyingText* record, int dt)
{
    if (!record)
        return;
    record->mAlpha.Update(dt);
    if (record->mScale.Update(dt))
        record->mIsActive = 0;
}

void DrawFlyingText(sFlyingText* record)
{
    if (!record || !record->mIsActive)
        return;
    CHECK_TEXT(record->mText[0] != u'\0', "mText[ 0 ] != L'\\0'");
    const int a = std::clamp(roundToInt(record->mAlpha.mValue), 0, 255);
    const float s = record->mScale.mValue;
    const float w = static_cast<float>(grTextWidthW(record->mFont, record->mText, 0x0FFFFFFF));
    const float h = static_cast<float>(grFontHeight(record->mFont));
    const int x = record->mX - roundToInt(w * (1.0f - s) * 0.5f);
    // Half of the added height goes above: a 20 pixel font at scale 1.5 gives 20 * -0.5 * 0.5 =
    // -5, so the text is drawn 5 pixels higher.
    const int y = record->mY + roundToInt(h * (1.0f - s) * 0.5f);
    // The alpha fills the top byte over white: 128 gives 0x80FFFFFF.
    grTextScaledW(FLYING_TEXT_MODE, record->mFont, x, y, s, s, record->mText,
                  static_cast<uint32_t>(a) << 24 | 0x00FFFFFF, 0, record->mHAlign, 0);
}

// Place and scale share one duration, so the sprite grows from nothing at the start to full size
// at the target. The picture is not set here; until mSprite is set, nothing is drawn.
void StartFlyingMove(sFlyingSprite* record, const sPoint& from, const sPoint& to)
{
    if (!ASSERT(record != 0))
        return;
    record->mX.Set(FLYING_MOVE_TIME, static_cast<float>(from.x), static_cast<float>(to.x), false);
    record->mY.Set(FLYING_MOVE_TIME, static_cast<float>(from.y), static_cast<float>(to.y), false);
    record->mScale.Set(FLYING_MOVE_TIME, 0.0f, 1.0f, false);
    record->mIsActive = 1;
}

// Returns true when the scale reports its end, which tells the caller that the sprite has arrived.
// Both coordinates are advanced first, so they too have had this step by then.
bool UpdateFlyingSprite(sFlyingSprite* record, int dt)
{
    if (!record)
        return false;
    record->mX.Update(dt);
    record->mY.Update(dt);
    if (!record->mScale.Update(dt))
        return false;
    record->mIsActive = 0;
    return true;
}

// Draws whenever a sprite is set, without looking at mIsActive, so the caller decides when to
// stop.
void DrawFlyingSprite(sFlyingSprite* record)
{
    if (!record || !record->mSprite)
        return;
    CSprite* sprite = record->mSprite;
    const int x = roundToInt(record->mX.mValue);
    const int y = roundToInt(record->mY.mValue);
    const int w = roundToInt(static_cast<float>(sprite->mWidth) * record->mScale.mValue);
    const int h = roundToInt(static_cast<float>(sprite->mHeight) * record->mScale.mValue);
    // Centred on the moving point: a 64 pixel wide sprite at scale 0.5 is drawn 32 wide, starting
    // 16 to the left of x.
    grDraw(x - w / 2, y - h / 2, w, h, sprite, 0, 0, sprite->mWidth, sprite->mHeight, 0);
}

// Clears the caller's own pointer, so a second call does nothing instead of releasing the sprite
// twice.
void releaseSpritePtr(CSprite*& sprite)
{
    if (!sprite)
        return;
    grReleaseSprite(sprite);
    sprite = nullptr;
}
