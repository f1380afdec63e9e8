// The service pieces of a building window: which sections make pieces, what a service takes away
// from its provider, the blink of new pieces, the upgrade placement, copies and the placement tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "building_fixture.h"
#include "buildings/buildingservices.h"
#include "support/test_sprite.h"
#include "engine/core/ini.h"
#include "engine/gfx/display.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "player/debugflags.h"
#include "support/draw_recorder.h"
#include "support/report_capture.h"

namespace {

constexpr int NEWSPAPER = 1; // delivery, with groceries (2)
constexpr int GROCERIES = 2;
// In the INI the piece number follows the service name, so Upgrade11 and Upgrade12 are pieces 1
// and 2 of this level, while Upgrade21 is piece 1 of UPGRADE2.
constexpr int UPGRADE1 = 10;
constexpr int UPGRADE2 = 11;
constexpr int STEP = 25;

using tGfx = cBuildingServicesGfx;

// The shipped service table, a registry of three piece animations over test sprites, and a fresh
// services INI per test.
class BuildingServicesGfx : public ::testing::Test {
protected:
    // Runs once per suite, not per test; the fixtures derived from this one inherit it.
    static void SetUpTestSuite() { loadBuildingTables(); }

    void SetUp() override
    {
        // Remembers whether this test opened the display, so that TearDown closes it only then and
        // leaves a screen opened elsewhere alone.
        mOwnsScreen = grGetScreen() == nullptr;
        if (mOwnsScreen)
            grInit(1024, 768, 32, 0);
        mDir = makeTempDir("services_gfx");
        const std::string table = mDir + "/animations.csv";
        // The times are what the tests below count on: 1000 for Piece_A, 400 for Piece_B and 800
        // for Piece_Up. The sprites are not named here, so they are attached after the load, once
        // the records exist.
        std::ofstream(table) << "ID;TIME;FRAMES;LOOP\nPiece_A;1000;1;0\nPiece_B;400;1;0\nPiece_Up;800;1;0\n";
        getAnimationManager().LoadAnimations(table.c_str());
        Attach("Piece_A", mSpriteA = makeTestSprite(20, 10));
        Attach("Piece_B", mSpriteB = makeTestSprite(12, 16));
        Attach("Piece_Up", mSpriteUp = makeTestSprite(30, 30));
    }
    void TearDown() override
    {
        freeAnimations();
        iniFreeAll();
        FreeDebugFlags();
        if (mOwnsScreen)
            grDone();
    }

    // ASSERT_NE needs a function that returns void, and it leaves only this helper: a missing
    // record fails the test but SetUp goes on to the next one.
    static void Attach(const char* id, const std::unique_ptr<CSpriteExt>& sprite)
    {
        cAnimation* anim = getAnimation(id);
        ASSERT_NE(anim, nullptr);
        setAnimSprite(anim, sprite.get());
        anim->mSpriteNotOwned = true; // the test frees it
    }

