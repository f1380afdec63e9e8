#pragma once
// Widget tests: the screen they draw into, generated sprites and a small font in a fresh folder,
// a recording sound hook, and a probe widget that logs its calls.

#include "engine/ui/uiwnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CSprite;
class CGraphFont;

// Every glyph from '!' to '~' is 6 pixels wide, the glyph height 8, so a space advances 4.
constexpr int kGlyphW = 6;
constexpr int kGlyphH = 8;
constexpr int kSpaceW = kGlyphH / 2;

// Writes a w x h 24-bit TGA whose pixels come from the pattern (never pure black unless it says so).
void writeSprite(const std::string& path, int w, int h, uint32_t (*rgb)(int x, int y, int seed), int seed);
// A gradient pattern that differs per seed.
uint32_t patternRgb(int x, int y, int seed);
// Writes the two-page test font (image and metrics) as dir/name.tga; returns the image path.
std::string writeFont(const std::string& dir, const std::string& name);
// Writes text to a file; fails the test when it cannot.
void writeText(const std::string& path, const std::string& text);
// The reference count of a registered sprite or font.
int refsOf(const CSprite* sprite);

// State sounds played while alive, in order.
class cSoundRecorder
{
public:
    cSoundRecorder();
    ~cSoundRecorder();
    cSoundRecorder(const cSoundRecorder&) = delete;
    cSoundRecorder& operator=(const cSoundRecorder&) = delete;

    const std::vector<std::string>& Played() const;
    void Clear();
};

// Logs "name:call" for every call into a shared log; answers as told; may run an action inside
// a call (to remove itself, for instance).
class cProbe : public UIWnd
{
public:
    explicit cProbe(std::vector<std::string>* log, const char* name = "probe", int* deaths = nullptr);
    ~cProbe() override;

    int Update(int ms) override;
    int Draw() override;
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int Notify(UIWnd* sender) override;
    void UpdatePrompt() override;
    void ForwardToFocused() override;

    int mAnswer = 0;                     // what Update, Draw and the keys return
    std::function<void(cProbe&)> mOnCall; // runs inside every call above, then is cleared
    std::vector<std::string>* mLog;
    int* mDeaths;

private:
    void Record(const char* call);
};

// Draws into the 1024x768 screen; sprites and the font live in a fresh folder.
class cUITest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return mDir + "/" + name; }
    // Writes an INI file into the folder and returns its path.
    std::string Ini(const std::string& name, const std::string& text);
    // Screen pixel.
    uint16_t& At(int x, int y);
    void ClearScreen();
    // FNV-1a over a rectangle of the screen.
    uint32_t Checksum(int x1, int y1, int x2, int y2);
    int CountNonBlack(int x1, int y1, int x2, int y2);

    std::string mDir;
    CSprite* mScreen = nullptr;
};
