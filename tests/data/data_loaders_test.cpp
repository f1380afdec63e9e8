// The shipped data set through the engine's real loaders, with the test guard failing on any
// report or message box: fonts, pictures, translations, the sound script, music and the mixer.

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include "engine/core/ini.h"
#include "engine/core/translation.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/gfx/sprite.h"
#include "engine/snd/music.h"
#include "engine/snd/snd.h"
#include "engine/snd/snddevice.h"
#include "engine/snd/sndscript.h"
#include "engine/snd/soundregistry.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
class DataLoaders : public ::testing::Test {
protected:
    void SetUp() override { grDone(); }
    void TearDown() override {
        musStop();
        sndDone();
        grDone();
        iniFreeAll();
    }
    cDataCheck mSet{QUARTER_BUILD_DIR, ""};
};

std::string fontPath(const std::string& key) { return iniGetString("data/font/fonts.ini", "main", key.c_str()); }

// Advance of a text by the metrics file alone: width + offset + kerning per glyph, and half the
// glyph height for a space.
int metricsWidth(const std::vector<int>& fh, const std::string& text) {
    int width = 0;
    for (unsigned char c : text) {
        if (c < 33) {
            width += fh[1] / 2;
            continue;
        }
        for (int i = 0; i < fh[2]; ++i) {
            const int* r = &fh[3 + 6 * i];
            if (r[0] == c) width += r[3] + r[4] + r[5];
        }
    }
    return width;
}

// Left and right ends (exclusive) of the pixels of rows y0..y1 that differ from the background.
std::pair<int, int> inkSpan(CSprite* screen, int y0, int y1, uint16_t background) {
    int left = screen->mWidth, right = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < screen->mWidth; ++x)
            if (screen->mPixels[y * (screen->mPitch / 2) + x] != background) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
            }
    return {left, right};
}

bool anySample(const std::vector<int16_t>& v) {
    return std::any_of(v.begin(), v.end(), [](int16_t s) { return s != 0; });
}

int registeredSounds() {
    int n = 0;
    for (int i = 0; i < sndRegistry().Count(); ++i) n += sndRegistry().At(i) ? 1 : 0;
    return n;
}

// The sections of an INI file other than [main], then the extra names not among them.
std::vector<std::string> sectionsAnd(const sIniFile& ini, const std::vector<std::string>& extra) {
    std::vector<std::string> names;
    for (const sIniSection& s : ini.mSections)
        if (!equalsNoCase(s.mName, "main")) names.push_back(s.mName);
    for (const std::string& n : extra)
        if (!ini.Section(n)) names.push_back(n);
    return names;
}

// Plays through the thread's passes (the ring refills), returning the last pass's samples.
std::vector<int16_t> renderPasses(int passes) {
    std::vector<int16_t> last;
    for (int i = 0; i < passes; ++i) {
        last = sndDevice()->render(SND_OUT_RATE * SND_PASS_MS / 1000);
        sndPass();
    }
    return last;
}
}  // namespace

TEST_F(DataLoaders, FontsLoadWithAPagePerWidgetState) {
    for (const sFontRule& f : kFonts) {
        SCOPED_TRACE(f.mKey);
        CGraphFont* font = grLoadFont(fontPath(f.mKey).c_str());
        ASSERT_NE(font, nullptr);
        EXPECT_GT(font->Height(), 0);
        EXPECT_EQ(font->mFrames, f.mPages);
        EXPECT_EQ(font->mGlyphCount, FONT_GLYPHS_8BIT);
        EXPECT_NE(font->mAlpha, nullptr) << "text is alpha-blended";
        grReleaseFont(font);
    }
}