    // A services INI of that text, under a name of its own (the INI cache keeps what it read).
    std::string Ini(const std::string& text, const std::string& name = "services.ini")
    {
        // The counter comes first in the name, giving 0services.ini, then 1services.ini. Two calls
        // in one test therefore cannot get the same file, and no text is hidden by a cached one.
        const std::string file = mDir + "/" + std::to_string(mIniCount++) + name;
        // Binary mode keeps the line ends as given, which the tests that compare the file byte for
        // byte rely on.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Lists the services of the pieces in their order, stopping at the first null piece. A hidden
    // window gives null at once, so it would read as an empty list.
    static std::vector<int> Services(tGfx& gfx)
    {
        std::vector<int> out;
        for (int i = 0; gfx.GetPiece(i); ++i)
            out.push_back(gfx.GetPiece(i)->mService);
        return out;
    }

    // Advances in ticks of STEP and rounds up: 100 makes four updates, while 30 would make two and
    // so run 50.
    static void Step(tGfx& gfx, int ms)
    {
        for (int t = 0; t < ms; t += STEP)
            gfx.Update(STEP);
    }

    std::string mDir;
    int mIniCount = 0;
    bool mOwnsScreen = false;
    // The registry holds only raw pointers to these, so they have to live as long as it does;
    // TearDown empties it while they still exist.
    std::unique_ptr<CSpriteExt> mSpriteA, mSpriteB, mSpriteUp;
};

// ---- which sections make pieces ----

struct sSectionCase {
    const char* mName;
    const char* mIni;
    bool mUpgradeMode;
    int mPieces;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the struct.
// Failures then print the case name instead of raw bytes.
void PrintTo(const sSectionCase& c, std::ostream* os) { *os << c.mName; }

const sSectionCase SECTION_CASES[] = {
    {"no section", "[Groceries1]\nanim=Piece_A\n", false, 0},
    {"empty anim", "[Newspaper1]\nisCumulative=1\nanim=\nupgradeAnim=Piece_Up\n", false, 0},
    {"numbers outside one to ten", "[Newspaper0]\nanim=Piece_A\n[Newspaper11]\nanim=Piece_A\n", false, 0},
    {"gaps are skipped", "[Newspaper1]\nanim=Piece_A\n[Newspaper3]\nanim=Piece_B\n[Newspaper10]\nanim=Piece_A\n",
     false, 3},
    // mend: an empty upgradeAnim falls back to anim; both empty make no piece
    {"upgrade without upgradeAnim", "[Newspaper1]\nanim=Piece_A\n", true, 1},
    {"upgrade with neither", "[Newspaper1]\nanim=\nupgradeAnim=\n[Newspaper2]\nanim=Piece_B\n", true, 1},
};

class BuildingServicesSections : public BuildingServicesGfx,
                                 public ::testing::WithParamInterface<sSectionCase> {};

TEST_P(BuildingServicesSections, OnlySectionsWithAnAnimationMakePieces)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini(GetParam().mIni).c_str(), GetParam().mUpgradeMode, 2000, false);
    EXPECT_EQ(gfx.GetPiecesCount(), GetParam().mPieces);
}

// Test names may hold only letters, digits and underscores, so other characters are replaced:
// "empty anim" becomes empty_anim. The names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Cases, BuildingServicesSections, ::testing::ValuesIn(SECTION_CASES),
                         [](const ::testing::TestParamInfo<sSectionCase>& info) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can hold.
                             for (char c : std::string(info.param.mName))
                                 name += isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(BuildingServicesGfx, AnEmptyIniNameAddsNothingAndTheFirstNameIsKept)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, "", false, 0, true);
    gfx.AddService(NEWSPAPER, nullptr, false, 0, true);
    EXPECT_EQ(gfx.GetPiecesCount(), 0);
    // Highlighting was asked for in both calls, but with no piece made there is nothing to blink.
    EXPECT_FALSE(gfx.IsBlinking());
    const std::string first = Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n");
    // Differs from the first file by one more section. Had the second name been taken, the count
    // below would be 1 + 2 = 3 instead of 1 + 1 = 2.
    const std::string second = Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n[Newspaper2]\nanim=Piece_B\n");
    gfx.AddService(NEWSPAPER, first.c_str(), false, 0, false);
    gfx.AddService(NEWSPAPER, second.c_str(), false, 0, false);
    EXPECT_EQ(gfx.GetIniName(), first);
    EXPECT_EQ(gfx.GetPiecesCount(), 2); // the kept file again, once per call
}

TEST_F(BuildingServicesGfx, AnAnimationMissingFromTheRegistryMakesNoPiece)
{
    tGfx gfx;
    cBoxCapture boxes;
    // The name is not empty, so the section counts as one with an animation and the lookup in the
    // registry fails. That is told by a message box, which the capture collects, and not by a
    // report.
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_Lost\n").c_str(), false, 0, false);
    EXPECT_EQ(gfx.GetPiecesCount(), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Animation \"Piece_Lost\" not found"});
}

