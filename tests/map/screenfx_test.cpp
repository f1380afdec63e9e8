// The effect list and the seven effects: deletion and order, the view test, each effect's timeline
// and drawing, the flying items, and the bounded texts.

#include "map/fx_fixtures.h"

#include "map/camera.h"
#include "map/flyingitems.h"
#include "map/fx_effects.h"
#include "map/particles.h"
#include "support/draw_recorder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Finishes in its n-th update and tells the log when it is deleted.
class cStepFx : public cFx {
public:
    // The log is held by reference and written on deletion, so it has to outlive every effect that
    // uses it.
    cStepFx(int id, int steps, std::vector<int>& deleted) : mId(id), mSteps(steps), mDeleted(deleted) {}
    ~cStepFx() override { mDeleted.push_back(mId); }
    void Draw(const sPoint& p) override { mDrawnAt.push_back(p); }
    // Ignores the time and counts calls. The result true tells the list that the effect is
    // finished and may be deleted.
    bool Update(int) override { return --mSteps == 0; }

    int mId;
    int mSteps;
    std::vector<int>& mDeleted;
    std::vector<sPoint> mDrawnAt;
};

using ScreenFx = FxTest;

TEST_F(ScreenFx, TheListDeletesWhatFinishedInOneStepAndKeepsTheOrder)
{
    std::vector<int> deleted;
    tFxList list;
    // The first update finishes effects 1 and 3 and leaves 0, 2, 4. The second finishes 2 and
    // leaves 0 and 4.
    const int steps[] = {3, 1, 2, 1, 3};
    for (int i = 0; i < 5; ++i)
        list.PushBack(new cStepFx(i, steps[i], deleted));
    UpdateFxList(list, 25);
    EXPECT_EQ(deleted, (std::vector<int>{1, 3}));
    ASSERT_EQ(list.Size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<cStepFx*>(list[i])->mId, (std::vector<int>{0, 2, 4})[i]);
    UpdateFxList(list, 25);
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(static_cast<cStepFx*>(list[1])->mId, 4);
    // The list owns its effects: clearing it deletes the two that never finished, which brings the
    // log to five.
    ClearFxList(list);
    EXPECT_EQ(deleted.size(), 5u);
}

TEST_F(ScreenFx, AWorldEffectOnTheViewsEdgeIsSkippedAScreenOneIsDrawnAnywhere)
{
    // View at screen (10, 20), 200 x 100, camera at world (1000, 500).
    sView view;
    // The visible world is x 1000 to 1200 and y 500 to 600. World (1050, 550) lands on screen at
    // 1050 - 1000 + 10 = 60 and 550 - 500 + 20 = 70. The edges themselves count as outside. For
    // (1000.6, 500.6) the screen position 10.6, 20.6 is rounded to (11, 21) before the test;
    // truncated it would sit on the edge and be skipped.
    view.mX = 10, view.mY = 20, view.mW = 200, view.mH = 100;
    view.mCameraX = 1000, view.mCameraY = 500;
    struct sCase {
        float mX, mY;
        bool mWorld;
        bool mDrawn;
        sPoint mAt;
    } const cases[] = {
        {1050, 550, true, true, {60, 70}},    // inside
        {1000, 550, true, false, {}},         // on the left edge: sx == vx
        {1200, 550, true, false, {}},         // on the right edge
        {1050, 500, true, false, {}},         // on the top edge
        {1050, 600, true, false, {}},         // on the bottom edge
        {1000.6f, 500.6f, true, true, {11, 21}}, // rounded inside
        {-40, 5000, false, true, {-40, 5000}}, // a screen effect: no test
    };
    // Declared outside the loop, as the effects write to it when their list is cleared.
    std::vector<int> deleted;
    for (const sCase& c : cases) {
        tFxList list;
        auto* fx = new cStepFx(0, 1, deleted);
        fx->mX = c.mX, fx->mY = c.mY, fx->mIsWorld = c.mWorld ? 1 : 0, fx->mLayer = 1;
        list.PushBack(fx);
        // The effect is on layer 1, so a pass for layer 0 must leave it alone.
        DrawFxList(list, 0, view);
        EXPECT_TRUE(fx->mDrawnAt.empty()) << "another layer";
        DrawFxList(list, 1, view);
        ASSERT_EQ(fx->mDrawnAt.size(), c.mDrawn ? 1u : 0u) << c.mX << "," << c.mY;
        if (c.mDrawn) {
            EXPECT_EQ(fx->mDrawnAt[0], c.mAt);
        }
        ClearFxList(list);
    }
}