TEST_F(DataLoaders, ALineOfEachFontDrawsToItsMetricsWidth) {
    grInit(1024, 768, 32, 0);
    CSprite* screen = grGetScreen();
    const std::string line = "Quarter Manager: $1,250 +15% 12:30/7";
    const uint16_t background = 0x2104;
    for (const sFontRule& f : kFonts) {
        SCOPED_TRACE(f.mKey);
        const std::string path = fontPath(f.mKey);
        std::string fhName = path.substr(0, path.rfind('.')) + ".fh";
        std::vector<int> fh = fhNumbers(mSet.Read(fhName));
        CGraphFont* font = grLoadFont(path.c_str());
        ASSERT_NE(font, nullptr);
        const int expected = metricsWidth(fh, line);
        EXPECT_EQ(grTextWidth(font, line.c_str(), 0x0FFFFFFF), expected);
        grSpriteLock(screen);
        for (int y = 0; y < screen->mHeight; ++y)
            for (int x = 0; x < screen->mWidth; ++x) screen->mPixels[y * (screen->mPitch / 2) + x] = background;
        const int x0 = 20, y0 = 200;  // the widest font's line fits the screen
        grText(font, x0, y0, line.c_str(), 1, -1, -1);
        grSpriteLock(screen);
        auto [left, right] = inkSpan(screen, 0, screen->mHeight, background);
        // The ink starts at the first glyph and ends within the last glyph's outline padding.
        EXPECT_GE(left, x0 - 15);
        EXPECT_LE(left, x0 + 4);
        EXPECT_LE(right, x0 + expected + 4);
        EXPECT_GE(right, x0 + expected - 4);
        auto [top, bottom] = std::pair{inkSpan(screen, 0, y0, background).second, inkSpan(screen, y0 + font->Height(), screen->mHeight, background).second};
        EXPECT_EQ(top, 0) << "nothing above the line";
        EXPECT_EQ(bottom, 0) << "nothing below the line";
        grReleaseFont(font);
    }
}

TEST_F(DataLoaders, EveryPictureLoadsAsASprite) {
    std::vector<std::string> files = mSet.Files("data", ".tga");
    for (const std::string& f : mSet.Files("data", ".jpg")) files.push_back(f);
    ASSERT_FALSE(files.empty());
    for (const std::string& f : files) {
        if (f.find("/_") != std::string::npos) continue;  // masks load with their picture
        SCOPED_TRACE(f);
        CSprite* s = grLoadSprite(f.c_str());
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->mWidth, 0);
        EXPECT_EQ(grSpriteHasAlpha(s), tgaInfo(mSet.Read(f)).mBpp == 32 ? 1 : 0);
        grReleaseSprite(s);
    }
}

TEST_F(DataLoaders, EveryTranslationKeyHasAText) {
    for (const std::string& key : mSet.TranslationKeys()) {
        const char16_t* text = translationGet(iniCache(), key.c_str());
        ASSERT_NE(text, nullptr);
        EXPECT_NE(text[0], u'\0') << key;
    }
}

TEST_F(DataLoaders, EverySoundAndTrackPlaysThroughTheMixer) {
    sndInitOffline();
    std::vector<std::pair<std::string, int>> files;
    for (const std::string& f : mSet.Files("data/snd", ".wav")) files.push_back({f, 0});
    for (const std::string& f : mSet.Files("data/music", ".ogg")) files.push_back({f, 1});
    ASSERT_FALSE(files.empty());
    for (const auto& [file, category] : files) {
        SCOPED_TRACE(file);
        CSoundDX* s = sndCreate(file.c_str(), category);
        ASSERT_NE(s, nullptr);
        sndStart(s, 0);
        EXPECT_TRUE(anySample(sndDevice()->render(SND_OUT_RATE / 4)));
        sndRelease(s);
    }
}