// ---- what a service takes away ----

TEST_F(BuildingServicesGfx, ANonCumulativeServiceReplacesItsProvidersPiecesOnly)
{
    // Groceries2 has no isCumulative, yet adding the groceries costs neither the newspaper nor
    // Groceries1 its piece. Upgrade11 is not cumulative, but the upgrades have another provider
    // than the deliveries, so the three delivery pieces stay.
    const std::string ini = Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n"
                                "[Groceries1]\nisCumulative=1\nanim=Piece_B\n[Groceries2]\nanim=Piece_B\n"
                                "[Upgrade11]\nisCumulative=0\nanim=Piece_A\n[Upgrade12]\nanim=Piece_A\n"
                                "[Upgrade21]\nanim=Piece_B\n");
    tGfx gfx;
    gfx.AddService(NEWSPAPER, ini.c_str(), false, 0, false);
    gfx.AddService(GROCERIES, ini.c_str(), false, 0, false);
    EXPECT_EQ(Services(gfx), (std::vector<int>{NEWSPAPER, GROCERIES, GROCERIES}));
    gfx.AddService(UPGRADE1, ini.c_str(), false, 0, false);
    EXPECT_EQ(Services(gfx), (std::vector<int>{NEWSPAPER, GROCERIES, GROCERIES, UPGRADE1, UPGRADE1}));
    // no isCumulative key reads as 0: the next level takes the place of the last
    gfx.AddService(UPGRADE2, ini.c_str(), false, 0, false);
    EXPECT_EQ(Services(gfx), (std::vector<int>{NEWSPAPER, GROCERIES, GROCERIES, UPGRADE2}));
    // the same level again replaces its own pieces
    gfx.AddService(UPGRADE2, ini.c_str(), false, 0, false);
    EXPECT_EQ(Services(gfx), (std::vector<int>{NEWSPAPER, GROCERIES, GROCERIES, UPGRADE2}));
}

TEST_F(BuildingServicesGfx, RemovingAServiceWithoutPiecesChangesNothing)
{
    const std::string ini = Ini("[Newspaper1]\nisCumulative=1\nx=5\ny=6\nanim=Piece_A\n[Newspaper2]\nanim=Piece_B\n");
    tGfx gfx;
    gfx.AddService(NEWSPAPER, ini.c_str(), false, 0, false);
    Step(gfx, 100);
    // This goes through the copy constructor, which restarts the animation. Only the position is
    // compared with it; the time is checked against the 100 that were stepped.
    const tGfx::sService before = *gfx.GetPiece(0);
    gfx.RemoveService(GROCERIES);
    gfx.RemoveProviderServices(UPGRADE1);
    ASSERT_EQ(Services(gfx), (std::vector<int>{NEWSPAPER, NEWSPAPER}));
    EXPECT_EQ(gfx.GetPiece(0)->mPos, before.mPos);
    EXPECT_EQ(gfx.GetPiece(0)->mAnim.mTime, 100); // the piece itself, not a restarted copy
    gfx.RemoveService(NEWSPAPER);
    EXPECT_EQ(gfx.GetPiecesCount(), 0);
}

TEST_F(BuildingServicesGfx, BadServicesAreReportedAndTouchNothing)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n").c_str(), false, 0, false);
    cReportCapture rc;
    gfx.RemoveService(0);
    gfx.RemoveService(23);
    gfx.RemoveProviderServices(0);
    // Passes the INI name already in use, so that the service number is the only thing wrong with
    // the call.
    gfx.AddService(30, gfx.GetIniName().c_str(), false, 0, false);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"isServiceDBG( service )", "isServiceDBG( service )",
                                                     "SERVICE_PROVIDER_NONE < provider && provider < SERVICE_PROVIDER_MAX",
                                                     "isServiceDBG( service )"}));
    EXPECT_EQ(gfx.GetPiecesCount(), 1);
}

// ---- the blink of new pieces ----

