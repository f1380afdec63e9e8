/*
 * Loads sets of border sprites from an INI section and draws two kinds of window frame with them.
 * Both classes check their arguments, load the plain window fields, then fill a sprite array
 * through the shared helpers, and their destructors release that array. Draw hands the sprites by
 * index to a drawing helper, so the key tables here and the enums in the header must keep the same
 * order.
 */
#include "gui/widgets/frame.h"

#include "engine/core/errorbox.h"
#include "engine/core/ini.h"
#include "engine/core/report.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "framework/graphhelpers.h"

#include <string>

namespace {

const char* const kFrameKeys[FRAME_SPRITES] = {"leftUp", "rightUp", "leftDown", "rightDown",
                                               "up",     "down",    "left",     "right"};
// Unlike the table above, "right" comes before "up" here, as in eBorderSprite.
const char* const kBorderKeys[BORDER_SPRITES] = {"leftUp", "rightUp", "leftDown", "rightDown", "right", "up"};

// The checks every frame makes of its arguments; false when there is nothing to load from.
bool checkFrameArgs(const char* strINI, const char* section)
{
    // The && keeps the first character of a null pointer from being read. File and section are
    // checked in separate statements, so a bad file does not hide a bad section.
    const bool file = ASSERT(strINI != 0) && ASSERT(strINI[ 0 ] != '\0');
    const bool part = ASSERT(section != 0) && ASSERT(section[ 0 ] != '\0');
    return strINI && section && file && part;
}

} // namespace

CSprite* loadFrameSprite(const char* file, const char* section, const char* key)
{
    const std::string name = iniGetString(file, section, key);
    CSprite* sprite = grLoadSprite(name.c_str());
    if (!sprite)
        ErrorMissingSpriteBox(name.c_str(), file);
    return sprite;
}

void loadFrameSprites(CSprite** slots, const char* const* keys, int count, const char* file, const char* section)
{
    for (int i = 0; i < count; ++i) {
        // The old sprite goes first, so a second Load does not leak it; on the first one the slot
        // is still null.
        grReleaseSprite(slots[i]);
        slots[i] = loadFrameSprite(file, section, keys[i]);
    }
}

void releaseFrameSprites(CSprite** slots, int count)
{
    for (int i = 0; i < count; ++i) {
        grReleaseSprite(slots[i]);
        // Cleared so that a later load or release does not let go of the same sprite twice.
        slots[i] = nullptr;
    }
}

// ---- UIFrame ----

UIFrame::~UIFrame() { releaseFrameSprites(mFrame, FRAME_SPRITES); }

void UIFrame::Load(const char* strINI, const char* section)
{
    if (!checkFrameArgs(strINI, section))
        return;
    // Calls the UIWnd version directly, so the loading of the classes in between is skipped.
    UIWnd::Load(strINI, section);
    loadFrameSprites(mFrame, kFrameKeys, FRAME_SPRITES, strINI, section);
    // The cast keeps the low eight bits: 255 stays 255, but 256 becomes 0.
    mR = static_cast<uint8_t>(iniGetInt(strINI, section, "r"));
    mG = static_cast<uint8_t>(iniGetInt(strINI, section, "g"));
    mB = static_cast<uint8_t>(iniGetInt(strINI, section, "b"));
    mColorAlpha = 255;
    mState = UI_STATE_IGNORE;
}

int UIFrame::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    // Packed as 0xRRGGBB: 255, 128, 0 gives 0xFF8000. The alpha travels as an argument of its own.
    const uint32_t fill = static_cast<uint32_t>(mR) << 16 | static_cast<uint32_t>(mG) << 8 | mB;
    drawFrame9({mX, mY}, {Width(), Height()}, mFrame[FRAME_LEFT_UP], mFrame[FRAME_RIGHT_UP], mFrame[FRAME_LEFT_DOWN],
               mFrame[FRAME_RIGHT_DOWN], mFrame[FRAME_UP], mFrame[FRAME_DOWN], mFrame[FRAME_LEFT],
               mFrame[FRAME_RIGHT], fill, mAlpha);
    return 0;
}

// ---- UIBorderFrame ----

UIBorderFrame::~UIBorderFrame() { releaseFrameSprites(mBorder, BORDER_SPRITES); }

void UIBorderFrame::Load(const char* strINI, const char* section)
{
    if (!checkFrameArgs(strINI, section))
        return;
    UIWnd::Load(strINI, section);
    loadFrameSprites(mBorder, kBorderKeys, BORDER_SPRITES, strINI, section);
    mState = UI_STATE_IGNORE;
}

int UIBorderFrame::Draw()
{
    cUIDispatch dispatch;
    if (mHidden)
        return 0;
    drawFrameTiled({mX, mY}, {Width(), Height()}, mBorder[BORDER_LEFT_UP], mBorder[BORDER_RIGHT_UP],
                   mBorder[BORDER_LEFT_DOWN], mBorder[BORDER_RIGHT_DOWN], mBorder[BORDER_UP], mBorder[BORDER_RIGHT]);
    return 0;
}