// Every sound and event of the script plays by its name; freeing the script leaves nothing.
TEST_F(DataLoaders, TheSoundScriptPlaysEverySectionByName) {
    sndInitOffline();
    cReportCapture rc;
    cBoxCapture bc;
    sndLoadScript(SND_SCRIPT_FILE);
    const sIniFile* ini = mSet.Ini(SND_SCRIPT_FILE);
    ASSERT_NE(ini, nullptr);
    const std::vector<std::string> names = sectionsAnd(*ini, kPlayedSounds);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        CSound* registered = sndFind(name.c_str());
        ASSERT_NE(registered, nullptr) << "not registered by the script";
        const std::string* file = ini->Get(name, "name");
        if (file && !file->empty())
            EXPECT_NE(dynamic_cast<CSoundDX*>(registered), nullptr);
        else
            EXPECT_GT(dynamic_cast<CSoundEvent&>(*registered).VariantCount(), 0);
        CSoundDX* voice = sndPlay(name.c_str(), SND_CATEGORY_EFFECTS);
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(sndIsPlaying(voice), 1);
        EXPECT_TRUE(anySample(sndDevice()->render(SND_OUT_RATE / 4)));
        // a once-only sound plays itself, the others through a voice of their own
        if (voice == registered) sndStop(voice);
        else sndRelease(voice);
    }
    sndFreeScript(SND_SCRIPT_FILE);
    EXPECT_EQ(registeredSounds(), 0);
    EXPECT_EQ(sndDevice()->bufferCount(), 0u);
    for (const std::string& name : names) EXPECT_EQ(sndFind(name.c_str()), nullptr) << name;
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{});
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{});
}

// Every track of the music script streams through the player past the first fill of its ring.
TEST_F(DataLoaders, EveryMusicTrackPlaysThroughThePlayer) {
    sndInitOffline();
    cReportCapture rc;
    cBoxCapture bc;
    const sIniFile* ini = mSet.Ini(MUS_SCRIPT_FILE);
    ASSERT_NE(ini, nullptr);
    const std::vector<std::string> tracks = sectionsAnd(*ini, kMusicTracks);
    ASSERT_FALSE(tracks.empty());
    for (const std::string& track : tracks) {
        SCOPED_TRACE(track);
        musPlay(track.c_str(), 0, 1);
        CSoundDX* current = musCurrent();
        ASSERT_NE(current, nullptr);
        EXPECT_EQ(musIsPlaying(), 1);
        EXPECT_TRUE(current->IsStreamed());
        EXPECT_EQ(current->Category(), SND_CATEGORY_MUSIC);
        const std::string* file = ini->Get(track, "name");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(current->mFileName, *file);
        // 1.5 s: a ring holds about 0.74 s, so the last pass plays refilled data
        EXPECT_TRUE(anySample(renderPasses(30)));
        EXPECT_GT(current->mBuffer->playedBytes(), SND_RING_BYTES);
        EXPECT_EQ(musIsPlaying(), 1);
        musStop();
        EXPECT_EQ(musIsPlaying(), 0);
    }
    sndCollect();
    EXPECT_EQ(registeredSounds(), 0);
    EXPECT_EQ(sndDevice()->bufferCount(), 0u);
    EXPECT_EQ(rc.Exprs(), std::vector<std::string>{});
    EXPECT_EQ(bc.Texts(), std::vector<std::string>{});
}

// Shutting down with the script loaded, effects and music playing leaves no sound, buffer or
// track behind, and a second start loads the script afresh.
TEST_F(DataLoaders, SndDoneLeavesNothingBehind) {
    sndInitOffline();
    sndLoadScript(SND_SCRIPT_FILE);
    const int scriptSounds = registeredSounds();
    const size_t scriptBuffers = sndDevice()->bufferCount();
    ASSERT_GT(scriptSounds, 0);
    ASSERT_NE(sndPlay("rain", SND_CATEGORY_EFFECTS), nullptr);
    ASSERT_NE(sndPlay("beep", SND_CATEGORY_EFFECTS), nullptr);
    musPlay(kMusicTracks.front().c_str(), 1, 1);
    ASSERT_EQ(musIsPlaying(), 1);
    renderPasses(3);
    sndDone();
    EXPECT_EQ(sndDevice(), nullptr);
    EXPECT_EQ(sndRegistry().Count(), 0);
    EXPECT_EQ(musCurrent(), nullptr);
    EXPECT_EQ(musIsPlaying(), 0);
    sndInitOffline();
    EXPECT_EQ(sndDevice()->bufferCount(), 0u);
    sndLoadScript(SND_SCRIPT_FILE);
    EXPECT_EQ(registeredSounds(), scriptSounds);
    EXPECT_EQ(sndDevice()->bufferCount(), scriptBuffers);
}