TEST_F(BuildingServicesGfx, HighlightedPiecesBlinkFor4500MsThenStaySteady)
{
    tGfx gfx;
    // Set before the service is added. The piece must come back to this 110 once the blink is
    // over, whatever the blink alpha was last.
    gfx.SetAlpha(110);
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n").c_str(), false, 0, true);
    tGfx::sService* piece = gfx.GetPiece(0);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->mIsHighlight);

    // the blink rises to 255 over 500 ms and falls back over the next 500
    std::vector<int> alphas;
    // Here t is the time after the update. At 250 the rise is half way, 255 * 250 / 500 = 127.5,
    // rounded to 128. At 750 the fall has run for only 225, so 255 * 275 / 500 = 140.25 gives 140
    // and not 128 again.
    for (int t = STEP; t <= 4500; t += STEP) {
        gfx.Update(STEP);
        if (t % 250 == 0 && t <= 1000)
            alphas.push_back(piece->mBlinkAlpha);
        // The highlight must hold up to 4475 and end with the update that reaches 4500. ASSERT
        // stops at the first wrong time instead of repeating the failure for each later tick.
        if (t < 4500) {
            ASSERT_TRUE(piece->mIsHighlight) << t;
        }
    }
    // stage 2 counts from the update after stage 1 ended (the timers' rule)
    EXPECT_EQ(alphas, (std::vector<int>{128, 255, 140, 0}));
    EXPECT_FALSE(piece->mIsHighlight);
    EXPECT_FALSE(gfx.IsBlinking());
    EXPECT_EQ(piece->mAlpha, 110);
}

TEST_F(BuildingServicesGfx, AHighlightedPieceDrawsWhiteThenAtTheBlinkAlpha)
{
    tGfx gfx;
    gfx.SetAlpha(200);
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n").c_str(), false, 0, true);
    Step(gfx, 250);
    tGfx::sService* piece = gfx.GetPiece(0);
    {
        cDrawRecorder rec;
        piece->Draw({100, 50});
        ASSERT_EQ(rec.Sprites().size(), 2u);
        // The top byte of a colour is its alpha. The white picture is drawn first at the piece's
        // own alpha, 200 = 0xC8, and the modulated one over it at the blink alpha, 128 after 250
        // of the rise.
        EXPECT_EQ(rec.Sprites()[0].mMaterial, tGfx::STYLE_WHITE);
        EXPECT_EQ(rec.Sprites()[0].mColor, 0xC8FFFFFFu);
        EXPECT_EQ(rec.Sprites()[1].mMaterial, tGfx::STYLE_MODULATED);
        EXPECT_EQ(rec.Sprites()[1].mColor >> 24, 128u);
    }
    // With the 250 already run this goes past the end of the blink, so a single plain picture is
    // left.
    Step(gfx, 4500);
    cDrawRecorder rec;
    piece->Draw({100, 50});
    ASSERT_EQ(rec.Sprites().size(), 1u);
    EXPECT_EQ(rec.Sprites()[0].mMaterial, tGfx::STYLE_PLAIN);
    EXPECT_EQ(rec.Sprites()[0].mColor, 0xC8FFFFFFu);
    EXPECT_EQ(rec.Sprites()[0].mSprite, mSpriteA.get());
}

TEST_F(BuildingServicesGfx, ABlinkAlphaOver255IsReported)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n").c_str(), false, 0, true);
    tGfx::sService* piece = gfx.GetPiece(0);
    // Set by hand, because the blink itself rises only to 255. No update may come before the draw,
    // as it would write the alpha anew.
    piece->mBlinkAlpha = 300;
    cReportCapture rc;
    cDrawRecorder rec;
    piece->Draw({0, 0});
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"alpha < 256"});
}

// ---- placement ----

