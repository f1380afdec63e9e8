/*
 * Plays one logo from its ini section and then puts the next one in its place. The constructor
 * reads the section into timing, colour and picture fields; after that Draw picks the video frame
 * and the veil strength from the elapsed time, and Update ends the logo. A null mSprite marks the
 * end of the sequence: an index past the last section leaves it null, and Draw then opens the
 * first screen.
 */
#include "gui/menus/logo.h"

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/strutil.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "engine/ui/uidelete.h"
#include "gui/menus/firstscreen.h"
#include "gui/widgets/screenroot.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace {

// Position of the one "%[0][width]d" (or i, u) in the pattern; npos when there is none, another
// conversion, or more than one.
size_t frameConversion(const std::string& p, size_t& end)
{
    size_t found = std::string::npos;
    for (size_t i = 0; i < p.size(); ++i) {
        if (p[i] != '%')
            continue;
        if (i + 1 < p.size() && p[i + 1] == '%') {
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < p.size() && (p[j] == '0' || p[j] == '-'))
            ++j;
        while (j < p.size() && std::isdigit(static_cast<unsigned char>(p[j])))
            ++j;
        // Flags and width together may take five characters at most, since j - i also counts the
        // '%'. A second conversion makes the whole pattern invalid, because only one number is
        // supplied.
        if (j >= p.size() || (p[j] != 'd' && p[j] != 'i' && p[j] != 'u') || found != std::string::npos || j - i > 6)
            return std::string::npos;
        found = i;
        end = j + 1;
    }
    return found;
}

uint8_t colorByte(const char* file, const char* section, const char* key)
{
    return static_cast<uint8_t>(std::clamp(iniGetInt(file, section, key), 0, 255));
}

bool hasKey(const char* file, const char* section, const char* key) { return iniGetString(file, section, key)[0] != 0; }

void fillBlack(int w, int h, int alpha)
{
    // Alpha 0 would fill opaque (the blitter's rule for 0), so a veil that has faded away draws nothing.
    alpha = std::min(alpha, 255);
    if (alpha <= 0)
        return;
    grFillRect(0, 0, w, h, static_cast<uint32_t>(alpha) << 24);
}

} // namespace

