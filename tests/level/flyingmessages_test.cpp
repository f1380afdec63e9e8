// Flying messages: the formatter of translated texts, how an entry's lines are composed, where a
// text starts and which way it flies, the refusals and the coin's curve.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "buildings/building.h"
#include "engine/core/ini.h"
#include "level/flyingformat.h"
#include "level/flyingmessages.h"
#include "map/camera.h"
#include "map/fx_effects.h"
#include "map/map.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "tables/balance.h"

namespace {

// Widens each byte by value with no UTF-8 decoding, so it suits ASCII texts only.
std::u16string wide(const std::string& s) { return std::u16string(s.begin(), s.end()); }
// Reads up to the terminator and keeps the low byte of each unit, which loses nothing for the
// ASCII texts of these tests. A missing terminator would make it read on past the buffer.
std::string narrow(const char16_t* s)
{
    std::string out;
    for (; *s; ++s)
        out += char(*s);
    return out;
}

// One call of the formatter. The expected text is checked twice, as text and as the length the
// call returns.
struct sFormatCase {
    const char* mName;
    std::string mFormat;
    std::vector<sFormatArg> mArgs; // exactly what is passed: ASan sees a read past it
    std::string mExpected;
};

// Stands above the table because objects of one file are initialised in order of definition, and
// the table takes this string's pointer while it is being built. Its 150 units are more than a
// line holds.
const std::u16string kLongName(150, u'n');

// The 99-unit rows follow from the output size: one unit of the line goes to the terminator. In
// the last row the x takes one unit, so 98 of the 150 letters fit.
const std::vector<sFormatCase> kFormatCases = {
    {"name then value", "%s +%d", {formatText(u"Water"), formatNumber(20)}, "Water +20"},
    {"a %s given a number prints the number", "+$%s", {formatNumber(150)}, "+$150"},
    {"a %d given a text prints the text", "%d!", {formatText(u"Power")}, "Power!"},
    {"%n is copied and takes no argument", "%n %d", {formatNumber(5)}, "%n 5"},
    {"a width is copied", "%5d", {formatNumber(7)}, "%5d"},
    {"a lone % at the end", "50%", {formatNumber(7)}, "50%"},
    {"%% gives %", "100%% +%d", {formatNumber(7)}, "100% +7"},
    {"a missing argument is copied", "%d and %d", {formatNumber(7)}, "7 and %d"},
    {"no arguments at all", "%s %d", {}, "%s %d"},
    {"negative and lowest numbers", "%d %d", {formatNumber(-5), formatNumber(INT_MIN)}, "-5 -2147483648"},
    {"a long format stops at 99 units", std::string(200, 'a'), {}, std::string(99, 'a')},
    {"a long argument stops at 99 units", "x%s", {formatText(kLongName.c_str())}, "x" + std::string(98, 'n')},
};

} // namespace

namespace {

// Adjacent literals join into one text, so each needs its own line break to keep the next key at
// the start of a line. SetUp appends the over-long CLEAN text.
constexpr const char* kTranslation =
    "#FLYING_ENERGY=Power\n"
    "#FLYING_WATER=Water\n"
    "#FLYING_RESOURCE_BUILD1=Station built!\n"
    "#FLYING_RESOURCE_BUILD2=%s +%d\n"
    "#FLYING_CLIENT_ARRIVED=A client has arrived\n"
    "#FLYING_RENT1=Rent\n"
    "#FLYING_RENT2=+$%d\n"
    "#FLYING_FIN_RESOURCE_BUILDING_UPGRADE1=Station upgraded!\n"
    "#FLYING_FIN_RESOURCE_BUILDING_UPGRADE2=%s +%d\n"
    "#FLYING_BANK_BUILD1=Bank built!\n"
    "#FLYING_BANK_BUILD2=Interest %d%% up\n"
    "#FLYING_LOW_ENERGY=Not enough power\n"
    "#FLYING_LOW_WATER=Not enough water\n"
    "#FLYING_CANT_DEMOLISH=Cannot demolish this\n";

// A translation of the test's own in a folder of its own, read through a cache of its own.
class FlyingMessages : public ::testing::Test {
protected:
    // The file has to be written before the folder becomes the current one and the program's cache
    // is emptied, so that the next lookup finds this translation and not one read earlier.
    void SetUp() override
    {
        mOld = std::filesystem::current_path();
        const std::string root = makeTempDir("flying");
        std::filesystem::create_directories(root + "/data");
        writeAll(root + "/data/translation.ini",
                 std::string(kTranslation) + "#FLYING_CLEAN=" + std::string(150, 'c') + "\n");
        // The root is already stored in mOld, so TearDown can go back.
        std::filesystem::current_path(root);
        iniFreeAll(); // the program's cache reads this folder's translation
        // Only these two parameters get values here; the others keep what cGameParams starts with.
        mParams.mValues[PARAM_FLYING_COST_PERIOD] = 700;
        mParams.mValues[PARAM_FLYING_COST_VEL] = 1;
        // The global is pointed at a member of the fixture, which dies with the test. TearDown has
        // to put the old pointer back, or the next reader would follow a dangling one.
        mOldParams = gb_GameParams;
        gb_GameParams = &mParams;
    }
    // Both caches are emptied so that no later test reads the texts of this folder, and the
    // current folder goes back to what it was before SetUp.
    void TearDown() override
    {
        gb_GameParams = mOldParams;
        mCache.FreeAll();
        iniFreeAll();
        std::filesystem::current_path(mOld);
    }