TEST_F(BuildingServicesGfx, PiecesSitOnTheirCentreRelativeToTheOrigin)
{
    tGfx gfx;
    gfx.SetOrigin({300, 200});
    gfx.AddService(NEWSPAPER,
                   Ini("[Newspaper1]\nisCumulative=1\nx=10\ny=-20\ndepth=7\nanim=Piece_A\n"
                       "[Newspaper2]\nx=1\ny=2\ncenterY=15\nanim=Piece_B\n")
                       .c_str(),
                   false, 0, false);
    tGfx::sService* a = gfx.GetPiece(0);
    tGfx::sService* b = gfx.GetPiece(1);
    // The position is the origin plus the section's offset: 300 + 10 and 200 - 20. The centre
    // defaults to half the sprite, 20 x 10 giving (10, 5); for the second piece centerY=15
    // overrides the half height of 8, while x stays at 12 / 2 = 6.
    EXPECT_EQ(a->mPos, (sPoint{310, 180}));
    EXPECT_EQ(a->mSize, (sPoint{20, 10}));
    EXPECT_EQ(a->mCenter, (sPoint{10, 5}));
    EXPECT_EQ(a->mDepth, 7);
    EXPECT_EQ(a->mOrigin, (sPoint{0, 7}));
    EXPECT_EQ(a->mSectionDBG, "Newspaper1");
    EXPECT_EQ(b->mCenter, (sPoint{6, 15}));
    {
        cDrawRecorder rec;
        // Draw takes the point where the centre goes and does not add mPos: 40 - 6 = 34 and 60 -
        // 15 = 45.
        b->Draw({40, 60});
        ASSERT_EQ(rec.Sprites().size(), 1u);
        EXPECT_EQ((sPoint{rec.Sprites()[0].mX, rec.Sprites()[0].mY}), (sPoint{34, 45}));
    }
    // Moves the pieces already made, each keeping its own offset: the second lands at 100 + 1 and
    // 100 + 2.
    gfx.SetPos({100, 100});
    EXPECT_EQ(a->mPos, (sPoint{110, 80}));
    EXPECT_EQ(b->mPos, (sPoint{101, 102}));
}

TEST_F(BuildingServicesGfx, UpgradeModeTakesTheUpgradePlaceAnimationAndWorkTime)
{
    const std::string ini = Ini("[Upgrade11]\nx=10\ny=10\nupgradeX=-4\nupgradeY=3\nanim=Piece_A\nupgradeAnim=Piece_Up\n"
                                "[Upgrade12]\nx=10\ny=10\nupgradeX=0\nupgradeY=0\nanim=Piece_A\nupgradeAnim=Piece_Up\n"
                                "[Upgrade13]\nx=10\ny=10\nupgradeX=6\nanim=Piece_B\n");
    tGfx gfx;
    gfx.SetOrigin({100, 100});
    gfx.AddService(UPGRADE1, ini.c_str(), true, 6000, false);
    EXPECT_TRUE(gfx.IsUpgradeMode());
    ASSERT_EQ(gfx.GetPiecesCount(), 3);
    // The upgrade offsets replace the installed ones and are not added to them: 100 - 4 = 96 and
    // 100 + 3 = 103.
    EXPECT_EQ(gfx.GetPiece(0)->mPos, (sPoint{96, 103}));
    EXPECT_EQ(gfx.GetPiece(1)->mPos, (sPoint{110, 110})); // both upgrade keys 0: the installed place
    EXPECT_EQ(gfx.GetPiece(2)->mPos, (sPoint{106, 100})); // either key set is enough
    EXPECT_EQ(gfx.GetPiece(0)->mAnim.Sprite(), mSpriteUp.get());
    EXPECT_EQ(gfx.GetPiece(2)->mAnim.Sprite(), mSpriteB.get()); // mend: no upgradeAnim, the installed one
    // The work time takes the place of the animation's own time, so that the piece plays over the
    // whole work.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gfx.GetPiece(i)->mAnim.mTimeTotal, 6000) << i;
    EXPECT_EQ(getAnimation("Piece_Up")->mTimeTotal, 800); // the registry's own record keeps its time

    // The same service again, now as installed. It is not cumulative, so the count stays at 3
    // instead of growing to 6, and the work time passed is ignored: Piece_A keeps its own 1000.
    gfx.AddService(UPGRADE1, ini.c_str(), false, 6000, false);
    EXPECT_FALSE(gfx.IsUpgradeMode());
    ASSERT_EQ(gfx.GetPiecesCount(), 3);
    EXPECT_EQ(gfx.GetPiece(0)->mPos, (sPoint{110, 110}));
    EXPECT_EQ(gfx.GetPiece(0)->mAnim.Sprite(), mSpriteA.get());
    EXPECT_EQ(gfx.GetPiece(0)->mAnim.mTimeTotal, 1000);
}

