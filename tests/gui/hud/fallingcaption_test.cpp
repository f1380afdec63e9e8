// The falling caption: the letters' layout, their fall, bounce and rest, the one report of the end,
// the sparkles, long and empty texts.

#include "gui/hud/fallingcaption.h"

#include <cstring>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/random.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/gfx/font.h"
#include "level/level_harness.h"
#include "shell/gamefonts.h"
#include "support/draw_recorder.h"

namespace {

// A fixed seed makes the random draws repeat from run to run.
constexpr uint32_t kSeed = 4242;

// While alive, the cached translation file holds one more key (the file on disk is untouched).
class cExtraTranslation {
public:
    // Takes the cached text, appends a "key=text" line in a buffer of its own and points the cache
    // slot at that buffer. If the slot isn't found, nothing is changed and Ok returns false.
    cExtraTranslation(const std::string& key, const std::string& text)
    {
        // The lookup is made for its side effect: it loads the file, without which iniFind would
        // have no slot to return.
        translationGet(iniCache(), "#GAME_LEVEL_UP"); // the file is in the cache
        mSlot = iniFind(TRANSLATION_FILE);
        if (!mSlot)
            return;
        mText.assign(mSlot->mText, static_cast<size_t>(mSlot->mSize));
        mText += key + "=" + text + "\n";
        mText.push_back('\0');
        mOldText = mSlot->mText;
        mOldSize = mSlot->mSize;
        // The slot now points into mText, so the string must not be altered or moved until the
        // destructor has put the old pointer back.
        mSlot->mText = mText.data();
        // The closing zero is in the buffer but not in the size.
        mSlot->mSize = static_cast<int>(mText.size()) - 1;
    }
    ~cExtraTranslation()
    {
        if (mSlot) {
            mSlot->mText = mOldText;
            mSlot->mSize = mOldSize;
        }
    }
    bool Ok() const { return mSlot != nullptr; }

private:
    sIniSlot* mSlot = nullptr;
    std::string mText;
    char* mOldText = nullptr;
    int mOldSize = 0;
};

} // namespace

class FallingCaption : public LevelHarness {
protected:
    void SetUp() override
    {
        LevelHarness::SetUp();
        rndSetSeed(kSeed);
        // The test's own hold on the caption font, used to measure the expected widths and given
        // back in TearDown.
        mFont = grLoadFont(iniGetString(FONTS_INI, "main", "big"));
    }
    void TearDown() override
    {
        grReleaseFont(mFont);
        LevelHarness::TearDown();
    }
    // Updates of 25 ms until the caption reports its end; the number of reports within limit.
    static int Ends(cFallingCaption& caption, int limit)
    {
        int ends = 0;
        // Goes on for the full limit even after an end, so a second report would be counted too.
        for (int i = 0; i < limit; ++i)
            ends += caption.Update(LEVEL_STEP_MS) ? 1 : 0;
        return ends;
    }

    CGraphFont* mFont = nullptr;
};

TEST_F(FallingCaption, LettersAreLaidOutAroundTheMiddleWithTwoPixelGaps)
{
    cFallingCaption caption;
    caption.SetText("#GAME_LEVEL_UP");
    char text[CAPTION_TEXT_SIZE];
    u16tostr(translationGet(iniCache(), "#GAME_LEVEL_UP"), text);
    const int n = static_cast<int>(std::strlen(text));
    ASSERT_EQ(caption.GetLength(), n);
    ASSERT_GT(n, 1);
    // The n - 1 gaps of 2 px would make 2n - 2; the layout counts 2 px less. For 8 letters that is
    // 12 plus their widths.
    int total = 2 * n - 4;
    for (int i = 0; i < n; ++i) {
        const char one[2] = {text[i], 0};
        EXPECT_EQ(caption.Letter(i).mWidth, grTextWidth(mFont, one, 1));
        EXPECT_EQ(caption.Letter(i).mHeight, grFontHeight(mFont));
        total += caption.Letter(i).mWidth;
    }
    // The halving is in whole numbers: a total of 301 gives 150, and the first letter starts at
    // 361.
    EXPECT_EQ(caption.Letter(0).mX, static_cast<float>(511 - total / 2));
    for (int i = 1; i < n; ++i) {
        const sCaptionLetter& prev = caption.Letter(i - 1);
        EXPECT_EQ(caption.Letter(i).mX, static_cast<float>(static_cast<int>(prev.mX) + prev.mWidth + 2)) << i;
    }
    // Staggered above the screen, none shown before the start.
    EXPECT_EQ(caption.Letter(0).mY, -50.0f);
    for (int i = 0; i < n; ++i) {
        EXPECT_LE(caption.Letter(i).mY, -50.0f);
        EXPECT_EQ(caption.Letter(i).mState, sCaptionLetter::HIDDEN);
        EXPECT_EQ(caption.Letter(i).mSpeed, 800.0f);
    }
    EXPECT_EQ(caption.GetState(), cFallingCaption::STATE_IDLE);
}