TEST_F(ScreenFx, TheBoltIsWholeTilesFromRowZeroThenThePartLeft)
{
    // Both tiles are 64 rows high but differ in width, which shows that each one is centred by its
    // own width.
    CSprite* a = Lend("Fx_Thunder1", 30, 64);
    CSprite* b = Lend("Fx_Thunder2", 20, 64);
    struct sCase {
        int mLength;
        std::vector<CSprite*> mTiles; // top down
        int mLastRows;
    } const cases[] = {
        {0, {}, 0},
        {128, {b, a}, 64},     // a whole multiple: no partial tile
        {150, {b, a, b}, 22},  // two tiles, then 22 rows of the next
        {40, {b}, 40},
    };
    for (const sCase& c : cases) {
        cFxThunder bolt(300, c.mLength);
        // Sets the grown length directly, so drawing can be checked without running the updates.
        bolt.mLength.mValue = static_cast<float>(c.mLength);
        cDrawRecorder rec;
        bolt.Draw({400, 250});
        ASSERT_EQ(rec.Sprites().size(), c.mTiles.size()) << c.mLength;
        for (size_t i = 0; i < c.mTiles.size(); ++i) {
            const sDrawSprite& d = rec.Sprites()[i];
            EXPECT_EQ(d.mSprite, c.mTiles[i]);
            EXPECT_EQ(d.mX, 400 - c.mTiles[i]->mWidth / 2);
            // Tiles are stacked downwards from the top of the screen; the y of 250 handed to Draw
            // has no part in it.
            EXPECT_EQ(d.mY, int(i) * 64) << "the bolt starts at screen row 0";
            EXPECT_EQ(d.mMaterial, 0x1F010202u);
            // Only the last tile may be short: 150 is 64 + 64 + 22. The source height shrinks with
            // the drawn height, so that tile is cut off and not squeezed.
            const int rows = i + 1 == c.mTiles.size() ? c.mLastRows : 64;
            EXPECT_EQ(d.mH, rows);
            EXPECT_EQ(d.mSH, rows);
        }
    }
}

TEST_F(ScreenFx, TheBoltGrowsToTheStrikesWorldYOverTheThunderPeriod)
{
    cFxThunder bolt(300, 400);
    EXPECT_EQ(bolt.mLayer, 0);
    EXPECT_EQ(bolt.mIsWorld, 1);
    EXPECT_EQ(bolt.mTarget, (sPoint{300, 400}));
    // Nineteen updates reach 475 of 500 ms, and 400 * 475 / 500 = 380. The twentieth completes the
    // period and returns true.
    for (int ms = 25; ms < 500; ms += 25)
        ASSERT_FALSE(bolt.Update(25)) << ms;
    EXPECT_NEAR(bolt.mLength.mValue, 380.0f, 0.5f);
    EXPECT_TRUE(bolt.Update(25));
    EXPECT_FLOAT_EQ(bolt.mLength.mValue, 400.0f);
}

TEST_F(ScreenFx, AnEffectWithoutItsAnimationNeitherDrawsNorFails)
{
    cDrawRecorder rec;
    cFxThunder bolt(10, 200);
    // A bolt of length 0 draws no tiles in any case, so a length is needed for the empty result to
    // mean something.
    bolt.mLength.mValue = 200;
    cFxWaterRipple ripple(10, 10);
    cFxHeartsUp hearts(10, 10);
    cFxSmoke smoke(10, 10);
    bolt.Draw({5, 5});
    ripple.Draw({5, 5});
    hearts.Draw({5, 5});
    smoke.Draw({5, 5});
    EXPECT_TRUE(rec.Empty());
    EXPECT_TRUE(smoke.Update(25)) << "nothing to show: gone at once";
}

