#pragma once
// The splash screens of data/logo/logo.ini: one section per logo in file order, each a picture or
// a short frame-by-frame video over an optional background colour, with its own fade-in and
// fade-out. Each logo replaces itself with the next one on time-out or on any key; once there is
// no further picture the first screen takes over.

#include "gui/widgets/basemenu.h"

#include <string>

class CSprite;

constexpr const char* LOGO_INI = "data/logo/logo.ini";
constexpr int LOGO_SHOW_TIME = 7000;

// The file name of frame (1-based) of a video: the pattern with its one integer conversion
// ("logo%02d.tga") filled in. A pattern with any other conversion is used as it stands, so a data
// file cannot smuggle a format into the formatter.
std::string logoFrameName(const std::string& pattern, int frame);

class cLogo : public UIBaseMenu
{
public:
    explicit cLogo(int index, const char* file = LOGO_INI);

    int OnKeyDown(int key, int position) override;
    int Update(int ms) override;
    int Draw() override;

    // The frame a video shows at the elapsed time (1-based); 1 when a frame lasts less than 1 ms.
    int FrameAt(int elapsed) const;

    int mIndex = 0;
    std::string mFile;
    CSprite* mSprite = nullptr; // owned by the widget's sprite slot
    std::string mFrameFile;
    std::string mNamePattern; // the section's "name": a picture, or a video's frame pattern
    std::string mSection;
    int mFrames = 0;
    int mVideoTime = 0;
    int mShowTime = LOGO_SHOW_TIME;
    int mFadeInTime = 0;
    int mFadeOutStart = 0;
    int mPicX = 0;
    int mPicY = 0;
    uint32_t mBackground = 0xFF000000;
    bool mHasBackground = false;

private:
    void ReadSection();
    void SetPicture(const std::string& name);
    void Next();
    void DrawVeils() const;
};

// Logo number index (the start-up hook shows number 0).
UIWnd* CreateLogo(int index = 0);
