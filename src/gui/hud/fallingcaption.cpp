/*
 * Animates a text letter by letter with simple physics. SetText measures and places the letters,
 * Start sets them falling, and each Update moves them on and watches for the first one to finish.
 * A letter's speed doubles as its fade: its alpha and the sparkles' brightness are both derived
 * from speed. Start resets no positions, so each run needs SetText first. Times are in
 * milliseconds.
 */
#include "gui/hud/fallingcaption.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "shell/gamefonts.h"

namespace {

constexpr const char* kSparkleAnim = "Interface_LevelUpStar";
constexpr int kCentreX = 511;
constexpr int kLetterGap = 2;
constexpr float kStartSpeed = 800.0f;
constexpr float kStartY = -50.0f;
constexpr float kStagger = 20.0f;
constexpr float kRestDistance = 5.0f;
constexpr float kRestSpeed = 30.0f;
constexpr int kRestTime = 600;
constexpr float kFadeSpeed = 30.0f;
constexpr int kSparkleFirstDelay = 750;
constexpr float kSparkleScale = 0.7f;
constexpr uint32_t kLetterMode = 0x1E010404;
constexpr uint32_t kSparkleMode = 0x1F010404;

// A letter is gone once its speed passes 7650, where alpha reaches 0, or once it is outside the
// given area. Only resting letters are tested, so starting above the screen does not end one.
bool isGone(const sCaptionLetter& l)
{
    return l.mSpeed / kFadeSpeed > 255.0f || l.mY >= 650.0f || l.mY <= -50.0f || l.mX >= 850.0f || l.mX <= -50.0f ||
           255.0f - l.mSpeed / kFadeSpeed < 0.0f;
}

} // namespace

void sCaptionLetter::Update(int dt)
{
    mElapsed += dt;
    if (mState == FALLING) {
        // Gravity counts per 100 ms and speed per second: at 800 with dt 16, speed grows by 15.68
        // and the letter drops about 13 pixels.
        mSpeed += mGravity * static_cast<float>(dt) / 100.0f;
        const float dy = mSpeed * static_cast<float>(dt) / 1000.0f;
        mY += dy;
        const float floor = static_cast<float>(mFloorY);
        if (mY > floor) {
            // The step is undone so the letter is not left below the floor. Hitting it at 1000
            // sends the letter back up at -300.
            mY -= dy;
            mSpeed = -mBounce * mSpeed;
        }
        // Both tests are needed: at the top of a bounce the speed is small, but the floor may be
        // far off.
        if (std::fabs(mY - floor) <= kRestDistance && std::fabs(mSpeed) <= kRestSpeed) {
            // Restarted so that the rest time counts from landing.
            mElapsed = 0;
            mSpeed = 0.0f;
            mState = RESTING;
        }
    } else if (mState == RESTING && mElapsed >= kRestTime) {
        // Resting letters fly off a full gravity step per update, fading as they go.
        mSpeed += mGravity;
        // In this state only the speed changes, by mGravity per update whatever dt is. From 0 in
        // steps of 98 it passes 7650 on the 79th.
        if (isGone(*this))
            mState = GONE;
    }
}

int sCaptionLetter::Alpha() const
{
    // Speed 900 gives 225. An upward bounce has negative speed, which would give more than 255 and
    // is clamped.
    return std::clamp(static_cast<int>(255.0f - mSpeed / kFadeSpeed), 0, 255);
}

cFallingCaption::~cFallingCaption()
{
    grReleaseFont(mFont);
}

void cFallingCaption::SetText(const char* key)
{
    std::memset(mText, 0, sizeof(mText));
    mKey = key ? key : "";
    // The font must be in place before the letters are set up, as they are measured with it.
    CGraphFont* font = grLoadFont(iniGetString(FONTS_INI, "main", "big"));
    grReleaseFont(mFont);
    mFont = font;
    mState = STATE_IDLE;
    // The buffer keeps the last byte for the terminator: longer texts are cut at 127.
    u16tostr(key ? translationGet(iniCache(), key) : u"", mText);
    mLength = static_cast<int>(std::strlen(mText));
    if (mLength == 0)
        logPrintf("The caption text of \"%s\" is empty\n", mKey.c_str());
    for (int i = 0; i < mLength; ++i)
        SetUpLetter(i);
    LayOut();
    for (sCaptionLetter& letter : mLetters)
        letter.mState = sCaptionLetter::HIDDEN;
}

void cFallingCaption::SetUpLetter(int i)
{
    sCaptionLetter& l = mLetters[i];
    l = sCaptionLetter{};
    l.mChar = static_cast<uint8_t>(mText[i]);
    const char one[2] = {mText[i], 0};
    l.mWidth = grTextWidth(mFont, one, 1);
    l.mHeight = grFontHeight(mFont);
    l.mSpeed = kStartSpeed;
    // Staggered above the screen, so the letters rain in one after another.
    const int r = rndNext15() == 0 ? 0 : rndNext15() - 1;
    // Letter 0 starts at -50, later ones up to about 20 pixels higher per index. Letter 10 with r
    // near half of 32767 starts at about -150.
    l.mY = kStartY - static_cast<float>(i) * kStagger * static_cast<float>(r) / 32767.0f;
}