TEST_F(ScreenFx, TheRippleGrowsAndFadesOverTwoSeconds)
{
    CSprite* glow = Lend("Interface_CircleGlow", 40, 20);
    cFxWaterRipple ripple(100, 50);
    EXPECT_EQ(ripple.mLayer, 1);
    EXPECT_EQ(ripple.mIsWorld, 0);
    // Forty updates make 1000 ms, half of the ripple's life, so scale and alpha are checked at
    // their midpoint.
    for (int ms = 0; ms < 1000; ms += 25)
        ASSERT_FALSE(ripple.Update(25));
    EXPECT_FLOAT_EQ(ripple.mScale, 1.5f);
    EXPECT_EQ(ripple.mAlpha, 127); // 255 - round(127.5)
    cDrawRecorder rec;
    ripple.Draw({100, 50});
    ASSERT_EQ(rec.Sprites().size(), 1u);
    const sDrawSprite& d = rec.Sprites()[0];
    EXPECT_EQ(d.mSprite, glow);
    // The 40 x 20 sprite at scale 1.5 is 60 x 30, centred on (100, 50): 100 - 30 = 70 and 50 - 15
    // = 35.
    EXPECT_EQ((sRect{d.mX, d.mY, d.mW, d.mH}), (sRect{70, 35, 60, 30}));
    EXPECT_EQ(d.mMaterial, 0x1F010401u);
    // The alpha of 127, which is 0x7F, is written into all four bytes of the colour.
    EXPECT_EQ(d.mColor, 0x7F7F7F7Fu);
    int ms = 1000;
    while (!ripple.Update(25))
        ms += 25;
    // The update that returns true is not counted inside the loop, hence the extra 25.
    EXPECT_EQ(ms + 25, 2000);
}

TEST_F(ScreenFx, HeartsRiseFromTheirOwnSeededGeneratorAndFadeInTheSecondHalf)
{
    Lend("Interface_Heart", 10, 10);
    const uint32_t shared = rndSeed();
    // The generator is shared by all hearts effects and used up by the constructor, so it is
    // seeded again before the second one to get the same picks.
    cFxHeartsUp::Random().SetSeed(7);
    cFxHeartsUp first(500, 300);
    cFxHeartsUp::Random().SetSeed(7);
    cFxHeartsUp again(500, 300);
    EXPECT_EQ(rndSeed(), shared) << "the shared generator is left alone";
    for (int i = 0; i < cFxHeartsUp::HEARTS; ++i) {
        const sPoint o = first.mOrigins[i], t = first.mTargets[i];
        EXPECT_EQ(o, again.mOrigins[i]);
        EXPECT_EQ(t, again.mTargets[i]);
        EXPECT_TRUE(-60 <= o.x && o.x <= 60 && -40 <= o.y && o.y <= 40);
        // Screen y grows downwards, so a heart that rises has a target y smaller than its origin.
        EXPECT_TRUE(60 <= o.y - t.y && o.y - t.y <= 100) << "rises 60 to 100";
        EXPECT_LE(std::abs(t.x - o.x), 20);
    }
    const struct {
        int mMs;
        uint32_t mAlpha;
    } steps[] = {{0, 255}, {750, 255}, {1125, 128}};
    // Kept across the rows: each row runs only the updates still missing up to its time.
    int at = 0;
    for (const auto& s : steps) {
        for (; at < s.mMs; at += 25)
            ASSERT_FALSE(first.Update(25));
        cDrawRecorder rec;
        first.Draw({500, 300});
        ASSERT_EQ(rec.Sprites().size(), 4u);
        // The fade runs from 750 to 1500 ms. At 1125 ms half of it is done, and 127.5 is rounded
        // to 128.
        EXPECT_EQ(rec.Sprites()[0].mColor >> 24, s.mAlpha) << s.mMs;
        EXPECT_EQ(rec.Sprites()[0].mMaterial, 0x1E010204u);
    }
    for (; at < 1475; at += 25)
        ASSERT_FALSE(first.Update(25));
    EXPECT_TRUE(first.Update(25));
}