    std::filesystem::path mOld;
    // Handed to composeFlyingMessage by the tests that compose lines directly. ShowRefusals and
    // ShowFlyingMessage take no cache, which is why SetUp empties the program's cache too.
    cIniCache mCache;
    cGameParams mParams;
    cGameParams* mOldParams = nullptr;
};

// One entry with its inputs and both lines. A null mLine1 stands for 99 letters c, the cut form of
// the 150 that SetUp writes.
struct sComposeCase {
    int mNumber, mResource, mValue;
    const char* mLine1;
    const char* mLine2;
    int mCount;
};

} // namespace

TEST_F(FlyingMessages, TheFormatterOnlyFillsDAndSFromItsArguments)
{
    for (const sFormatCase& c : kFormatCases) {
        SCOPED_TRACE(c.mName);
        const std::u16string format = wide(c.mFormat);
        char16_t out[FLYING_LINE_MAX];
        // The argument count comes from the row's own vector, so a row with too few arguments
        // tests that the formatter leaves the placeholder alone.
        const int n = formatUtf16(out, FLYING_LINE_MAX, format.c_str(), c.mArgs.data(), int(c.mArgs.size()));
        EXPECT_EQ(narrow(out), c.mExpected);
        EXPECT_EQ(n, int(c.mExpected.size()));
    }
    // A buffer of one unit holds the terminator only; none at all is left untouched.
    char16_t one[2] = {u'x', u'y'};
    // The second unit keeps its y, which proves that nothing is written past a capacity of one.
    EXPECT_EQ(formatUtf16(one, 1, u"abc", nullptr, 0), 0);
    EXPECT_EQ(one[0], 0);
    EXPECT_EQ(one[1], u'y');
    EXPECT_EQ(formatUtf16(one, 0, u"abc", nullptr, 0), 0);
    EXPECT_EQ(one[1], u'y');
}

TEST_F(FlyingMessages, EntriesComposeTheirLinesByKind)
{
    // For the resource entries, resource 0 gives Power and 1 gives Water, so number 20 with
    // resource 1 becomes "Water +20". One-line entries ignore the value: 99 appears nowhere.
    const sComposeCase cases[] = {
        {FLYING_RENT, 0, 150, "Rent", "+$150", 2},                                // kind 2
        {FLYING_FIN_RESOURCE_BUILDING_UPGRADE, 1, 20, "Station upgraded!", "Water +20", 2}, // kind 3
        {FLYING_RESOURCE_BUILD, 0, 40, "Station built!", "Power +40", 2},         // kind 0, rank-0 supply 40
        {FLYING_CLIENT_ARRIVED, 0, 99, "A client has arrived", "", 1},            // kind 1
        {21, 0, 99, "Bank built!", "Interest %d%% up", 2},                        // kind 4: as it stands
        {9, 0, 0, nullptr, "", 1},                                                // line 1 cut to 99
    };
    for (const sComposeCase& c : cases) {
        SCOPED_TRACE(c.mNumber);
        const sFlyingLines lines = composeFlyingMessage(mCache, c.mNumber, c.mResource, c.mValue);
        EXPECT_EQ(narrow(lines.mLine1), c.mLine1 ? c.mLine1 : std::string(99, 'c'));
        EXPECT_EQ(narrow(lines.mLine2), c.mLine2);
        EXPECT_EQ(lines.mCount, c.mCount);
    }
    // Created after the loop, so it holds only the reports of the two bad numbers. Both -1 and the
    // first number past the end fail the same expression and give a count of 0.
    cReportCapture reports;
    EXPECT_EQ(composeFlyingMessage(mCache, FLYING_MESSAGES_MAX, 0, 0).mCount, 0);
    EXPECT_EQ(composeFlyingMessage(mCache, -1, 0, 0).mCount, 0);
    EXPECT_EQ(reports.Exprs(), std::vector<std::string>(2, "number < FLYING_MESSAGES_MAX"));
}