TEST_F(BuildingServicesGfx, PieceAnimationsPlayForwardThenBackward)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_B\n").c_str(), false, 0, false);
    tGfx::sService* piece = gfx.GetPiece(0);
    // One full pass of Piece_B, which has a time of 400. The animation must turn round there
    // without being marked as finished, although its LOOP column is 0.
    Step(gfx, 400);
    EXPECT_TRUE(piece->mAnim.Has(ANIM_REVERSE));
    EXPECT_FALSE(piece->mAnim.mFinished);
    Step(gfx, 200);
    EXPECT_TRUE(piece->mAnim.Has(ANIM_REVERSE));
    // The bound leaves one tick of play at the turn; it shows only that the time is running down.
    EXPECT_LT(piece->mAnim.mTime, 400 - 25);
    Step(gfx, 200);
    EXPECT_FALSE(piece->mAnim.Has(ANIM_REVERSE));
}

TEST_F(BuildingServicesGfx, AHiddenPlotOrAnIndexPastTheEndGivesNoPiece)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nanim=Piece_A\n").c_str(), false, 0, false);
    EXPECT_NE(gfx.GetPiece(0), nullptr);
    EXPECT_EQ(gfx.GetPiece(1), nullptr);
    EXPECT_EQ(gfx.GetPiece(-1), nullptr);
    // Hiding does not drop the pieces: index 0 gives a piece again as soon as the plot is shown.
    gfx.SetHidden(true);
    EXPECT_EQ(gfx.GetPiece(0), nullptr);
    gfx.SetHidden(false);
    EXPECT_NE(gfx.GetPiece(0), nullptr);
}

// ---- copies ----

TEST_F(BuildingServicesGfx, ACopyRestartsItsAnimationAndAnAssignmentDoesNot)
{
    tGfx gfx;
    gfx.AddService(NEWSPAPER, Ini("[Newspaper1]\nisCumulative=1\nx=3\nanim=Piece_A\n").c_str(), false, 0, true);
    Step(gfx, 300);
    tGfx::sService* piece = gfx.GetPiece(0);
    // Differs from the default of 255, so that a restarted animation can be told from one carried
    // over.
    piece->mAnim.mAlpha = 90;
    const tGfx::sService copy(*piece);
    EXPECT_EQ(copy.mAnim.mTime, 0);
    EXPECT_FALSE(copy.mAnim.mFinished);
    EXPECT_EQ(copy.mAnim.mAlpha, 255);
    EXPECT_EQ(copy.mAnim.Sprite(), mSpriteA.get());
    EXPECT_EQ(copy.mPos, piece->mPos);
    EXPECT_EQ(copy.mSectionDBG, "Newspaper1");
    EXPECT_TRUE(copy.mIsHighlight);

    // Declared first and assigned on the next line so that the assignment operator runs; an
    // initializer would call the copy constructor and restart the animation.
    tGfx::sService assigned;
    assigned = *piece;
    EXPECT_EQ(assigned.mAnim.mTime, 300);
    EXPECT_EQ(assigned.mAnim.mAlpha, 90);
}

