#pragma once
// A sprite moved along key frames read from an INI file (sections "0".."31" with "time", "x", "y",
// "visible"); positions are absolute and the animation repeats with the last key frame's time.

#include "engine/ui/uisprite.h"

#include <cstdint>

constexpr int UI_ANIM_KEYS_MAX = 32;

struct sUIAnimKey {
    int16_t mX = 0;
    int16_t mY = 0;
    int mTime = 0;
    int mVisible = 0;
};

class UIAnimWnd : public UIWndSprite
{
public:
    void Load(const char* file, const char* section) override;
    int Update(int ms) override;

    int mKeyCount = 0;
    sUIAnimKey mKeys[UI_ANIM_KEYS_MAX] = {};

private:
    void LoadKeys(const char* file);
    // Places the widget for the elapsed time; with no matching pair it stays where it is.
    void Animate();
};
