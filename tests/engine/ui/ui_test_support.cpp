/*
 * Writes test images and a font to disk, records the sounds and widget calls a test causes, and
 * reads pixels back from the 16-bit screen. writeSprite turns a pattern function into a TGA, and
 * writeFont adds the metrics that go with its image. The sound hook is a plain function without
 * context, so recorders share one static list and must not overlap. cProbe logs a call before it
 * runs the one-shot action, and cUITest reuses one screen across tests but makes a new folder per
 * test.
 */
#include "ui_test_support.h"

#include "engine/core/file.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/tga.h"
#include "engine/ui/uidelete.h"
#include "engine/ui/uisound.h"
#include "support/report_capture.h"

#include <cstdio>

namespace {

std::vector<std::string>& played()
{
    static std::vector<std::string> list;
    return list;
}

void recordSound(const char* name) { played().push_back(name); }

} // namespace

uint32_t patternRgb(int x, int y, int seed)
{
    const uint32_t r = static_cast<uint32_t>(40 + (x * 9 + seed * 50) % 200);
    const uint32_t g = static_cast<uint32_t>(40 + (y * 13 + seed * 30) % 200);
    const uint32_t b = static_cast<uint32_t>(60 + seed * 37 % 180);
    return r << 16 | g << 8 | b;
}

void writeSprite(const std::string& path, int w, int h, uint32_t (*rgb)(int x, int y, int seed), int seed)
{
    std::vector<uint8_t> bgr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = rgb(x, y, seed);
            bgr.push_back(static_cast<uint8_t>(c));
            bgr.push_back(static_cast<uint8_t>(c >> 8));
            bgr.push_back(static_cast<uint8_t>(c >> 16));
        }
    cTGAImage img;
    img.mDescriptor = 0x20; // top row first
    // A failed ASSERT leaves just this helper, so a caller such as writeFont still runs on after
    // it.
    ASSERT_EQ(img.Save(path.c_str(), bgr.data(), 24, w, h), 0) << path;
}

namespace {

// Glyph pixels: a frame of each glyph cell with a hole pattern, page 1 in another colour.
uint32_t glyphRgb(int x, int y, int)
{
    const int page = y / kGlyphH, gx = x % kGlyphW, gy = y % kGlyphH;
    // The last column of a cell stays empty, so neighbouring glyphs never touch. Adding the cell
    // number shifts the holes from one glyph to the next.
    if (gx == kGlyphW - 1 || (gx + gy + x / kGlyphW) % 3 == 0)
        return 0; // transparent
    return page ? 0xF0C040u : 0x40E0F0u;
}

} // namespace

std::string writeFont(const std::string& dir, const std::string& name)
{
    const int glyphs = '~' - '!' + 1;
    const std::string image = dir + "/" + name + ".tga";
    writeSprite(image, glyphs * kGlyphW, 2 * kGlyphH, glyphRgb, 0);
    // With 94 glyphs the first line is "5 8 94". 'A' then gives "65 192 0 0 6 0", as it is cell 32
    // and 32 x 6 = 192. Space and codes above '~' get no entry.
    std::string metrics = "5 " + std::to_string(kGlyphH) + " " + std::to_string(glyphs) + "\n";
    for (int c = '!'; c <= '~'; ++c)
        metrics += std::to_string(c) + " " + std::to_string((c - '!') * kGlyphW) + " 0 0 " +
                   std::to_string(kGlyphW) + " 0\n";
    writeText(dir + "/" + name + ".fh", metrics);
    return image;
}

void writeText(const std::string& path, const std::string& text)
{
    ASSERT_EQ(fileSave(path.c_str(), text.data(), static_cast<int>(text.size())), static_cast<int>(text.size()))
        << path;
}

// The lowest bit of mRef is not part of the count: 4 and 5 both give 2. Null gives 0.
int refsOf(const CSprite* sprite) { return sprite ? (sprite->mRef & ~1) / 2 : 0; }

// ---- Sounds ----

cSoundRecorder::cSoundRecorder()
{
    played().clear();
    uiSetSoundHook(recordSound);
}

