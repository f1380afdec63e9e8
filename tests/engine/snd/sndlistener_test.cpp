// The sound listener: every play by name reaches the recorder with its name and category, whether
// or not it plays; without a listener nothing is told.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/snd/snd.h"
#include "engine/snd/sndlistener.h"
#include "snd_fixtures.h"
#include "support/report_capture.h"
#include "support/sound_recorder.h"

namespace {

// Each test gets a newly started offline sound system and one real wave file of 500 samples;
// TearDown shuts the system down again.
class SoundRecorder : public testing::Test {
protected:
    void SetUp() override
    {
        sndInitOffline();
        mWav = makeTempDir("sndlistener") + "/beep.wav";
        writeWav16(mWav, rampSamples(500));
    }
    void TearDown() override { sndDone(); }
    std::string mWav;
};

TEST_F(SoundRecorder, EveryPlayByNameIsToldAsAsked)
{
    cSoundRecorder rec;
    EXPECT_NE(sndPlay(mWav.c_str(), SND_CATEGORY_EFFECTS), nullptr);
    sndPlay("missing.wav", SND_CATEGORY_MUSIC);  // nothing plays, the ask is told
    // A null name is told too and is recorded as an empty string, which keeps the count of asks
    // exact.
    sndPlay(nullptr, SND_CATEGORY_EFFECTS);
    const std::vector<sRecordedSound> plays = rec.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].mName, mWav);
    EXPECT_EQ(plays[0].mCategory, SND_CATEGORY_EFFECTS);
    EXPECT_EQ(plays[0].mScreenX, SND_NO_SCREEN_X);
    EXPECT_EQ(plays[1].mName, "missing.wav");
    EXPECT_EQ(plays[1].mCategory, SND_CATEGORY_MUSIC);
    EXPECT_EQ(plays[2].mName, "");
    EXPECT_EQ(rec.Names(), (std::vector<std::string>{mWav, "missing.wav", ""}));
    EXPECT_EQ(rec.Count(mWav), 1u);
    rec.Clear();
    EXPECT_TRUE(rec.Plays().empty());
}

TEST_F(SoundRecorder, PlaysOfAnotherThreadAreTold)
{
    cSoundRecorder rec;
    std::thread t([this] {
        for (int i = 0; i < 20; ++i)
            sndPlay(mWav.c_str(), SND_CATEGORY_EFFECTS);
    });
    for (int i = 0; i < 20; ++i)
        sndPlay("other.wav", SND_CATEGORY_EFFECTS);
    // The counts are read only after the join, when all forty calls have returned. The two threads
    // use different names, so a lost or mixed-up entry shows in one of the counts.
    t.join();
    EXPECT_EQ(rec.Count(mWav), 20u);
    EXPECT_EQ(rec.Count("other.wav"), 20u);
}

TEST_F(SoundRecorder, NothingIsToldWithoutAListener)
{
    EXPECT_EQ(gb_SoundListener.load(), nullptr);  // the game's state
    cSoundRecorder outer;
    {
        // The newer recorder takes the place of the outer one while it lives, and its end puts the
        // outer one back, as the pointer returned below shows. Recorders therefore have to end in
        // reverse order of creation.
        cSoundRecorder inner;
        sndPlay(mWav.c_str(), SND_CATEGORY_EFFECTS);
        EXPECT_EQ(inner.Plays().size(), 1u);
    }
    EXPECT_TRUE(outer.Plays().empty());
    // The call hands back the listener it replaces, and the test keeps it to set it again after
    // the silent play.
    ISoundListener* mine = sndSetListener(nullptr);
    EXPECT_EQ(mine, &outer);
    sndPlay(mWav.c_str(), SND_CATEGORY_EFFECTS);
    sndSetListener(mine);
    EXPECT_TRUE(outer.Plays().empty());
    sndPlay(mWav.c_str(), SND_CATEGORY_EFFECTS);
    EXPECT_EQ(outer.Plays().size(), 1u);
}

} // namespace
