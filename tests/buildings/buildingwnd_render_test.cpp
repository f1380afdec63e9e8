// Windows of the shipped prototypes, one per visual situation, drawn headless into the back buffer:
// each frame matches its stored checksum and a few sampled pixels. The loading stages give the
// windows their shared pictures without a report.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "buildings/client.h"
#include "engine/core/ini.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "shell/gamefonts.h"
#include "shell/gameload.h"
#include "support/report_capture.h"

namespace {

// Types of the shipped data, used as they are by the factory calls; changing one changes the
// stored frames of its scenes.
constexpr int HOUSE2 = 2;
constexpr int BANK = 12;
constexpr sPoint AT{512, 420}; // the window's screen point
constexpr sPoint MAP_POINT{600, 300};

// A plot of the type's ground on the map with the type's window.
std::unique_ptr<cBuilding> Plot(int type)
{
    auto building = std::make_unique<cBuilding>(getBuildingGroundType(type), 350);
    cBuildingWnd* wnd = initGroundWnd(getBuildingGroundType(type), MAP_POINT);
    // The building and its window have to know each other before initBuildingWnd, which is given
    // only the building and the type.
    building->SetBuildingWnd(wnd);
    wnd->SetBuilding(building.get());
    initBuildingWnd(building.get(), type);
    return building;
}

std::unique_ptr<cBuilding> Built(int type)
{
    auto b = Plot(type);
    // Planning and finishing directly gives a complete house without running any construction
    // time.
    b->PlanBuild(type, 0, false);
    b->FinishBuild();
    // Both supplies are on, so that no shortage is drawn; the scene without power switches one off
    // again.
    b->mHasPower = 1;
    b->mHasWater = 1;
    return b;
}

// Advances the pictures in steps of 25 ms; a time that is no multiple of 25 is rounded up, so 510
// would run 21 steps.
void Run(cBuilding& b, int ms)
{
    for (int t = 0; t < ms; t += 25) {
        // The button animations are static and shared by the windows, so they are advanced with a
        // call of their own.
        cBuildingWnd::UpdateButtonAnims(25);
        b.GetBuildingWnd()->Update(25);
    }
}

class BuildingWndRender : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::vector<char> cwd(4096);
        // If the directory cannot be read the string stays empty, and the tear-down then leaves
        // the directory alone.
        sOldCwd = getcwd(cwd.data(), cwd.size()) ? cwd.data() : "";
        // The loading stages run from the build directory; a failure here ends the set-up at once.
        ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
        sOwnsScreen = grGetScreen() == nullptr;
        if (sOwnsScreen)
            grInit(1024, 768, 32, 0);
        iniFreeAll();
        {
            // A second load of the map object tables in one process reports their limit; the
            // stages before 5 are not what this suite checks.
            cReportCapture earlier;
            for (int stage = 1; stage <= 4; ++stage)
                gameLoadStage(stage);
        }
        // Created after the earlier capture has ended, so it collects only what stage 5 and the
        // fonts report.
        cReportCapture capture;
        gameLoadStage(5);
        loadGameFonts();
        // The set-up runs once for the suite, so the reports are kept for the test that checks
        // them.
        sLoadReports = capture.Exprs();
    }
    static void TearDownTestSuite()
    {
        releaseGameFonts();
        clearPrototypes();
        freeAnimations();
        iniFreeAll();
        // The display goes last, after the fonts, prototypes and animations, and only if this
        // suite opened it.
        if (sOwnsScreen)
            grDone();
        if (!sOldCwd.empty()) {
            EXPECT_EQ(chdir(sOldCwd.c_str()), 0);
        }
    }
    // Set before each test, so a mode left by another suite cannot change what is drawn.
    void SetUp() override { setBuildingsGameMode(GAME_MODE_ARCADE); }

    static uint16_t& At(int x, int y)
    {
        CSprite* screen = grGetScreen();
        grSpriteLock(screen);
        // The pitch is in bytes and a pixel has two, hence the half. With a pitch of 2048, pixel
        // (3, 2) is at index 2 x 1024 + 3 = 2051. The lock comes before the pixels are read on
        // each access.
        return screen->mPixels[y * (screen->mPitch / 2) + x];
    }
    // The checksum covers the whole buffer, so anything left from the scene before would change
    // it.
    static void Clear()
    {
        CSprite* screen = grGetScreen();
        for (int y = 0; y < screen->mHeight; ++y)
            for (int x = 0; x < screen->mWidth; ++x)
                At(x, y) = 0;
    }
    // A 32-bit FNV-1a over the visible pixels, low byte first. Splitting the value by hand makes
    // the sum independent of the machine's byte order, and going by width leaves out any padding
    // at the end of a row.
    static uint32_t Checksum()
    {
        CSprite* screen = grGetScreen();
        uint32_t h = 2166136261u;
        for (int y = 0; y < screen->mHeight; ++y)
            for (int x = 0; x < screen->mWidth; ++x) {
                const uint16_t v = At(x, y);
                h = (h ^ (v & 0xFF)) * 16777619u;
                h = (h ^ (v >> 8)) * 16777619u;
            }
        return h;
    }

    // The window as the map draws it: its bottom, the body, the ground sign, then the buttons
    // and the signs over everything.
    static void Draw(cBuilding& b)
    {
        Clear();
        cBuildingWnd& wnd = *b.GetBuildingWnd();
        // Keeps a point's distance from the window: a part 10 to the right of mPos lands at x =
        // 522.
        const auto screenOf = [&wnd](const sPoint& world) {
            return sPoint{AT.x + world.x - wnd.mPos.x, AT.y + world.y - wnd.mPos.y};
        };
        wnd.GetBottom()->Draw(screenOf(wnd.GetBottom()->mPos));
        wnd.Draw(AT);
        // Indices without a piece give null and are skipped.
        for (int i = 0; i < 20; ++i)
            if (cMapObject* piece = wnd.GetPiece(i))
                piece->Draw(screenOf(piece->mPos));
        if (wnd.GetState() == WND_STATE_GROUND)
            wnd.GetGroundSign()->Draw(screenOf(wnd.GetGroundSign()->mPos));
        for (int kind = 0; kind < BUTTONS_MAX; ++kind) {
            sPoint pos, size;
            // GetButton returns a world position, which has to be converted before drawing.
            if (wnd.GetButton(kind, pos, size))
                wnd.DrawButton(kind, screenOf(pos));
        }
        wnd.DrawSigns(AT);
    }

    static std::string sOldCwd;
    static bool sOwnsScreen;
    static std::vector<std::string> sLoadReports;
};

