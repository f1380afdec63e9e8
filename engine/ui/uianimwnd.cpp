/*
 * Loads timed key frames and, on each update, sets position and visibility from the two frames
 * around the elapsed time. Frames must be listed by rising time, because the last one's time
 * serves as the period.
 */
#include "engine/ui/uianimwnd.h"

#include "engine/core/ini.h"
#include "engine/ui/uidelete.h"

#include <string>

void UIAnimWnd::Load(const char* file, const char* section)
{
    UIWnd::Load(file, section);
    // Resetting the count stops the old animation when a reload finds no animkey.
    mKeyCount = 0;
    const std::string keys = iniGetString(file, section, "animkey");
    if (!keys.empty())
        LoadKeys(keys.c_str());
}

void UIAnimWnd::LoadKeys(const char* file)
{
    for (int k = 0; k < UI_ANIM_KEYS_MAX; ++k) {
        const std::string section = std::to_string(k);
        const int time = iniGetInt(file, section.c_str(), "time");
        // Time 0 is accepted for the first key only; later it ends the list, and mKeyCount keeps
        // the keys read so far.
        if (k > 0 && time == 0)
            break;
        sUIAnimKey& key = mKeys[k];
        key.mTime = time;
        key.mX = static_cast<int16_t>(iniGetInt(file, section.c_str(), "x"));
        key.mY = static_cast<int16_t>(iniGetInt(file, section.c_str(), "y"));
        key.mVisible = iniGetInt(file, section.c_str(), "visible");
        mKeyCount = k + 1;
    }
}

void UIAnimWnd::Animate()
{
    // Update calls this only with two or more keys, so the index is valid.
    const int period = mKeys[mKeyCount - 1].mTime;
    if (period == 0)
        return;
    const int t = mElapsed % period;
    for (int i = 0; i + 1 < mKeyCount; ++i) {
        const sUIAnimKey& a = mKeys[i];
        const sUIAnimKey& b = mKeys[i + 1];
        // Two keys with equal times are skipped, as the fraction below would divide by zero.
        if (a.mTime == b.mTime || t < a.mTime || t > b.mTime)
            continue;
        // The fraction is fixed point with 4096 as one. Times 0 and 1000 with t = 250 give f =
        // 1024, so a move from 100 to 300 stands at 100 + 50 = 150.
        const int64_t f = (int64_t{t} - a.mTime) * 4096 / (int64_t{b.mTime} - a.mTime);
        mX = static_cast<int16_t>(a.mX + ((b.mX - a.mX) * f >> 12));
        mY = static_cast<int16_t>(a.mY + ((b.mY - a.mY) * f >> 12));
        // Visibility is not blended: the earlier key's value holds for the whole stretch.
        mHidden = !a.mVisible;
        return;
    }
}

int UIAnimWnd::Update(int ms)
{
    cUIDispatch dispatch;
    if (mKeyCount >= 2)
        Animate();
    return UIWnd::Update(ms);
}