TEST_F(BuildingServicesGfx, CopyingAPieceWithoutAnAnimationIsReported)
{
    tGfx::sService empty;
    cReportCapture rc;
    const tGfx::sService copy(empty);
    // The copy restarts its animation, and the restart checks the sprite, the time and the frames
    // in that order. It reports each one and still completes, leaving the default alpha.
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"mSprite != 0", "mTimeTotal > 0", "mFrames > 0"}));
    EXPECT_EQ(copy.mAnim.mAlpha, 255);
}

// ---- the shipped pieces ----

// Every service a type offers shows at least one piece from the shipped services INI, installed
// and while its work runs, with the shipped pictures.
TEST_F(BuildingServicesGfx, EveryOfferedServiceOfTheShippedTypesHasPieces)
{
    // Empties the registry of the test pieces before the shipped animations are loaded from the
    // build directory, which the chdir makes current for their relative paths.
    freeAnimations();
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
    loadAnimations();
    int shown = 0;
    for (int type = 1; type <= 18; ++type) {
        // Power and water buildings are also checked for services 10 to 12, even where
        // isServiceAllowed says no.
        const bool resourceBuilding = type == TYPE_POWER || type == TYPE_WATER;
        for (int service = 1; service <= SERVICE_TV; ++service) {
            const bool upgrade = service >= UPGRADE1 && service <= UPGRADE1 + 2;
            if (!isServiceAllowed(type, service) && !(resourceBuilding && upgrade))
                continue;
            for (bool upgradeMode : {false, true}) {
                // A fresh object for each service and mode, so that the count is that of this one
                // call.
                tGfx gfx;
                gfx.AddService(service, getBuildingServiceScript(type), upgradeMode, 3000, false);
                EXPECT_GT(gfx.GetPiecesCount(), 0) << "type " << type << " service " << service;
                for (int i = 0; i < gfx.GetPiecesCount(); ++i) {
                    EXPECT_NE(gfx.GetPiece(i)->mAnim.Sprite(), nullptr) << type << " " << service;
                    EXPECT_GT(gfx.GetPiece(i)->mSize.x, 0) << type << " " << service;
                }
                shown += gfx.GetPiecesCount();
            }
        }
    }
    // Guards against an empty run: if no service were allowed, the loops would skip their checks
    // and the test would pass without looking at a piece.
    EXPECT_GT(shown, 300);
    freeAnimations();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// ---- the placement tools ----

class BuildingServicesPlacement : public BuildingServicesGfx {
protected:
    void Flags(const std::string& keys)
    {
        const std::string file = makeTempDir("services_flags") + "/debug.ini";
        std::ofstream(file) << "[main]\n" << keys;
        ReloadDebugFlags(file.c_str());
    }
};

TEST_F(BuildingServicesPlacement, WithoutTheDeveloperFlagsNothingMovesOrIsWritten)
{
    const std::string ini = Ini("[Newspaper1]\nisCumulative=1\nx=10\ny=20\nanim=Piece_A\n");
    tGfx gfx;
    gfx.SetOrigin({100, 100});
    gfx.AddService(NEWSPAPER, ini.c_str(), false, 0, false);
    // A flag is set, but not one that lets service pieces move, so neither the move nor the save
    // may take effect.
    Flags("map_MoveDecor=1\n");
    gfx.MovePiece(0, 5, 5);
    gfx.SavePositions();
    EXPECT_EQ(gfx.GetPiece(0)->mPos, (sPoint{110, 120}));
    iniFreeAll();
    EXPECT_EQ(readText(ini), "[Newspaper1]\nisCumulative=1\nx=10\ny=20\nanim=Piece_A\n");
}

// The INI writer ends the lines it writes with CR LF.
std::string withoutCarriageReturns(std::string text)
{
    // Lines the writer touched end differently from those it left alone; without the carriage
    // returns both compare with plain texts.
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

struct sPlacementCase {
    const char* mFlag;
    bool mUpgradeMode;
    const char* mExpected;
};

class BuildingServicesSaving : public BuildingServicesPlacement,
                               public ::testing::WithParamInterface<sPlacementCase> {};

TEST_P(BuildingServicesSaving, MovedPiecesAreWrittenUnderTheKeysOfTheirMode)
{
    const std::string ini = Ini("[Newspaper1]\nisCumulative=1\nx=10\ny=20\nupgradeX=1\nupgradeY=2\nanim=Piece_A\n");
    tGfx gfx;
    gfx.SetOrigin({100, 100});
    gfx.AddService(NEWSPAPER, ini.c_str(), GetParam().mUpgradeMode, 1000, false);
    Flags(std::string(GetParam().mFlag) + "=1\n");
    gfx.MovePiece(0, 3, -4);
    gfx.MovePiece(0, 1, 0);
    gfx.MovePiece(5, 1, 1); // past the end: nothing
    // The origin moves between the moves and the save to prove that offsets are written, not
    // positions. The moves add up to (4, -4), so x=10 and y=20 become 14 and 16, and in upgrade
    // mode 1 and 2 become 5 and -2. The keys of the other mode keep their values.
    gfx.SetOrigin({50, 50});
    gfx.SavePositions();
    iniFreeAll();
    EXPECT_EQ(withoutCarriageReturns(readText(ini)), GetParam().mExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, BuildingServicesSaving,
    ::testing::Values(
        sPlacementCase{"map_MoveService", false,
                       "[Newspaper1]\nisCumulative=1\nx=14\ny=16\nupgradeX=1\nupgradeY=2\nanim=Piece_A\n"},
        sPlacementCase{"map_MoveBuilding", true,
                       "[Newspaper1]\nisCumulative=1\nx=10\ny=20\nupgradeX=5\nupgradeY=-2\nanim=Piece_A\n"}),
    [](const ::testing::TestParamInfo<sPlacementCase>& info) {
        return std::string(info.param.mFlag) + (info.param.mUpgradeMode ? "_upgrade" : "_installed");
    });

// Installed pieces and pieces of a running work side by side: each keeps the keys of its mode.
TEST_F(BuildingServicesPlacement, EachPieceIsWrittenUnderTheKeysOfItsOwnMode)
{
    const std::string ini = Ini("[Newspaper1]\nisCumulative=1\nx=10\ny=20\nanim=Piece_A\n"
                                "[Groceries1]\nisCumulative=1\nx=30\ny=40\nanim=Piece_B\n");
    tGfx gfx;
    gfx.AddService(NEWSPAPER, ini.c_str(), false, 0, false);
    // The last call leaves the window in upgrade mode, so a save that went by the window would put
    // the newspaper under the upgrade keys too. The groceries have no upgrade keys and start from
    // x=30 and y=40, so the move gives 29 and 39. The new keys are put in right after the section
    // header, upgradeX first and upgradeY above it.
    gfx.AddService(GROCERIES, ini.c_str(), true, 1000, false);
    Flags("map_MoveService=1\n");
    gfx.MovePiece(0, 1, 1);
    gfx.MovePiece(1, -1, -1);
    gfx.SavePositions();
    iniFreeAll();
    EXPECT_EQ(withoutCarriageReturns(readText(ini)),
              "[Newspaper1]\nisCumulative=1\nx=11\ny=21\nanim=Piece_A\n"
              "[Groceries1]\nupgradeY=39\nupgradeX=29\nisCumulative=1\nx=30\ny=40\nanim=Piece_B\n");
}

TEST_F(BuildingServicesPlacement, APackedServicesFileIsNeverWritten)
{
    // No such file exists and no piece is made, but the name is kept. The save must refuse by that
    // name, and the last check shows that it created nothing.
    const std::string packed = mDir + "/house.iniz";
    tGfx gfx;
    gfx.AddService(NEWSPAPER, packed.c_str(), false, 0, false);
    Flags("map_MoveService=1\n");
    cReportCapture rc;
    gfx.SavePositions();
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{"!\"CAN'T WRITE INTO A PACKED FILE!\""});
    iniFreeAll();
    EXPECT_FALSE(std::filesystem::exists(packed));
}

} // namespace