std::string BuildingWndRender::sOldCwd;
bool BuildingWndRender::sOwnsScreen = false;
std::vector<std::string> BuildingWndRender::sLoadReports;

TEST_F(BuildingWndRender, LoadingStageFiveGivesTheSharedPicturesWithoutAReport)
{
    EXPECT_TRUE(sLoadReports.empty()) << testing::PrintToString(sLoadReports);
    for (int i = 0; i < GFX_MAX; ++i)
        EXPECT_NE(cBuildingWnd::GetGfx(i), nullptr) << i;
    for (int i = 0; i < TOOL_ANIMS_MAX; ++i) {
        // Stops the test on null, because the next line reads through the pointer.
        ASSERT_NE(cBuildingWnd::GetToolAnim(i), nullptr) << i;
        EXPECT_EQ(cBuildingWnd::GetToolAnim(i)->mTime, 0) << i;
    }
    EXPECT_EQ(cBuildingWnd::mResourceNotEnoughOpacity, 110);
}

// The factory moves the service pieces to the window's position plus the type's map delta.
TEST_F(BuildingWndRender, AShippedHousesPiecesStandFromItsMapPoint)
{
    auto b = Built(HOUSE2);
    cBuildingWnd& wnd = *b->GetBuildingWnd();
    wnd.InstallServiceGfx(1, true);
    ASSERT_NE(wnd.GetServicesGfx(), nullptr);
    ASSERT_GT(wnd.GetServicesGfx()->GetPiecesCount(), 0);
    const cBuildingServicesGfx::sService* piece = wnd.GetServicesGfx()->GetPiece(0);
    const sPoint delta = getBuildingMapDelta(HOUSE2);
    // The piece's own starting point is added to the window's position and the type's delta;
    // leaving out the delta would shift all pieces by the same amount.
    EXPECT_EQ(piece->mPos, (sPoint{wnd.mPos.x + delta.x + piece->mIniPos.x, wnd.mPos.y + delta.y + piece->mIniPos.y}));
    // The factory subtracts the ground's delta, so that the plot's map point, not the window's
    // corner, lands on MAP_POINT.
    EXPECT_EQ(wnd.mPos, (sPoint{MAP_POINT.x - getGroundMapDelta(getBuildingGroundType(HOUSE2)).x,
                                MAP_POINT.y - getGroundMapDelta(getBuildingGroundType(HOUSE2)).y}));
    // The map's on-screen box, centred on the window's point, covers the building.
    EXPECT_GE(wnd.mSize.x, 2 * wnd.mNormal.mSize.x);
    EXPECT_GE(wnd.mSize.y, 2 * wnd.mNormal.mSize.y);
}

