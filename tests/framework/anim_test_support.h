#pragma once
// Generated sprites, the screen and a working folder for the animation and drawing tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gfx/display.h"
#include "engine/gfx/tga.h"

struct sRgb {
    uint8_t mR, mG, mB;
};

inline uint16_t rgb565(const sRgb& c)
{
    return static_cast<uint16_t>((c.mR >> 3) << 11 | (c.mG >> 2) << 5 | (c.mB >> 3));
}

// Frame colours of the generated strips; none is near black (black would be transparent).
const sRgb kRed{248, 0, 0}, kGreen{0, 252, 0}, kBlue{0, 0, 248}, kWhite{248, 252, 248};
const sRgb kYellow{248, 252, 0}, kCyan{0, 252, 248};

// A 24-bit top-down TGA of frames stacked vertically, frame k filled with colours[k]; a frame
// may be split into a top and a bottom half of two colours (bottom given).
inline void writeStrip(const std::string& path, int w, int frameH, const std::vector<sRgb>& colours,
                       const std::vector<sRgb>& bottoms = {})
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int h = frameH * static_cast<int>(colours.size());
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const size_t k = static_cast<size_t>(y / frameH);
        const bool bottom = !bottoms.empty() && (y % frameH) >= frameH / 2;
        const sRgb c = bottom ? bottoms[k] : colours[k];
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = c.mB, p[1] = c.mG, p[2] = c.mR;
        }
    }
    cTGAImage tga;
    ASSERT_EQ(tga.Save(path.c_str(), px.data(), 24, w, -h), 0) << path;
}

// A strip whose left and right halves differ (for horizontal mirroring).
inline void writeSplitColumns(const std::string& path, int w, int h, const sRgb& left, const sRgb& right)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const sRgb c = x < w / 2 ? left : right;
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = c.mB, p[1] = c.mG, p[2] = c.mR;
        }
    cTGAImage tga;
    ASSERT_EQ(tga.Save(path.c_str(), px.data(), 24, w, -h), 0) << path;
}

// Runs a test inside a fresh folder, so data files with relative names resolve there.
class cWorkDir {
public:
    explicit cWorkDir(const std::string& dir) : mOld(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~cWorkDir() { std::filesystem::current_path(mOld); }
    cWorkDir(const cWorkDir&) = delete;
    cWorkDir& operator=(const cWorkDir&) = delete;

private:
    std::filesystem::path mOld;
};

// The 1024x768 back buffer with the full clip, cleared to a background that no strip uses.
class cScreen {
public:
    static constexpr uint16_t kBackground = 0x18E3;

    cScreen()
    {
        if (!grGetScreen())
            grInit(1024, 768, 32, 0);
        mScreen = grGetScreen();
        grSetClip(mScreen, 0, 0, mScreen->mWidth, mScreen->mHeight);
        grSpriteLock(mScreen);
        Clear();
    }
    uint16_t At(int x, int y) const
    {
        grSpriteLock(mScreen);
        return mScreen->mPixels[y * (mScreen->mPitch / 2) + x];
    }
    void Clear(int x1 = 0, int y1 = 0, int x2 = 400, int y2 = 400)
    {
        grSpriteLock(mScreen);
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                mScreen->mPixels[y * (mScreen->mPitch / 2) + x] = kBackground;
    }

private:
    CSprite* mScreen = nullptr;
};