TEST_F(ScreenFx, ACostStaysOpaqueForOnePeriodAndFadesOverTheNext)
{
    // Period 100 ms, speed 2 (the fixture's parameters).
    cFxFlyingCost cost(0.5f, -1.0f, u"+50", nullptr, 1, 0);
    cost.mX = 10, cost.mY = 20;
    EXPECT_EQ(cost.mIsWorld, 1);
    int updates = 0;
    for (; updates < 3; ++updates)
        ASSERT_FALSE(cost.Update(25));
    EXPECT_FLOAT_EQ(cost.mAlpha.mValue, 255.0f) << "opaque through the first period";
    // Each update moves the cost by direction times speed, whatever the ms: 10 + 3 * 0.5 * 2 = 13
    // and 20 - 3 * 1 * 2 = 14.
    EXPECT_FLOAT_EQ(cost.mX, 13.0f);
    EXPECT_FLOAT_EQ(cost.mY, 14.0f);
    // The update that ends the period already fades: the fade gets that update's ms too.
    ASSERT_FALSE(cost.Update(25));
    ++updates;
    // One update of 25 ms out of a 100 ms fade takes off a quarter.
    EXPECT_FLOAT_EQ(cost.mAlpha.mValue, 255.0f - 255.0f / 4);
    while (!cost.Update(25))
        ++updates;
    // The fade starts in update 4 and needs four updates, so the cost ends in update 7, at 175 ms.
    EXPECT_EQ((updates + 1) * 25, 200 - 25) << "gone a step short of two periods";
}

TEST_F(ScreenFx, CostTextsDrawOnlyWhenGivenAndLongOnesAreCut)
{
    cFxFlyingCost none(0, -1, nullptr, nullptr, 0, 1);
    {
        cDrawRecorder rec;
        none.Draw({100, 100});
        EXPECT_TRUE(rec.Empty());
    }
    // Starts at 1 so that the finishing update is included. It moves the cost as well, so y ends
    // at -2 * 7 = -14.
    int updates = 1;
    while (!none.Update(25))
        ++updates;
    EXPECT_EQ(updates * 25, 200 - 25) << "still moves and finishes";
    EXPECT_FLOAT_EQ(none.mY, -static_cast<float>(2 * updates));

    cFxFlyingCost both(0, -1, u"one", u"two", 0, 1);
    cDrawRecorder rec;
    both.Draw({100, 100});
    ASSERT_EQ(rec.Texts().size(), 2u);
    EXPECT_EQ(rec.Texts()[0].mStringW, u"one");
    EXPECT_EQ(rec.Texts()[1].mStringW, u"two");
    EXPECT_EQ(rec.Texts()[0].mMaterial, 0x1E010404u);

    const std::u16string longText(150, u'9');
    // Must be in place before the constructor runs, because that is where the text is cut and
    // reported. One place of the buffer stays for the terminator.
    cReportCapture reports;
    cFxFlyingCost cut(0, -1, longText.c_str(), nullptr, 0, 1);
    EXPECT_TRUE(reports.Has("u16len( text ) < BUFF_MAX"));
    EXPECT_EQ(std::u16string(cut.mText1), longText.substr(0, FX_TEXT_MAX - 1));
}

TEST_F(ScreenFx, TheCoinSparklesFromItsFirstUpdateBurstsPast099AndEndsAt14)
{
    cParticleSystem& layer1 = getLayerParticles(1);
    // The coin takes its emitters from this shared particle layer, so the layer needs room first.
    // The last line of the test sets it back to empty.
    layer1.Create(10, 50);
    auto active = [&] {
        int n = 0;
        // Only the lowest bit of mActive is counted.
        for (int i = 0; i < layer1.mEmitters.Size(); ++i)
            n += layer1.mEmitters[i].mActive & 1;
        return n;
    };
    {
        cFxFlyingStuff coin(0, 0, 100, -300, 200, 0, nullptr);
        EXPECT_FALSE(coin.Update(25));
        ASSERT_NE(coin.mEmitterA, nullptr);
        EXPECT_EQ(active(), 2);
        EXPECT_FLOAT_EQ(coin.mEmitterA->mRate, 5.0f);
        EXPECT_FLOAT_EQ(coin.mEmitterB->mRate, 15.0f);
        int ms = 25;
        // Here ms is the time already played, including the first update. The count of four
        // emitters below, two for the trail and two for the burst, confirms the burst itself.
        for (; ms < 1500 && !coin.mIsBurstDone; ms += 25)
            ASSERT_FALSE(coin.Update(25));
        EXPECT_EQ(ms, 1500) << "the burst comes in the update that passes 0.99";
        EXPECT_EQ(active(), 4);
        while (!coin.Update(25) && ms < 3000)
            ms += 25;
        ms += 25;
        // With t at 1 after 1500 ms, 1.4 falls at 2100 ms. One more step is allowed for rounding
        // in the summed floats.
        EXPECT_GE(ms, 2100);
        EXPECT_LE(ms, 2125) << "t reaches 1.4";
        EXPECT_EQ(coin.mEmitterA, nullptr);
        EXPECT_EQ(active(), 2) << "only the burst's emitters run on";
    }
    // Stops the burst emitters still running, so that the count for the second coin starts from
    // zero.
    layer1.Clear();
    cFxFlyingStuff once(0, 0, 100, -300, 200, 0, nullptr);
    // A single long update passes both 0.99 and 1.4. The burst must still happen, and the trail's
    // emitters must not stay active.
    EXPECT_TRUE(once.Update(2200));
    EXPECT_TRUE(once.mIsBurstDone);
    EXPECT_EQ(active(), 2);
    layer1.Create(0, 0);
}

