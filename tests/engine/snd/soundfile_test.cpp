/*
 * Tests the sound file readers: choosing one by the file name, opening or refusing files, and
 * reading with zero fill or looping. The test files are written into temporary folders while the
 * tests run, so their sizes, and for WAV their bytes, are known beforehand. cReadTest puts one set
 * of reading rules to both kinds through CFileSND; the tests of headers, damage and empty data use
 * CFileWAV or CFileOGG directly. A read moves the reader on, so a test that wants the start again
 * calls Rewind first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/snd/oggfile.h"
#include "engine/snd/soundfile.h"
#include "engine/snd/wavfile.h"
#include "snd_fixtures.h"
#include "support/fifo_child.h"
#include "support/report_capture.h"

namespace {

TEST(SoundFile, KindIsChosenByTheEnding)
{
    // Only the end of the whole name counts, in either letter case: "music.ogg.bak" and
    // "dir.ogg/file" contain .ogg but give no reader, and "wav" lacks the dot.
    struct sCase {
        const char* mName;
        int mKind; // 0 none, 1 wav, 2 ogg
    } cases[] = {
        {"Sound.WAV", 1}, {"data/snd/a.wav", 1}, {"music.Ogg", 2}, {"music.ogg.bak", 0},
        {"wav", 0},       {"a.wa", 0},           {"noext", 0},     {"x.wavx", 0},
        {"dir.ogg/file", 0},
    };
    for (const sCase& c : cases) {
        std::unique_ptr<CFileSND> f = createSoundFile(c.mName);
        // 3 stands for a reader of neither type; no row expects it, so such an object fails its
        // case.
        int kind = !f ? 0 : dynamic_cast<CFileWAV*>(f.get()) ? 1 : dynamic_cast<CFileOGG*>(f.get()) ? 2 : 3;
        EXPECT_EQ(kind, c.mKind) << c.mName;
    }
    EXPECT_EQ(createSoundFile(nullptr), nullptr);
}

// The same reading rules hold for both kinds; the reference is the whole data read once.
class cReadTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        mDir = makeTempDir("sndread");
        mPath = mDir + "/f." + GetParam();
        // Both branches give 2500 mono samples of 16 bits, 2500 * 2 = 5000 bytes, the size that
        // Expected and the cases count on.
        if (std::string(GetParam()) == "wav")
            writeWav16(mPath, rampSamples(2500));
        else
            writeOgg(mPath, 2500, 1);
        mFile = createSoundFile(mPath.c_str());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use mFile
        // without a check.
        ASSERT_TRUE(mFile);
        ASSERT_EQ(mFile->Open(mPath.c_str()), 0);
        ASSERT_EQ(mFile->mDataSize, 5000);
        mRef.resize(5000);
        // The reference comes from the reader itself, so no test needs to know which bytes the Ogg
        // encoding makes of the samples.
        ASSERT_EQ(mFile->Read(mRef.data(), 5000, 0), 5000);
        // The reference read left the position at the end; without this a test's first read would
        // find no data.
        mFile->Rewind();
    }
    // Models Read one byte at a time. Expected(4000, 4096, true) takes mRef[4000] to mRef[4999],
    // then mRef[0] to mRef[3095]; without loop it stops after the first 1000 bytes and the resize
    // adds 3096 zeros.
    std::vector<uint8_t> Expected(int from, int count, bool loop) const
    {
        std::vector<uint8_t> e;
        int pos = from;
        while (static_cast<int>(e.size()) < count) {
            // Checked before the byte is taken, so from may be 5000 itself: that gives zeros, or
            // the first byte when looping.
            if (pos == 5000) {
                if (!loop)
                    break;
                pos = 0;
            }
            e.push_back(mRef[static_cast<size_t>(pos++)]);
        }
        e.resize(static_cast<size_t>(count), 0);
        return e;
    }
    std::string mDir, mPath;
    std::unique_ptr<CFileSND> mFile;
    std::vector<uint8_t> mRef;
};

TEST_P(cReadTest, DeliversDataThenZerosOrStartsOver)
{
    // mResult counts sound bytes and leaves out the zero fill. Looping, 12000 bytes are 5000 +
    // 5000 + 2000, so the end is crossed twice in one call.
    struct sCase {
        int mSkip, mLength, mLoop, mResult;
    } cases[] = {
        {4000, 4096, 0, 1000},   // 1000 left: 1000 bytes, 3096 zeros
        {4000, 4096, 1, 4096},   // across the end: the last bytes, then the first
        {0, 12000, 1, 12000},    // more than twice the data
        {0, 5000, 0, 5000},      // exactly the data
        {5000, 100, 0, 0},       // at the end: only zeros
    };
    for (const sCase& c : cases) {
        mFile->Rewind();
        std::vector<uint8_t> skip(static_cast<size_t>(c.mSkip) + 1);
        // The start position is reached by reading mSkip bytes and dropping them; 4000 and 5000
        // both lie within the data, so the full count must come back.
        if (c.mSkip) {
            ASSERT_EQ(mFile->Read(skip.data(), c.mSkip, 0), c.mSkip);
        }
        // The buffer starts out non-zero, so a tail that Read leaves untouched differs from the
        // expected zeros.
        std::vector<uint8_t> got(static_cast<size_t>(c.mLength), 0xAA);
        EXPECT_EQ(mFile->Read(got.data(), c.mLength, c.mLoop), c.mResult) << c.mSkip << "/" << c.mLength;
        EXPECT_EQ(got, Expected(c.mSkip, c.mLength, c.mLoop != 0)) << c.mSkip << "/" << c.mLength;
    }
}

TEST_P(cReadTest, RewindStartsAgainAndCloseEndsReading)
{
    std::vector<uint8_t> a(300);
    mFile->Read(a.data(), 300, 0);
    mFile->Rewind();
    EXPECT_EQ(mFile->mPosition, 0);
    std::vector<uint8_t> b(300);
    EXPECT_EQ(mFile->Read(b.data(), 300, 0), 300);
    EXPECT_EQ(a, b);
    // After Close even a looping read returns 0. b still holds the bytes of the read before, so it
    // ends up all zeros only if Read clears it.
    mFile->Close(0);
    EXPECT_EQ(mFile->Read(b.data(), 300, 1), 0);
    EXPECT_EQ(b, std::vector<uint8_t>(300, 0));
}

// Runs each cReadTest once per kind; the value serves both as the file's ending and as the choice
// of writer in SetUp.
INSTANTIATE_TEST_SUITE_P(Kinds, cReadTest, testing::Values("wav", "ogg"));

TEST(SoundFile, OggFormatComesFromTheStream)
{
    std::string path = makeTempDir("sndogg") + "/s.ogg";
    writeOgg(path, 1000, 2, 22050);
    CFileOGG f;
    ASSERT_EQ(f.Open(path.c_str()), 0);
    // The format describes the decoded 16-bit PCM, not the compressed file: 2 channels * 2 bytes =
    // 4 per block, 22050 * 4 = 88200 bytes a second, 1000 frames * 4 = 4000 bytes.
    EXPECT_EQ(f.mFormat.mFormatTag, 1);
    EXPECT_EQ(f.mFormat.mChannels, 2);
    EXPECT_EQ(f.mFormat.mSamplesPerSec, 22050u);
    EXPECT_EQ(f.mFormat.mBitsPerSample, 16);
    EXPECT_EQ(f.mFormat.mBlockAlign, 4);
    EXPECT_EQ(f.mFormat.mAvgBytesPerSec, 88200u);
    EXPECT_EQ(f.mDataSize, 4000);
}

TEST(SoundFile, OggOpenFailsOnMissingOrForeignFiles)
{
    std::string dir = makeTempDir("sndoggbad");
    writeFile(dir + "/junk.ogg", std::vector<uint8_t>(500, 0x42));
    // One object takes all three failures in turn, so a failed Open must leave it fit for another
    // call.
    CFileOGG f;
    EXPECT_NE(f.Open((dir + "/missing.ogg").c_str()), 0);
    EXPECT_NE(f.Open((dir + "/junk.ogg").c_str()), 0);
    EXPECT_NE(f.Open(nullptr), 0);
}

// A FIFO without a writer at a sound's path: opened the blocking way it would wait for ever.
TEST(SoundFile, OpenRefusesAFifoAtOnce)
{
    for (const char* name : {"pipe.wav", "pipe.ogg"}) {
        SCOPED_TRACE(name);
        const std::string fifo = makeFifo(name);
        ASSERT_FALSE(fifo.empty());
        EXPECT_TRUE(trueInChild(makeTempDir("sndfifo"), [&] {
            // A missing reader makes the result false instead of being dereferenced, so the case
            // passes only when a reader exists and its Open refuses.
            std::unique_ptr<CFileSND> f = createSoundFile(fifo.c_str());
            return f && f->Open(fifo.c_str()) != 0;
        }));
    }
}

TEST(SoundFile, WavHeaderIsReadAndBadFilesAreRefused)
{
    // 400 bytes are a whole number of frames in 16-bit and in 8-bit stereo alike, so one mDataSize
    // check fits all rows that open.
    std::vector<uint8_t> data(400, 0x80);
    struct sCase {
        const char* mWhat;
        sWavLayout mLayout;
        bool mOpens;
    };
    // Returns the default layout with one change applied, so that a row shows just what sets it
    // apart from the plain file.
    auto with = [](auto change) {
        sWavLayout s;
        change(s);
        return s;
    };
    // The row without channels sets a block align of 2, so that a zero there cannot be the reason
    // for the refusal.
    const sCase cases[] = {
        {"plain 16-bit", sWavLayout{}, true},
        {"8-bit stereo", with([](sWavLayout& s) { s.mBits = 8; s.mChannels = 2; }), true},
        {"odd chunk before fmt", with([](sWavLayout& s) { s.mLeadingChunk = true; }), true},
        {"no fmt", with([](sWavLayout& s) { s.mWithFmt = false; }), false},
        {"no data", with([](sWavLayout& s) { s.mWithData = false; }), false},
        {"float tag", with([](sWavLayout& s) { s.mTag = 3; }), false},
        {"no channels", with([](sWavLayout& s) { s.mChannels = 0; s.mBlockAlign = 2; }), false},
        {"3 channels", with([](sWavLayout& s) { s.mChannels = 3; }), false},
        {"24 bits", with([](sWavLayout& s) { s.mBits = 24; }), false},
        {"block align 0", with([](sWavLayout& s) { s.mBlockAlign = 0; s.mBits = 0; }), false},
        {"bytes/s 0", with([](sWavLayout& s) { s.mRate = 0; }), false},
    };
    std::string dir = makeTempDir("sndwavhdr");
    for (const sCase& c : cases) {
        std::string path = dir + "/t.wav";
        writeFile(path, makeWavBytes(c.mLayout, data));
        CFileWAV f;
        EXPECT_EQ(f.Open(path.c_str()) == 0, c.mOpens) << c.mWhat;
        if (c.mOpens) {
            EXPECT_EQ(f.mFormat.mChannels, c.mLayout.mChannels) << c.mWhat;
            EXPECT_EQ(f.mFormat.mBitsPerSample, c.mLayout.mBits) << c.mWhat;
            EXPECT_EQ(f.mFormat.mExtraSize, 0) << c.mWhat;
            EXPECT_EQ(f.mDataSize, 400) << c.mWhat;
        }
    }
    // not RIFF, not WAVE, empty, missing
    std::vector<uint8_t> riff = makeWavBytes(sWavLayout{}, data);
    std::vector<uint8_t> notRiff = riff, notWave = riff;
    // A RIFF file starts with "RIFF", a 4-byte size and "WAVE", so bytes 0 and 8 are the first
    // letters of the two marks.
    notRiff[0] = 'X';
    notWave[8] = 'X';
    for (const auto& bytes : {notRiff, notWave, std::vector<uint8_t>{}}) {
        writeFile(dir + "/b.wav", bytes);
        CFileWAV f;
        EXPECT_NE(f.Open((dir + "/b.wav").c_str()), 0);
    }
    CFileWAV f;
    EXPECT_NE(f.Open((dir + "/missing.wav").c_str()), 0);
    writeFile(dir + "/good.wav", riff);
    EXPECT_EQ(f.Open((dir + "/GOOD.Wav").c_str()), 0); // letter case is resolved like every data name
}

// A looping read starts over at the first data byte, wherever the data chunk lies in the file.
TEST(SoundFile, WavLoopStartsAgainAtTheDataChunk)
{
    const std::string dir = makeTempDir("sndwavloop");
    const std::vector<uint8_t> data = samplesToBytes(rampSamples(300));
    for (const bool leading : {false, true}) {
        sWavLayout layout;
        // The extra chunk moves the data further into the file; a loop that went back to a fixed
        // offset would deliver header bytes in this round.
        layout.mLeadingChunk = leading;
        writeFile(dir + "/l.wav", makeWavBytes(layout, data));
        CFileWAV f;
        ASSERT_EQ(f.Open((dir + "/l.wav").c_str()), 0) << leading;
        // 300 samples are 600 bytes, so 1500 bytes start over at 600 and again at 1200.
        std::vector<uint8_t> got(1500);
        EXPECT_EQ(f.Read(got.data(), 1500, 1), 1500) << leading;
        for (size_t i = 0; i < got.size(); ++i)
            ASSERT_EQ(got[i], data[i % data.size()]) << "byte " << i << " leading " << leading;
    }
}

// A data chunk claiming more than the file holds, and an empty data chunk, end every read.
TEST(SoundFile, TruncatedAndEmptyWavsEndInsteadOfHanging)
{
    std::string dir = makeTempDir("sndtrunc");
    std::vector<uint8_t> data = samplesToBytes(rampSamples(500));
    sWavLayout truncated;
    // The header claims 100000 bytes where 1000 follow; Open must cut mDataSize to what is there.
    truncated.mClaimedDataSize = 100000;
    writeFile(dir + "/t.wav", makeWavBytes(truncated, data));
    CFileWAV t;
    ASSERT_EQ(t.Open((dir + "/t.wav").c_str()), 0);
    EXPECT_EQ(t.mDataSize, 1000);
    std::vector<uint8_t> got(2500);
    EXPECT_EQ(t.Read(got.data(), 2500, 1), 2500);
    // Looping, 2500 bytes are two laps and a half; this compares the second lap, the first one
    // after the end was met.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), got.begin() + 1000));
    t.Rewind();
    EXPECT_EQ(t.Read(got.data(), 2500, 0), 1000);

    writeFile(dir + "/e.wav", makeWavBytes(sWavLayout{}, {}));
    CFileWAV e;
    ASSERT_EQ(e.Open((dir + "/e.wav").c_str()), 0);
    std::vector<uint8_t> z(4096, 0xAA);
    // Starting over brings no byte here, so Read has to give up with 0 and a zeroed buffer rather
    // than go round for ever.
    EXPECT_EQ(e.Read(z.data(), 4096, 1), 0);
    EXPECT_EQ(z, std::vector<uint8_t>(4096, 0));

    writeOgg(dir + "/e.ogg", 0, 1);
    CFileOGG o;
    ASSERT_EQ(o.Open((dir + "/e.ogg").c_str()), 0);
    EXPECT_EQ(o.mDataSize, 0);
    z.assign(4096, 0xAA);
    EXPECT_EQ(o.Read(z.data(), 4096, 1), 0);
    EXPECT_EQ(z, std::vector<uint8_t>(4096, 0));
}

// A damaged page is a gap in the stream: decoding goes on after it, and a looping read still ends.
TEST(SoundFile, OggReadGoesOnAfterADamagedPage)
{
    const std::string dir = makeTempDir("sndogghole");
    writeOgg(dir + "/g.ogg", 600000, 1);
    std::ifstream in(dir + "/g.ogg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<size_t> pages;
    for (size_t i = 0; i + 4 <= bytes.size(); ++i)
        if (std::memcmp(&bytes[i], "OggS", 4) == 0)
            pages.push_back(i);
    ASSERT_GE(pages.size(), 6u); // headers, then enough audio pages for one in the middle
    // Starting 40 bytes in leaves the "OggS" mark and the 27-byte fixed part of the page header as
    // they were.
    for (size_t i = pages[3] + 40; i < pages[4]; ++i)
        bytes[i] ^= 0x5A; // the page fails its checksum
    writeFile(dir + "/h.ogg", bytes);

    CFileOGG f;
    ASSERT_EQ(f.Open((dir + "/h.ogg").c_str()), 0);
    ASSERT_GT(f.mDataSize, 0);
    // Room for twice the data, so the looping read below has to pass the end and start over.
    std::vector<uint8_t> out(static_cast<size_t>(f.mDataSize) * 2);
    // the page lost is a small part of the track: most of it comes after the gap
    const int got = f.Read(out.data(), f.mDataSize, 0);
    EXPECT_GT(got, f.mDataSize * 3 / 4);
    EXPECT_LE(got, f.mDataSize);
    f.Rewind();
    // The gap must not shorten a looping read: it goes on until the buffer is full.
    EXPECT_EQ(f.Read(out.data(), static_cast<int>(out.size()), 1), static_cast<int>(out.size()));
}

} // namespace