// A second key is missing exactly when the entry is of the one-line kind; a mismatch would leave a
// line without text or a text without a line.
TEST_F(FlyingMessages, KindsAndSecondKeysAgree)
{
    for (int i = 0; i < FLYING_MESSAGES_MAX; ++i) {
        SCOPED_TRACE(i);
        const sFlyingEntry& e = kFlyingMessages[i];
        EXPECT_EQ(e.mSecond == nullptr, e.mKind == FLYING_KIND_ONE_LINE);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(std::string(e.mFirst).rfind("#FLYING_", 0), 0u);
    }
    // Spot checks that the constants still point at their own rows: a row inserted or removed
    // above them would shift the table against the numbers.
    EXPECT_STREQ(kFlyingMessages[FLYING_LOW_WATER].mFirst, "#FLYING_LOW_WATER");
    EXPECT_STREQ(kFlyingMessages[FLYING_GIFT].mSecond, "#FLYING_GIFT2");
    EXPECT_STREQ(kFlyingMessages[32].mFirst, "#FLYING_LAST_ONE_BUILD");
}

TEST_F(FlyingMessages, FailedConditionsGiveTheirTextsInOrder)
{
    const struct {
        bool mMoney, mEnergy, mWater, mCars, mUpgrade;
        std::vector<int> mExpected;
    } cases[] = {
        {true, false, false, true, true, {FLYING_LOW_ENERGY, FLYING_LOW_WATER}},
        {false, false, false, false, false,
         {FLYING_LOW_MONEY, FLYING_LOW_ENERGY, FLYING_LOW_WATER, FLYING_LOW_CARS, FLYING_UPGRADE_NOT_AVAIL}},
        {true, true, true, true, true, {}},
        {false, true, true, true, false, {FLYING_LOW_MONEY, FLYING_UPGRADE_NOT_AVAIL}},
    };
    for (const auto& c : cases) {
        // Five slots are enough for all five conditions to fail at once. The call returns how many
        // it wrote, and only that many are compared.
        int out[5] = {-1, -1, -1, -1, -1};
        const int n = refusalMessages(c.mMoney, c.mEnergy, c.mWater, c.mCars, c.mUpgrade, out);
        EXPECT_EQ(std::vector<int>(out, out + n), c.mExpected);
    }
}

// The third argument, 50, is half the text's width. At the right edge 1024 - 10 - 50 = 964, at the
// left 10 + 50 = 60.
TEST_F(FlyingMessages, ATextStaysOnScreenOrFliesInFromTheBorder)
{
    // The last four numbers are the visible rectangle: left, top, width, height. In the corner row
    // its centre is 100 + 824/2 = 512 and 100 + 568/2 = 384. From (0, 0) that is a distance of
    // 640, so the direction is (0.8, 0.6), and the line meets the top border y = 100 at x =
    // 133.333.
    const sView screen{0, 0, 0, 0, 1024, 768};
    const struct {
        const char* mName;
        sView mView;
        sPoint mPoint;
        bool mAtPosition;
        sVec2 mStart, mDirection;
    } cases[] = {
        {"inside: rises from the point", screen, {500, 300}, true, {500, 300}, {0, -1}},
        {"right edge: ends at 1014", screen, {1000, 300}, true, {964, 300}, {0, -1}},
        {"left edge: starts at 10", screen, {20, 300}, true, {60, 300}, {0, -1}},
        {"without the flag the point holds", screen, {1000, 300}, false, {1000, 300}, {0, -1}},
        {"outside below: from the bottom border straight up", {0, 0, 0, 0, 1024, 600}, {512, 700}, true,
         {512, 600}, {0, -1}},
        {"outside the corner: along the line to the centre", {0, 0, 100, 100, 824, 568}, {0, 0}, true,
         {133.333f, 100}, {0.8f, 0.6f}},
        {"on the border is outside", screen, {0, 384}, true, {0, 384}, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mName);
        const sFlyingPlace p = placeFlyingText(c.mView, c.mPoint, 50, c.mAtPosition);
        // The start gets a looser tolerance than the direction because 133.333 is itself rounded.
        EXPECT_NEAR(p.mStart.x, c.mStart.x, 0.01f);
        EXPECT_NEAR(p.mStart.y, c.mStart.y, 0.01f);
        EXPECT_NEAR(p.mDirection.x, c.mDirection.x, 0.0001f);
        EXPECT_NEAR(p.mDirection.y, c.mDirection.y, 0.0001f);
    }
}

// The control point lies halfway between the ends in x, (300 + 900) / 2 = 600, and 300 above the
// start in y. A start at 600 gives 300, one at 200 would give -100 and is held at 50, and 350
// lands exactly on the limit.
TEST_F(FlyingMessages, TheControlPointRisesButNotAboveY50)
{
    const sPoint end{900, 20};
    const struct {
        sPoint mStart, mControl;
    } cases[] = {{{300, 200}, {600, 50}}, {{300, 600}, {600, 300}}, {{900, 350}, {900, 50}}};
    for (const auto& c : cases) {
        const sCoinPath path = coinPath(c.mStart, end);
        EXPECT_EQ(path.mControl.x, c.mControl.x);
        EXPECT_EQ(path.mControl.y, c.mControl.y);
        EXPECT_EQ(path.mEnd.x, end.x);
    }
}