cSoundRecorder::~cSoundRecorder()
{
    uiSetSoundHook(nullptr);
    played().clear();
}

const std::vector<std::string>& cSoundRecorder::Played() const { return played(); }

void cSoundRecorder::Clear() { played().clear(); }

// ---- The probe ----

cProbe::cProbe(std::vector<std::string>* log, const char* name, int* deaths) : mLog(log), mDeaths(deaths)
{
    SetName(name);
}

cProbe::~cProbe()
{
    if (mDeaths)
        ++*mDeaths;
}

void cProbe::Record(const char* call)
{
    if (mLog)
        mLog->push_back(std::string(mName) + ":" + call);
    if (mOnCall) {
        // The action is taken out and the member cleared before the call, so it runs once even if
        // it makes the probe record again, and it may set a new action for the next call.
        auto action = std::move(mOnCall);
        mOnCall = nullptr;
        action(*this);
    }
}

int cProbe::Update(int ms)
{
    // While this guard lives, a widget removed by the action is queued instead of deleted, so the
    // members used below stay valid.
    cUIDispatch dispatch;
    Record("update");
    UIWnd::Update(ms);
    return mAnswer;
}

int cProbe::Draw()
{
    cUIDispatch dispatch;
    Record("draw");
    return mAnswer;
}

int cProbe::OnKeyDown(int key, int position)
{
    cUIDispatch dispatch;
    Record("down");
    return UIWnd::OnKeyDown(key, position) ? 1 : mAnswer;
}

int cProbe::OnKeyUp(int key, int position)
{
    cUIDispatch dispatch;
    Record("up");
    return UIWnd::OnKeyUp(key, position) ? 1 : mAnswer;
}

int cProbe::Notify(UIWnd* sender)
{
    cUIDispatch dispatch;
    Record((std::string("notify ") + (sender ? sender->mName : "null")).c_str());
    return UIWnd::Notify(sender);
}

void cProbe::UpdatePrompt()
{
    Record("prompt");
    UIWnd::UpdatePrompt();
}

void cProbe::ForwardToFocused()
{
    Record("forward");
    UIWnd::ForwardToFocused();
}

// ---- The fixture ----

void cUITest::SetUp()
{
    // The screen outlives a test, so its clip is reset here. Its pixels are not: a test that reads
    // them calls ClearScreen first.
    if (!grGetScreen())
        grInit(1024, 768, 32, 0);
    mScreen = grGetScreen();
    ASSERT_NE(mScreen, nullptr);
    grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
    grSpriteLock(mScreen);
    ASSERT_NE(mScreen->mPixels, nullptr);
    mDir = makeTempDir("ui");
}

void cUITest::TearDown()
{
    // A test that removes widgets inside a handler has to flush them itself before it ends.
    EXPECT_EQ(uiFlushDeleted(), 0) << "widgets left waiting for deletion";
}

std::string cUITest::Ini(const std::string& name, const std::string& text)
{
    const std::string path = Path(name);
    writeText(path, text);
    return path;
}

uint16_t& cUITest::At(int x, int y)
{
    grSpriteLock(mScreen);
    // The pitch is in bytes and a pixel takes two: with a pitch of 2048, point (3, 2) is element 2
    // x 1024 + 3 = 2051. Nothing checks the range.
    return mScreen->mPixels[y * (mScreen->mPitch / 2) + x];
}

void cUITest::ClearScreen()
{
    for (int y = 0; y < mScreen->mHeight; ++y)
        for (int x = 0; x < mScreen->mWidth; ++x)
            At(x, y) = 0;
}

uint32_t cUITest::Checksum(int x1, int y1, int x2, int y2)
{
    uint32_t h = 2166136261u;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            const uint16_t v = At(x, y);
            h = (h ^ (v & 0xFF)) * 16777619u;
            h = (h ^ (v >> 8)) * 16777619u;
        }
    return h;
}

int cUITest::CountNonBlack(int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            n += At(x, y) != 0;
    return n;
}