TEST_F(ScreenFx, TheCoinIsDrawnCentredUntilItArrives)
{
    CSprite* coinSprite = Sprite(24, 24);
    cFxFlyingStuff coin(0, 0, 100, -300, 200, 0, coinSprite);
    {
        cDrawRecorder rec;
        coin.Draw({50, 60});
        ASSERT_EQ(rec.Sprites().size(), 1u);
        // Half of the 24 pixel sprite is taken off each coordinate: 50 - 12 and 60 - 12.
        EXPECT_EQ((sPoint{rec.Sprites()[0].mX, rec.Sprites()[0].mY}), (sPoint{38, 48}));
    }
    // From here on the burst stands in for the coin, so nothing is drawn although the effect
    // itself runs on to 1.4.
    coin.mT = 0.99f;
    cDrawRecorder rec;
    coin.Draw({50, 60});
    EXPECT_TRUE(rec.Empty());
}

TEST_F(ScreenFx, TheFlyingNumberShowsItsSignAndFitsItsField)
{
    // The plus sign is only for amounts above zero, so 0 reads "-0". Large values are held to nine
    // digits, and INT_MIN is the hard case because its positive counterpart does not fit an int.
    struct sCase {
        int mAmount;
        const char* mText;
    } const cases[] = {
        {0, "-0"}, {-5, "-5"}, {12, "+12"}, {INT_MAX, "+999999999"}, {INT_MIN, "-999999999"},
    };
    for (const sCase& c : cases) {
        cFxFlyingHeartsAmount fx;
        EXPECT_EQ(fx.mIsActive, 0);
        InitFlyingNumber(c.mAmount, {30, 40}, &fx);
        EXPECT_STREQ(fx.mText, c.mText);
        EXPECT_EQ(fx.mIsActive, 1);
    }
}

TEST_F(ScreenFx, TheFlyingNumberRisesAPixelAnUpdateAndFadesOutAfter700ms)
{
    Lend("Interface_Heart", 10, 10);
    cFxFlyingHeartsAmount fx;
    InitFlyingNumber(7, {30, 40}, &fx);
    int updates = 1;
    while (!fx.Update(25))
        ++updates;
    // As with the cost, the update that ends the first 700 ms already fades, so the number is gone
    // one step short of two periods: 55 updates, with y at 40 - 55 = -15.
    EXPECT_EQ(updates * 25, 1400 - 25);
    EXPECT_FLOAT_EQ(fx.mY, 40.0f - updates);
    EXPECT_EQ(fx.mIsActive, 0);
    cDrawRecorder rec;
    // Draw still issues the text and the heart after the end; it is the alpha of 0 that makes the
    // heart invisible.
    fx.Draw({30, 40});
    ASSERT_NE(rec.FindText("+7"), nullptr);
    ASSERT_EQ(rec.Sprites().size(), 1u);
    EXPECT_EQ(rec.Sprites()[0].mColor >> 24, 0u);
}