void cFallingCaption::LayOut()
{
    if (mLength == 0)
        return;
    // Three letters 20 wide give 2 * 3 - 4 + 60 = 62, so they are placed at 480, 502 and 524.
    int total = kLetterGap * mLength - 2 * kLetterGap;
    for (int i = 0; i < mLength; ++i)
        total += mLetters[i].mWidth;
    mLetters[0].mX = static_cast<float>(kCentreX - total / 2);
    for (int i = 1; i < mLength; ++i) {
        const sCaptionLetter& prev = mLetters[i - 1];
        mLetters[i].mX = static_cast<float>(static_cast<int>(prev.mX) + prev.mWidth + kLetterGap);
    }
}

void cFallingCaption::Start()
{
    mState = STATE_RUNNING;
    for (sCaptionLetter& letter : mLetters)
        letter.mState = sCaptionLetter::FALLING;
}

bool cFallingCaption::Update(int dt)
{
    if (mState != STATE_RUNNING)
        return false;
    // Sparkles dim with the first letter. An upward bounce can push this over 255; Draw caps it.
    const int brightness = std::max(0, static_cast<int>(255.0f - mLetters[0].mSpeed / kFadeSpeed));
    for (sCaptionSparkle& sparkle : mSparkles)
        sparkle.mBrightness = brightness;
    UpdateSparkles(dt);
    for (int i = 0; i < mLength; ++i)
        mLetters[i].Update(dt);
    // Done is assumed until a letter shows otherwise, so an empty text ends in STATE_DONE and
    // returns false.
    mState = STATE_DONE;
    for (int i = 0; i < mLength; ++i) {
        const int s = mLetters[i].mState;
        if (s == sCaptionLetter::FALLING || s == sCaptionLetter::RESTING)
            mState = STATE_RUNNING;
        // The first letter to go ends the run for all, including any still resting.
        if (s == sCaptionLetter::GONE) {
            mState = STATE_IDLE;
            for (sCaptionLetter& letter : mLetters)
                letter.mState = sCaptionLetter::HIDDEN;
            return true;
        }
    }
    return false;
}

void cFallingCaption::UpdateSparkles(int dt)
{
    // Sparkles sit around the letters: without letters there is nowhere to put them.
    if (mLength == 0)
        return;
    for (sCaptionSparkle& sparkle : mSparkles) {
        // A new sparkle holds NOT_PLACED, which is above its life of 1000, so its first update
        // places it.
        if (sparkle.mTime > sparkle.mLife)
            PlaceSparkle(sparkle);
        else
            sparkle.mTime += dt;
    }
}

void cFallingCaption::PlaceSparkle(sCaptionSparkle& sparkle)
{
    const sCaptionLetter& first = mLetters[0];
    const sCaptionLetter& last = mLetters[mLength - 1];
    const float h = static_cast<float>(grFontHeight(mFont));
    const float x0 = std::round(first.mX);
    const float x1 = std::round(last.mX + 1.2f * static_cast<float>(grFontSpaceWidth(mFont)));
    const float y0 = std::round(first.mY - 0.2f * h);
    const float y1 = std::round(last.mY + 0.2f * h);
    sparkle.mSprite = getAnimationSprite(kSparkleAnim);
    sparkle.mLife = rndNext15() % 500 + 300;
    // The roll gives 0 to 1 in hundredths: 25 between 480 and 540 lands on 495.
    sparkle.mX = static_cast<float>(rndNext15() % 101) / 100.0f * (x1 - x0) + x0;
    sparkle.mY = static_cast<float>(rndNext15() % 101) / 100.0f * (y1 - y0) + y0;
    // The first placement starts at -750 and Draw skips negative times, so the first sparkles
    // appear late; later ones start at 0.
    sparkle.mTime = sparkle.mTime == sCaptionSparkle::NOT_PLACED ? -kSparkleFirstDelay : 0;
}

void cFallingCaption::Draw()
{
    if (mState != STATE_RUNNING)
        return;
    for (int i = 0; i < mLength; ++i) {
        const sCaptionLetter& l = mLetters[i];
        if (l.mState != sCaptionLetter::FALLING && l.mState != sCaptionLetter::RESTING)
            continue;
        const char one[2] = {static_cast<char>(l.mChar), 0};
        const uint32_t colour = static_cast<uint32_t>(l.Alpha()) << 24 | 0x00FFFFFFu;
        grTextScaled(sMaterial(kLetterMode), mFont, static_cast<int>(std::lround(l.mX)),
                     static_cast<int>(std::lround(l.mY)), 1.0f, 1.0f, one, colour, 0, -1, -1);
    }
    for (sCaptionSparkle& s : mSparkles) {
        if (!s.mSprite || s.mTime < 0 || s.mTime > s.mLife)
            continue;
        const int w = s.mSprite->mWidth, h = s.mSprite->mHeight;
        const uint32_t b = static_cast<uint32_t>(std::min(s.mBrightness, 255));
        const uint32_t colour = 0xFF000000u | b << 16 | b << 8 | b;
        grDrawColor(sMaterial(kSparkleMode), static_cast<int>(s.mX) - w / 2, static_cast<int>(s.mY) - h / 2,
                    static_cast<int>(static_cast<float>(w) * kSparkleScale),
                    static_cast<int>(static_cast<float>(h) * kSparkleScale), s.mSprite, 0, 0, w, h, colour, s.mTime);
    }
}