TEST_F(FallingCaption, ALetterNearTheFloorAndSlowRestsAtOnce)
{
    struct sCase {
        float mY;
        float mSpeed;
        int mState;
    };
    // A 25 ms update first adds 24.5 to the speed and then moves by speed x 0.025. From 297 at
    // rest that gives 297.6, near enough to the floor at 300 to stop; from 290 it gives only
    // 290.6, so the letter goes on falling.
    const sCase cases[] = {
        {297.0f, 0.0f, sCaptionLetter::RESTING},   // lands within 5 px at 24.5: rests, no bounce
        {295.0f, 5.0f, sCaptionLetter::RESTING},   // 29.5 at 295.7
        {290.0f, 0.0f, sCaptionLetter::FALLING},   // still 9 px up
        {299.0f, 400.0f, sCaptionLetter::FALLING}, // through the floor: bounces back up
    };
    for (const sCase& c : cases) {
        sCaptionLetter l;
        l.mState = sCaptionLetter::FALLING;
        l.mY = c.mY;
        l.mSpeed = c.mSpeed;
        // Any value but 0 will do: it shows that coming to rest restarts the clock.
        l.mElapsed = 77;
        l.Update(LEVEL_STEP_MS);
        EXPECT_EQ(l.mState, c.mState) << c.mY << " " << c.mSpeed;
        if (c.mState == sCaptionLetter::RESTING) {
            EXPECT_EQ(l.mSpeed, 0.0f);
            EXPECT_EQ(l.mElapsed, 0);
        }
    }
    sCaptionLetter bouncing;
    bouncing.mState = sCaptionLetter::FALLING;
    bouncing.mY = 299.0f;
    bouncing.mSpeed = 400.0f;
    bouncing.Update(LEVEL_STEP_MS);
    // On a bounce the letter keeps its old height instead of moving to 309.6, and its speed turns
    // upwards at three tenths: 424.5 becomes about -127.
    EXPECT_EQ(bouncing.mY, 299.0f);
    EXPECT_FLOAT_EQ(bouncing.mSpeed, -0.3f * (400.0f + 24.5f));
}

TEST_F(FallingCaption, ARestingLetterFadesAwayAfter600Ms)
{
    sCaptionLetter l;
    l.mState = sCaptionLetter::RESTING;
    l.mY = 300.0f;
    l.mX = 400.0f;
    // 23 updates, 575 ms in all, which is still within the rest period, so the speed has not begun
    // to grow.
    for (int t = 0; t < 575; t += LEVEL_STEP_MS)
        l.Update(LEVEL_STEP_MS);
    EXPECT_EQ(l.mSpeed, 0.0f);
    int updates = 0;
    // The upper bound only keeps a letter that never fades from hanging the test.
    while (l.mState == sCaptionLetter::RESTING && updates < 1000) {
        l.Update(LEVEL_STEP_MS);
        ++updates;
    }
    EXPECT_EQ(l.mState, sCaptionLetter::GONE);
    // 98 per update: gone once speed / 30 passes 255.
    EXPECT_EQ(updates, 79);
    // The fade has gone past 255 here, yet the alpha ends at 0 and not below.
    EXPECT_EQ(l.Alpha(), 0);
}