struct sScene {
    const char* mName;
    // Builds a new building on each call. The client belongs to the caller, and a scene may link
    // it as owner or tenant.
    std::function<std::unique_ptr<cBuilding>(cClient&)> mMake;
};

sScene workIcon(const char* name, int icon)
{
    // The icon is captured by value, since the function runs long after workIcon has returned.
    return sScene{name, [icon](cClient&) {
                auto b = Built(HOUSE2);
                b->GetBuildingWnd()->StartBuildBar(1000);
                b->GetBuildingWnd()->SetNormal();
                // Set after SetNormal, which would otherwise overwrite the state.
                b->GetBuildingWnd()->mState = WND_STATE_WORK;
                b->GetBuildingWnd()->mWorkIcon = icon;
                b->mWorkTimer.Set(1000, 0.0f, 1.0f, false);
                // The value is forced to the middle, so the progress drawn is exactly half without
                // any time having to run.
                b->mWorkTimer.mValue = 0.5f;
                return b;
            }};
}

// The order matters: scene i is compared with row i of the stored table, so a scene added in the
// middle needs its row at the same place.
std::vector<sScene> scenes()
{
    return {
        {"for sale, affordable", [](cClient&) { auto b = Plot(HOUSE2); b->mIsAffordable = 1; return b; }},
        {"for sale, too dear", [](cClient&) { return Plot(HOUSE2); }},
        {"littered",
         [](cClient& c) {
             auto b = Plot(HOUSE2);
             b->mOwner = &c;
             b->mIsGarbage = 1;
             return b;
         }},
        {"planned", [](cClient&) { auto b = Plot(BANK); b->PlanBuild(BANK, 0, false); return b; }},
        {"under construction",
         [](cClient&) {
             auto b = Plot(HOUSE2);
             b->PlanBuild(HOUSE2, 0, false);
             b->StartWork(WORK_ACTION_BUILD, 1000);
             // Half of the 1000 given to StartWork, in 20 steps.
             Run(*b, 500);
             return b;
         }},
        {"normal with its gate", [](cClient&) { return Built(BANK); }},
        workIcon("at work: build", WORK_ICON_BUILD),
        workIcon("at work: repair", WORK_ICON_REPAIR),
        workIcon("at work: upgrade", WORK_ICON_UPGRADE),
        workIcon("at work: power", WORK_ICON_POWER),
        workIcon("at work: water", WORK_ICON_WATER),
        workIcon("at work: services", WORK_ICON_SERVICE),
        workIcon("at work: cleaning", WORK_ICON_CLEAN),
        {"repair cloud", [](cClient&) { auto b = Built(HOUSE2); b->mIsBroken = 1; return b; }},
        {"rent ready with circle and pulse",
         [](cClient&) {
             auto b = Built(HOUSE2);
             b->mIsRentReady = 1;
             b->GetBuildingWnd()->StartRentCircle(1000);
             // 38 steps bring the circle to 950 of 1000 ms, just short of full.
             Run(*b, 950);
             return b;
         }},
        {"upgrade wish with its cost",
         [](cClient& c) {
             auto b = Built(HOUSE2);
             b->mClientOwner = &c;
             c.mWish = ASK_UPGRADE;
             return b;
         }},
        {"water wish with its cost",
         [](cClient& c) {
             auto b = Built(HOUSE2);
             b->mClientOwner = &c;
             c.mWish = ASK_RESOURCE;
             c.mResource = RESOURCE_WATER;
             return b;
         }},
        {"without power",
         [](cClient&) {
             auto b = Built(BANK);
             b->mHasPower = 0;
             Run(*b, 600);
             return b;
         }},
    };
}