namespace {

// The effects waiting in the map's queue under a key, oldest first.
std::vector<const cFxFlyingCost*> queued(const cMap& map, const sMessageKey& key)
{
    std::vector<const cFxFlyingCost*> out;
    for (int i = 0; i < MESSAGES_SLOTS_MAX; ++i) {
        const sBuildingMessages& slot = map.mMessages.GetSlot(i);
        if (!(slot.mKey == key))
            continue;
        // An effect of another class comes out as null but keeps its place, so a size check still
        // counts it and the caller can test the pointer. The pointers belong to the map's queue
        // and are good only while it holds them.
        for (int k = 0; k < slot.mEffects.Size(); ++k)
            out.push_back(dynamic_cast<const cFxFlyingCost*>(slot.mEffects.At(size_t(k))));
    }
    return out;
}

} // namespace

TEST_F(FlyingMessages, RefusalsQueueTheirTextsUnderTheBuilding)
{
    cMap map{{0, 0}, {1024, 768}};
    cBuilding building;
    // The flags run money, power, water, cars, upgrade, and false means failed, so two texts are
    // expected, power before water.
    ShowRefusals(map, &building, true, false, false, true, true, {500, 300}, true, 0);
    const std::vector<const cFxFlyingCost*> fx = queued(map, sMessageKey{&building, -1});
    ASSERT_EQ(fx.size(), 2u);
    ASSERT_TRUE(fx[0] && fx[1]);
    EXPECT_EQ(narrow(fx[0]->mText1), "Not enough power");
    EXPECT_EQ(narrow(fx[1]->mText1), "Not enough water");
    EXPECT_EQ(narrow(fx[0]->mText2), "");
}

TEST_F(FlyingMessages, ATextAtAPositionStaysWithTheMap)
{
    cMap map{{0, 0}, {1024, 768}};
    // With the camera at (200, 50) the screen point (500, 300) is the map point (700, 350). The
    // rent text is stored in map coordinates; the second call has the position flag off and keeps
    // its screen point.
    map.mView.mCameraX = 200;
    map.mView.mCameraY = 50;
    cBuilding building;
    ShowFlyingMessage(map, 0, 150, {500, 300}, &building, FLYING_RENT, true, 0);
    ShowFlyingMessage(map, 0, 0, {500, 300}, FLYING_OBSTACLE_KEY, FLYING_CANT_DEMOLISH, false, 1);
    const std::vector<const cFxFlyingCost*> rent = queued(map, sMessageKey{&building, -1});
    ASSERT_EQ(rent.size(), 1u);
    EXPECT_EQ(narrow(rent[0]->mText2), "+$150");
    EXPECT_EQ(rent[0]->mIsWorld, 1);
    EXPECT_FLOAT_EQ(rent[0]->mX, 700.0f);
    EXPECT_FLOAT_EQ(rent[0]->mY, 350.0f);
    // A text shown under a number instead of a building is keyed by a null building and that
    // number.
    const std::vector<const cFxFlyingCost*> obstacle = queued(map, sMessageKey{nullptr, FLYING_OBSTACLE_KEY});
    ASSERT_EQ(obstacle.size(), 1u);
    EXPECT_EQ(obstacle[0]->mIsWorld, 0);
    EXPECT_FLOAT_EQ(obstacle[0]->mX, 500.0f);
    EXPECT_EQ(obstacle[0]->mLayer, 1);
}

TEST_F(FlyingMessages, ACoinFliesOverTheHudThroughItsControlPoint)
{
    cMap map{{0, 0}, {1024, 768}};
    // FlyCoin adds its effect to this list, so the list has to exist before the call.
    map.mFx = new tFxList;
    {
        // The test's folder has no animation table: the coin asks for its picture by name.
        cBoxCapture boxes;
        FlyCoin(map, {300, 200}, {900, 20});
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Animation \"Fx_Coin\" not found"});
    }
    // The missing picture is reported but does not keep the coin from being added.
    ASSERT_EQ(map.mFx->Size(), 1);
    const auto* coin = dynamic_cast<const cFxFlyingStuff*>((*map.mFx)[0]);
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->mLayer, 1);
    // The same ends as the first row of the control point test: halfway in x, and held at 50 in y.
    EXPECT_FLOAT_EQ(coin->mP1.x, 600.0f);
    EXPECT_FLOAT_EQ(coin->mP1.y, 50.0f);
    EXPECT_FLOAT_EQ(coin->mP2.x, 900.0f);
}