TEST_F(FallingCaption, TheEndIsReportedOnceWhenTheFirstLetterIsGone)
{
    cFallingCaption caption;
    caption.SetText("#GAME_YOU_LOSE");
    caption.Start();
    EXPECT_EQ(caption.GetState(), cFallingCaption::STATE_RUNNING);
    // The second letter starts so high that it still falls when the first has gone.
    caption.Letter(1).mY = -100000.0f;
    // From rest, the drop of 100,300 px takes about 14 seconds, far longer than the first letter
    // needs to land and fade.
    caption.Letter(1).mSpeed = 0.0f;
    bool otherFalling = false;
    int ends = 0;
    for (int i = 0; i < 3000 && ends == 0; ++i) {
        // Read before the update, so that it holds the letter's state going into the step that
        // reports the end.
        const bool falling = caption.Letter(1).mState == sCaptionLetter::FALLING;
        if (caption.Update(LEVEL_STEP_MS)) {
            ++ends;
            otherFalling = falling;
        }
    }
    ASSERT_EQ(ends, 1);
    EXPECT_TRUE(otherFalling);
    EXPECT_EQ(caption.GetState(), cFallingCaption::STATE_IDLE);
    // Back in the idle state, the caption stays silent through another 500 updates.
    EXPECT_EQ(Ends(caption, 500), 0);
}

TEST_F(FallingCaption, DrawsItsLettersAndSparklesOnlyWhileRunning)
{
    cFallingCaption caption;
    caption.SetText("#GAME_LEVEL_UP");
    {
        cDrawRecorder rec;
        caption.Draw();
        EXPECT_TRUE(rec.Empty());
    }
    caption.Start();
    caption.Update(LEVEL_STEP_MS);
    // The first placement waits 750 ms; each sparkle then lies over the text.
    for (int i = 0; i < CAPTION_SPARKLES; ++i) {
        const sCaptionSparkle& s = caption.Sparkle(i);
        // A negative time is a wait: the sparkle is placed but not yet drawn.
        EXPECT_EQ(s.mTime, -750);
        EXPECT_GE(s.mLife, 300);
        EXPECT_LT(s.mLife, 800);
        EXPECT_GE(s.mX, caption.Letter(0).mX - 1.0f);
        EXPECT_NE(s.mSprite, nullptr);
    }
    cDrawRecorder rec;
    caption.Draw();
    EXPECT_EQ(static_cast<int>(rec.Texts().size()), caption.GetLength());
    CSprite* star = caption.Sparkle(0).mSprite;
    EXPECT_TRUE(rec.SpritesOf(star).empty());
    // 32 updates bring the time from -750 to about 50 ms, past the wait and well under the
    // shortest life of 300, so the stars must be showing.
    for (int t = 0; t < 800; t += LEVEL_STEP_MS)
        caption.Update(LEVEL_STEP_MS);
    rec.Clear();
    caption.Draw();
    EXPECT_FALSE(rec.SpritesOf(star).empty());
}

TEST_F(FallingCaption, ALongTextIsCutTo127AndRunsToItsEnd)
{
    // Declared before the caption so that the added key is there when SetText looks it up.
    cExtraTranslation extra("#TEST_LONG_CAPTION", std::string(200, 'W'));
    ASSERT_TRUE(extra.Ok());
    cFallingCaption caption;
    caption.SetText("#TEST_LONG_CAPTION");
    // One place of the buffer is kept for the closing zero, so 127 of the 200 letters remain.
    EXPECT_EQ(caption.GetLength(), CAPTION_TEXT_SIZE - 1);
    EXPECT_EQ(std::strlen(caption.GetText()), static_cast<size_t>(CAPTION_TEXT_SIZE - 1));
    caption.Start();
    EXPECT_EQ(Ends(caption, 4000), 1);
}

TEST_F(FallingCaption, AnEmptyTextNeverEnds)
{
    cFallingCaption caption;
    caption.SetText("#NO_SUCH_CAPTION");
    EXPECT_EQ(caption.GetLength(), 0);
    caption.Start();
    // With no letters, the first update goes straight to STATE_DONE and returns false. A caller
    // waiting for the end report would wait forever, unlike with a normal run, which reports once
    // and returns to idle.
    EXPECT_EQ(caption.Update(LEVEL_STEP_MS), false);
    EXPECT_EQ(caption.GetState(), cFallingCaption::STATE_DONE);
    EXPECT_EQ(Ends(caption, 2000), 0);
    // No letter to place the sparkles by: they are never placed.
    for (int i = 0; i < CAPTION_SPARKLES; ++i)
        EXPECT_EQ(caption.Sparkle(i).mTime, sCaptionSparkle::NOT_PLACED);
    cDrawRecorder rec;
    caption.Draw();
    EXPECT_TRUE(rec.Empty());
}