// What each scene drew: the checksum of the whole back buffer and three pixels.
struct sExpectedFrame {
    uint32_t mChecksum;
    // In the order of samples(): body, map point, button. The checksum tells that a frame changed,
    // these help to tell where.
    uint16_t mPixels[3];
};

// The samples: the body, the plot's map point and the centre of the first button shown (else the
// board's centre).
std::vector<sPoint> samples(cBuildingWnd& wnd)
{
    const auto screenOf = [&wnd](const sPoint& world) {
        return sPoint{AT.x + world.x - wnd.mPos.x, AT.y + world.y - wnd.mPos.y};
    };
    // The fallback for scenes in which no button shows.
    sPoint button = screenOf(wnd.SignCenter());
    for (int kind = 0; kind < BUTTONS_MAX; ++kind) {
        sPoint pos, size;
        if (wnd.GetButton(kind, pos, size)) {
            button = screenOf(pos);
            break;
        }
    }
    return {sPoint{AT.x + 64, AT.y + 100}, sPoint{AT.x + wnd.mMapDelta.x, AT.y + wnd.mMapDelta.y}, button};
}

// Written from a reviewed run; any change of the drawing shows here.
const sExpectedFrame EXPECTED[] = {
#include "buildingwnd_render_expected.inc"
};

TEST_F(BuildingWndRender, EachSituationMatchesItsStoredFrame)
{
    const std::vector<sScene> all = scenes();
    // RENDER_PRINT=1 prints the table for a reviewed change of the drawing.
    const bool print = std::getenv("RENDER_PRINT") != nullptr;
    // A table of another length stops the test before a row past its end could be read. Printing
    // is exempt, as it is the way to make a table for a new number of scenes.
    ASSERT_TRUE(print || std::size(EXPECTED) == all.size());
    std::vector<uint32_t> sums;
    for (size_t i = 0; i < all.size(); ++i) {
        // Declared before the building, so it outlives the building that may point at it.
        cClient client{1, "ClientIcon_Student"};
        auto b = all[i].mMake(client);
        Draw(*b);
        const uint32_t sum = Checksum();
        const std::vector<sPoint> at = samples(*b->GetBuildingWnd());
        // Every scene draws something of its own.
        for (uint32_t other : sums)
            EXPECT_NE(sum, other) << all[i].mName;
        // Collected in both modes, so two scenes with the same picture are also noticed while
        // printing.
        sums.push_back(sum);
        if (print) {
            // Prints a complete row in the form of the included table, with the scene's name
            // behind it.
            std::printf("    {0x%08Xu, {0x%04X, 0x%04X, 0x%04X}}, // %s\n", sum, At(at[0].x, at[0].y), At(at[1].x, at[1].y),
                        At(at[2].x, at[2].y), all[i].mName);
        } else {
            EXPECT_EQ(sum, EXPECTED[i].mChecksum) << all[i].mName;
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(At(at[s].x, at[s].y), EXPECTED[i].mPixels[s]) << all[i].mName << " sample " << s;
        }
        b->mClientOwner = nullptr;
        b->mOwner = nullptr;
    }
}

} // namespace
