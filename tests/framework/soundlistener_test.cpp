// The positioned play tells the sound listener its name, the effects category and the screen x.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/snd/snd.h"
#include "framework/soundhelpers.h"
#include "support/sound_recorder.h"

namespace {

TEST(SoundRecorder, PlaySoundAtTellsItsScreenX)
{
    sndInitOffline();
    {
        cSoundRecorder rec;
        playSoundAt(768, "beep.wav");
        playSoundAt(-1, "beep.wav");  // off screen: nothing plays, the ask is told
        playSoundAt(10, nullptr);
        const std::vector<sRecordedSound> plays = rec.Plays();
        ASSERT_EQ(plays.size(), 3u);
        EXPECT_EQ(plays[0].mName, "beep.wav");
        EXPECT_EQ(plays[0].mCategory, SND_CATEGORY_EFFECTS);
        EXPECT_EQ(plays[0].mScreenX, 768);
        EXPECT_EQ(plays[1].mScreenX, -1);
        EXPECT_EQ(plays[2].mName, "");
        EXPECT_EQ(plays[2].mScreenX, 10);
    }
    sndDone();
}

} // namespace
