// The car pictures head the way the cars of their direction slot drive on our maps: a car picks the
// slot of its segment's screen angle, and our streets run along the level's default axes. So each
// slot's body (and its glow) is longest along that axis, the open trucks stand along +OX, and no
// picture is cut at its frame's edge.

#include "data_media.h"
#include "support/file_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFrame = 64;
constexpr float kTolerance = 20.0f;  // degrees between the body's long axis and the heading

// The level format's default axes (screen y down).
constexpr float kOX[2] = {0.906308f, 0.422618f};
constexpr float kOY[2] = {-0.422618f, 0.906308f};

const char* const kCars[] = {"builder", "supply", "collector", "repair", "demolish",
                             "client_a", "remover", "client_b", "casual"};
const char* const kOpenTrucks[] = {"builder", "supply", "collector", "repair", "client_a", "client_b"};
// The slots' file suffixes (0 left-up, 1 right-up, 2 right-down, 3 left-down).
const char* const kSlotSuffix[4] = {"lu", "ru", "rd", "ld"};

// The slot a car driving along (dx, dy) shows: the sector of its screen angle.
int sectorOf(float dx, float dy)
{
    float a = std::atan2(dy, dx);
    if (a < 0)
        a += 6.28f;
    a *= 57.32483884916722f;
    if (a < 45 || a > 315)
        return 2;
    if (a < 135)
        return 3;
    if (a < 225)
        return 0;
    return 1;
}

float degreesOf(float dx, float dy) { return std::atan2(dy, dx) * 180.0f / 3.14159265f; }

// Angle between two undirected lines, 0..90.
float lineDifference(float a, float b)
{
    float d = std::fmod(std::fabs(a - b), 180.0f);
    return d > 90 ? 180 - d : d;
}

struct sPicture {
    std::string mBytes;
    sTgaInfo mInfo;

    int Frames() const { return mInfo.mHeight / kFrame; }
    int Alpha(int x, int y) const
    {
        const int row = mInfo.TopDown() ? y : mInfo.mHeight - 1 - y;
        const size_t at = mInfo.mPixelOffset + (static_cast<size_t>(row) * mInfo.mWidth + x) * 4 + 3;
        return static_cast<unsigned char>(mBytes[at]);
    }
};

sPicture load(const std::string& name)
{
    sPicture p{readAll(std::string(QUARTER_BUILD_DIR) + "/data/gfx/c/" + name + ".tga"), {}};
    p.mInfo = tgaInfo(p.mBytes);
    return p;
}

// The pixels of one frame at or above an alpha: their long axis and how much longer it is than the
// short one, and how many lie on the frame's border.
struct sShape {
    int mPixels = 0;
    float mAxis = 0;        // degrees, screen y down
    float mElongation = 0;  // variance along the long axis over that along the short one
    int mOnBorder = 0;
};

sShape shapeOf(const sPicture& p, int frame, int minAlpha)
{
    std::vector<std::pair<int, int>> pts;
    sShape s;
    for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
            if (p.Alpha(x, frame * kFrame + y) >= minAlpha)
            {
                pts.emplace_back(x, y);
                s.mOnBorder += x == 0 || y == 0 || x == kFrame - 1 || y == kFrame - 1;
            }
    s.mPixels = static_cast<int>(pts.size());
    if (pts.empty())
        return s;
    double mx = 0, my = 0;
    for (const auto& [x, y] : pts)
        mx += x, my += y;
    mx /= pts.size(), my /= pts.size();
    double xx = 0, yy = 0, xy = 0;
    for (const auto& [x, y] : pts)
    {
        xx += (x - mx) * (x - mx);
        yy += (y - my) * (y - my);
        xy += (x - mx) * (y - my);
    }
    s.mAxis = static_cast<float>(0.5 * std::atan2(2 * xy, xx - yy) * 180.0 / 3.14159265358979);
    const double mid = (xx + yy) / 2, half = std::sqrt((xx - yy) * (xx - yy) / 4 + xy * xy);
    s.mElongation = mid - half > 0 ? static_cast<float>((mid + half) / (mid - half)) : 0.0f;
    return s;
}

void expectAlong(const sPicture& p, const std::string& name, int frames, int minAlpha, float heading)
{
    ASSERT_TRUE(p.mInfo.mOk) << name;
    ASSERT_EQ(p.mInfo.mBpp, 32) << name;
    ASSERT_EQ(p.mInfo.mWidth, kFrame) << name;
    ASSERT_EQ(p.Frames(), frames) << name;
    ASSERT_GE(p.mBytes.size(), p.mInfo.mPixelOffset + p.mInfo.PixelBytes()) << name;
    for (int f = 0; f < frames; ++f)
    {
        const sShape s = shapeOf(p, f, minAlpha);
        SCOPED_TRACE(name + " frame " + std::to_string(f));
        EXPECT_GT(s.mPixels, 100);
        EXPECT_GT(s.mElongation, 1.3f);
        EXPECT_LE(lineDifference(s.mAxis, heading), kTolerance) << "long axis at " << s.mAxis << ", heading " << heading;
        EXPECT_EQ(s.mOnBorder, 0);
    }
}

TEST(CarPictures, EachSlotIsLongestAlongTheAxisItsCarsDrive)
{
    // Along +OX, -OX, +OY and -OY: each falls in its own sector, so each slot has one heading.
    const float dirs[4][2] = {{kOX[0], kOX[1]}, {-kOX[0], -kOX[1]}, {kOY[0], kOY[1]}, {-kOY[0], -kOY[1]}};
    float headings[4] = {-1, -1, -1, -1};
    for (const auto& d : dirs)
    {
        const int slot = sectorOf(d[0], d[1]);
        EXPECT_EQ(headings[slot], -1.0f) << "two axes in slot " << slot;
        headings[slot] = degreesOf(d[0], d[1]);
    }
    for (const char* car : kCars)
        for (int slot = 0; slot < 4; ++slot)
        {
            const std::string body = std::string(car) + "_" + kSlotSuffix[slot];
            const std::string glow = std::string(car) + "_g" + kSlotSuffix[slot];
            // Opaque body pixels (the soft shadow stays out); the glow's halo is all it has.
            expectAlong(load(body), body, 2, 128, headings[slot]);
            expectAlong(load(glow), glow, 1, 1, headings[slot]);
        }
}

TEST(CarPictures, OpenTrucksStandAlongOX)
{
    for (const char* car : kOpenTrucks)
    {
        const std::string name = std::string(car) + "_open";
        expectAlong(load(name), name, 5, 128, degreesOf(kOX[0], kOX[1]));
    }
}

} // namespace