TEST_F(ScreenFx, ASmokeEndsWithItsAnimationAndALoopingOneAfterFiveSeconds)
{
    Lend("Fx_Workers_Smoke", 16, 16);
    struct sCase {
        bool mLoop;
        int mEndMs;
    } const cases[] = {{false, 400}, {true, FX_SMOKE_LIFE_MAX}};
    for (const sCase& c : cases) {
        // The flag sits on the animation that is looked up by name, not on the effect, so each
        // case sets it explicitly before creating its smoke.
        getAnimation("Fx_Workers_Smoke")->Set(ANIM_LOOP, c.mLoop);
        cFxSmoke smoke(100, 100);
        EXPECT_EQ(smoke.mAnim.mAlpha, 100);
        int ms = 25;
        // The 10000 ms limit keeps the test from hanging if the smoke should never end.
        while (!smoke.Update(25) && ms < 10000)
            ms += 25;
        EXPECT_EQ(ms, c.mEndMs) << (c.mLoop ? "looping" : "once");
    }
}

TEST_F(ScreenFx, AFlyingTextGrowsAndFadesOver700msAndKeeps29Characters)
{
    sFlyingText text;
    cReportCapture reports;
    // The missing font is reported but does not stop the call: the text is still copied and cut to
    // fit.
    InitFlyingText(nullptr, std::u16string(40, u'x').c_str(), &text, 200, 100, 0);
    EXPECT_TRUE(reports.Has("font != 0"));
    EXPECT_TRUE(reports.Has("u16len( text ) < BUFF_MAX"));
    EXPECT_EQ(std::u16string(text.mText), std::u16string(FLYING_TEXT_MAX - 1, u'x'));
    reports.Clear();
    StartFlyingText(&text);
    for (int ms = 0; ms < 350; ms += 25)
        UpdateFlyingText(&text, 25);
    // Fourteen updates are 350 of 700 ms, so the scale is halfway from 1 to 2. The alpha is
    // halfway too, at 127.5, which is why one unit of tolerance is given below.
    EXPECT_FLOAT_EQ(text.mScale.mValue, 1.5f);
    {
        cDrawRecorder rec;
        DrawFlyingText(&text);
        ASSERT_EQ(rec.Texts().size(), 1u);
        EXPECT_FLOAT_EQ(rec.Texts()[0].mScaleX, 1.5f);
        EXPECT_NEAR(double(rec.Texts()[0].mColor >> 24), 128.0, 1.0);
    }
    for (int ms = 350; ms < 700; ms += 25)
        UpdateFlyingText(&text, 25);
    EXPECT_EQ(text.mIsActive, 0);
    cDrawRecorder rec;
    DrawFlyingText(&text);
    EXPECT_TRUE(rec.Empty());

    sFlyingText empty;
    InitFlyingText(nullptr, u"", &empty, 0, 0, 0);
    StartFlyingText(&empty);
    // Drops the reports of the init call, so that what follows comes from drawing. An empty text
    // is accepted by init and start and is only reported when it is drawn.
    reports.Clear();
    DrawFlyingText(&empty);
    EXPECT_TRUE(reports.Has("mText[ 0 ] != L'\\0'"));
}

TEST_F(ScreenFx, AFlyingSpriteMovesAndGrowsOver600ms)
{
    sFlyingSprite fly;
    EXPECT_EQ(fly.mIsActive, 0);
    EXPECT_TRUE(fly.mScale.mIsStopped);
    fly.mSprite = Sprite(20, 10);
    StartFlyingMove(&fly, {100, 200}, {300, 0});
    for (int ms = 0; ms < 300; ms += 25)
        ASSERT_FALSE(UpdateFlyingSprite(&fly, 25));
    cDrawRecorder rec;
    DrawFlyingSprite(&fly);
    ASSERT_EQ(rec.Sprites().size(), 1u);
    const sDrawSprite& d = rec.Sprites()[0];
    // Halfway through, the centre is at (200, 100) and the 20 x 10 sprite has half its size, 10 x
    // 5. Its corner is 200 - 5 = 195 and 100 - 2.5 = 97.5, rounded to 98.
    EXPECT_EQ((sRect{d.mX, d.mY, d.mW, d.mH}), (sRect{195, 98, 10, 5}));
    int ms = 300;
    while (!UpdateFlyingSprite(&fly, 25))
        ms += 25;
    // The finishing update returns true and also clears mIsActive, so the caller needs no call of
    // its own to stop the sprite.
    EXPECT_EQ(ms + 25, 600);
    EXPECT_EQ(fly.mIsActive, 0);
}

} // namespace
