#pragma once
// Small sprites over test-owned pixels and the screen the draws go into.

#include "engine/core/log.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A sprite that is never registered; its buffers belong to the test.
class cTestSprite
{
public:
    // padPixels widens each pixel row past the image, so a walk that takes the width for the
    // pitch shows.
    cTestSprite(int w, int h, bool withAlpha, int frameRows = 1, int padPixels = 0)
        : mStride(w + padPixels), mPixels(size_t(w + padPixels) * h * frameRows)
    {
        mSprite.mWidth = static_cast<int16_t>(w);
        mSprite.mHeight = static_cast<int16_t>(h);
        mSprite.mPitch = static_cast<uint16_t>(2 * mStride);
        mSprite.mFrameRows = static_cast<uint16_t>(frameRows);
        mSprite.mFrames = static_cast<uint16_t>(frameRows);
        mSprite.mClipX2 = static_cast<int16_t>(w);
        mSprite.mClipY2 = static_cast<int16_t>(h * frameRows);
        mSprite.mFileName = "test.tga";
        mSprite.mKeyName = "test.tga";
        mSprite.mRef = 2;
        mSprite.mPixels = mPixels.data();
        if (withAlpha)
        {
            mAlpha.resize(size_t(w) * h * frameRows);
            mSprite.mAlpha = mAlpha.data();
        }
    }
    ~cTestSprite()
    {
        mSprite.mPixels = nullptr;
        mSprite.mAlpha = nullptr;
        mSprite.mPalette = nullptr;
    }
    cTestSprite(const cTestSprite&) = delete;
    cTestSprite& operator=(const cTestSprite&) = delete;

    CSprite* Get() { return &mSprite; }
    void SetTransparentBlack(bool on) { mSprite.mRef = on ? 3 : 2; }
    uint16_t& Px(int x, int y) { return mPixels[size_t(y) * mStride + x]; }
    uint8_t& Alpha(int x, int y) { return mAlpha[size_t(y) * mSprite.mWidth + x]; }
    int Width() const { return mSprite.mWidth; }
    int Height() const { return mSprite.mHeight; }

private:
    CSpriteExt mSprite;
    int mStride;
    std::vector<uint16_t> mPixels;
    std::vector<uint8_t> mAlpha;
};

// A sprite of 8-bit palette indexes (the pitch counts bytes), over test-owned buffers.
class cPaletteSprite
{
public:
    cPaletteSprite(int w, int h, bool withAlpha, int padBytes = 0)
        : mStride(w + padBytes), mIndexes(size_t(w + padBytes) * h + 1), mPalette(256)
    {
        mSprite.mWidth = static_cast<int16_t>(w);
        mSprite.mHeight = static_cast<int16_t>(h);
        mSprite.mPitch = static_cast<uint16_t>(mStride);
        mSprite.mClipX2 = static_cast<int16_t>(w);
        mSprite.mClipY2 = static_cast<int16_t>(h);
        mSprite.mFileName = "palette.tga";
        mSprite.mKeyName = "palette.tga";
        mSprite.mRef = 2;
        mSprite.mPixels = reinterpret_cast<uint16_t*>(mIndexes.data());
        mSprite.mPalette = mPalette.data();
        if (withAlpha)
        {
            mAlpha.resize(size_t(w) * h);
            mSprite.mAlpha = mAlpha.data();
        }
    }
    ~cPaletteSprite()
    {
        mSprite.mPixels = nullptr;
        mSprite.mAlpha = nullptr;
        mSprite.mPalette = nullptr;
    }
    cPaletteSprite(const cPaletteSprite&) = delete;
    cPaletteSprite& operator=(const cPaletteSprite&) = delete;

    CSprite* Get() { return &mSprite; }
    void SetTransparentBlack(bool on) { mSprite.mRef = on ? 3 : 2; }
    uint8_t& Index(int x, int y) { return mIndexes[size_t(y) * mStride + x]; }
    uint16_t& Entry(int i) { return mPalette[size_t(i)]; }
    uint16_t Px(int x, int y) { return mPalette[Index(x, y)]; }
    uint8_t& Alpha(int x, int y) { return mAlpha[size_t(y) * mSprite.mWidth + x]; }

private:
    CSpriteExt mSprite;
    int mStride;
    std::vector<uint8_t> mIndexes;  // one spare byte keeps the 16-bit view whole
    std::vector<uint16_t> mPalette;
    std::vector<uint8_t> mAlpha;
};

// Every test draws into the one 1024x768 screen with the full clip rectangle.
class cScreenTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!grGetScreen())
            grInit(1024, 768, 32, 0);
        mScreen = grGetScreen();
        ASSERT_NE(mScreen, nullptr);
        grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
        grSpriteLock(mScreen);
        ASSERT_NE(mScreen->mPixels, nullptr);
    }
    void TearDown() override
    {
        if (mScreen)
            grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
    }

    uint16_t& At(int x, int y)
    {
        grSpriteLock(mScreen);
        return mScreen->mPixels[y * (mScreen->mPitch / 2) + x];
    }
    // A varied background so blends show their arithmetic.
    static uint16_t Background(int x, int y) { return static_cast<uint16_t>((x * 2654435761u + y * 40503u) >> 7); }
    void Paint(int x1, int y1, int x2, int y2)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                At(x, y) = Background(x, y);
    }
    void Fill(int x1, int y1, int x2, int y2, uint16_t v)
    {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                At(x, y) = v;
    }

    CSprite* mScreen = nullptr;
};

// Runs the body with the error log in a fresh folder when the log is not open yet (each test runs
// in its own process under ctest), and returns what the body added to the log. In one process the
// log stays in the folder of the first capture, so later captures read it there.
inline std::filesystem::path& captureLogFolder() // where a capture saw the log opened
{
    static std::filesystem::path folder;
    return folder;
}

template <class F> std::string captureLog(const std::string& dir, F body)
{
    std::filesystem::path& openedIn = captureLogFolder();
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    bool moved = false;
    if (!errorLog().IsOpen() && !ec)
    {
        std::filesystem::current_path(dir, ec);
        moved = !ec;
    }
    const std::filesystem::path path =
        (errorLog().IsOpen() && !openedIn.empty() ? openedIn : std::filesystem::current_path(ec)) / "gerr.log";
    auto read = [&] {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    const std::string before = read();
    body();
    std::string after = read();
    if (moved && errorLog().IsOpen())
        openedIn = path.parent_path();
    if (moved)
        std::filesystem::current_path(cwd, ec);
    if (after.size() >= before.size() && after.compare(0, before.size(), before) == 0)
        return after.substr(before.size());
    return after;
}