// Splices the number in between the text before and after the conversion. With "logo%02d.tga" and
// frame 3, at is 4 and end is 8, the spec "%02d" gives "03", and the result is "logo03.tga".
std::string logoFrameName(const std::string& pattern, int frame)
{
    size_t end = 0;
    const size_t at = frameConversion(pattern, end);
    if (at == std::string::npos) {
        logPrintf("logo: \"%s\" is not a frame pattern\n", pattern.c_str());
        return pattern;
    }
    // The checked conversion with its letter made 'd': the only format the formatter ever sees.
    std::string spec = pattern.substr(at, end - at);
    spec.back() = 'd';
    char number[32] = {};
    std::snprintf(number, sizeof number, spec.c_str(), frame);
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (i == at) {
            out += number;
            i = end - 1;
        } else if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%'; // "%%" stands for one '%', as printf has it
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

cLogo::cLogo(int index, const char* file) : mIndex(index), mFile(file ? file : LOGO_INI)
{
    ReadSection();
}

void cLogo::ReadSection()
{
    const std::vector<std::string> sections = iniCache().SectionNames(mFile.c_str());
    if (mIndex < 0 || mIndex >= static_cast<int>(sections.size()))
        return; // past the last logo: the first draw hands over to the first screen
    mSection = sections[static_cast<size_t>(mIndex)];
    const char* f = mFile.c_str();
    const char* s = mSection.c_str();
    mFrames = iniGetInt(f, s, "lenght");
    mVideoTime = iniGetInt(f, s, "video_time");
    // An explicit show_time of 0 is kept; the default applies only when the key is missing or
    // empty.
    mShowTime = hasKey(f, s, "show_time") ? iniGetInt(f, s, "show_time") : LOGO_SHOW_TIME;
    mNamePattern = iniGetString(f, s, "name");
    SetPicture(mFrames > 1 ? logoFrameName(mNamePattern, FrameAt(0)) : mNamePattern);
    mBackground = 0xFF000000u | static_cast<uint32_t>(colorByte(f, s, "bg_r")) << 16 |
                  static_cast<uint32_t>(colorByte(f, s, "bg_g")) << 8 | colorByte(f, s, "bg_b");
    mHasBackground = hasKey(f, s, "bg_r") || hasKey(f, s, "bg_g") || hasKey(f, s, "bg_b");
    mPicX = mPicY = 0;
    mFadeInTime = iniGetInt(f, s, "unhide_time");
    const int hideStart = iniGetInt(f, s, "hide_start");
    // Without hide_start the fade-out would begin only when the show time is over, and by then
    // Update moves on.
    mFadeOutStart = hideStart ? hideStart : mShowTime;
}

void cLogo::SetPicture(const std::string& name)
{
    mFrameFile = name;
    // A missing picture ends the sequence quietly: the loader would show its not-found box.
    const bool exists = fileClose(fileOpen(name.c_str(), FILE_READ));
    LoadSprite(UI_STATE_IGNORE, exists ? name.c_str() : "");
    mSprite = mSprites[UI_STATE_IGNORE];
}

// Integer division gives the frame length: 24 frames in 1200 ms last 50 ms each, so 120 ms is 120
// / 50 + 1 = frame 3. No frames, or a length of 0 ms, gives frame 1 without dividing by zero.
int cLogo::FrameAt(int elapsed) const
{
    const int frameTime = mFrames > 0 ? mVideoTime / mFrames : 0;
    return frameTime > 0 ? elapsed / frameTime + 1 : 1;
}

void cLogo::Next() { ShowMenu(new cLogo(mIndex + 1, mFile.c_str())); }

int cLogo::OnKeyDown(int, int)
{
    cUIDispatch dispatch;
    Next();
    return 1;
}

int cLogo::Update(int ms)
{
    cUIDispatch dispatch;
    UIWnd::Update(ms);
    if (mElapsed <= mShowTime)
        return 0;
    Next();
    return 1;
}

int cLogo::Draw()
{
    cUIDispatch dispatch;
    if (!mSprite) {
        ShowMenu(CreateFirstScreen());
        return 1;
    }
    // Once the video time is over, the last loaded frame stays up until the show time ends.
    if (mFrames > 1 && mElapsed < mVideoTime) {
        const std::string name = logoFrameName(mNamePattern, FrameAt(mElapsed));
        if (cmpNoCase(name.c_str(), mFrameFile.c_str()) != 0)
            SetPicture(name);
        // A frame that failed to load skips this draw; the next call finds no sprite and opens the
        // first screen.
        if (!mSprite)
            return 0;
    }
    const int w = mSprite->mWidth, h = mSprite->mHeight;
    if (mHasBackground)
        grFillRect(0, 0, w, h, mBackground);
    grDrawSprite(mPicX, mPicY, mSprite, 0);
    DrawVeils();
    return 0;
}

void cLogo::DrawVeils() const
{
    const int w = mSprite->mWidth, h = mSprite->mHeight;
    // With 1000 ms of fade-in, 250 ms gives 255 - 63 = 192, still mostly black. A fade-in time of
    // 0 never gets into the division.
    if (mElapsed < mFadeInTime)
        fillBlack(w, h, 255 - mElapsed * 255 / mFadeInTime);
    if (mElapsed > mFadeOutStart) {
        // Fading from 6000 to 7000 ms, an elapsed 6500 gives 500 * 255 / 1000 = 127. Without a
        // positive span the veil is fully black at once.
        const int span = mShowTime - mFadeOutStart;
        fillBlack(w, h, span > 0 ? (mElapsed - mFadeOutStart) * 255 / span : 255);
    }
}

UIWnd* CreateLogo(int index) { return new cLogo(index); }
