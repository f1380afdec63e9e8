/*
 * Loads a fade's bounds and step, then Update moves mAlpha towards AlphaEnd, cut to 0..255 for the
 * owner to apply.
 */
#include "gui/widgets/wndspriteext.h"

#include "engine/core/ini.h"

void UIWndSpriteExt::Load(const char* file, const char* section)
{
    UIWndSprite::Load(file, section);
    mAlphaStart = static_cast<int16_t>(iniGetInt(file, section, "AlphaStart"));
    mAlphaEnd = static_cast<int16_t>(iniGetInt(file, section, "AlphaEnd"));
    mAlphaInc = iniGetFloat(file, section, "AlphaInc");
}

int UIWndSpriteExt::Update(int)
{
    // A delay of 2 skips three updates, at 2, 1 and 0; at -1 the alpha moves.
    if (mDelay >= 0) {
        --mDelay;
        return 0;
    }
    const bool move = mDirection == 1 ? mAlpha < mAlphaEnd : mAlpha > mAlphaEnd;
    if (move)
        mAlpha = static_cast<int>(static_cast<float>(mAlpha) + mAlphaInc);
    if (mAlpha < 0)
        mAlpha = 0;
    if (mAlpha > 255)
        mAlpha = 255;
    return 0;
}
