#pragma once
// What every fuzz target shares: reports and boxes that only count, a scratch data root with a
// copy of the text data, inputs written to files there, and the seed writer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Installs the counting report handler and the box sink that answers OK at once. Called at the
// start of every input, so a report is never a crash.
void fuzzQuiet();

// The scratch root (a fresh folder under $TMPDIR, removed at exit) holding data/, a copy of the
// source tree's data/. Every path below is relative to it.
const std::string& fuzzRoot();
// fuzzRoot() + "/" + relative.
std::string fuzzPath(const std::string& relative);
// Writes the bytes to the file under the root (folders made as needed).
void fuzzWrite(const std::string& relative, const void* data, size_t size);
void fuzzWrite(const std::string& relative, const std::string& text);
// The text of a file of the root's data copy as it was at start (empty when missing).
const std::string& fuzzOriginal(const std::string& relative);
// Puts a file of the root back to its text at start.
void fuzzRestore(const std::string& relative);

// Writes the bytes at every path named as a value (after '=' or between ';') in the root's text
// data that ends with the extension (any case) and is missing, so the readers find small stand-ins
// for the generated files. Done once per extension.
void fuzzPlaceholders(const std::string& extension, const std::string& bytes);
// A 16-bit mono RIFF WAVE of a short ramp.
std::string fuzzWavBytes();

// For the length of one input: fuzzQuiet() and the root as working folder (so the readers' log
// lines and relative names stay there), then back to the old folder.
class cFuzzRun {
public:
    cFuzzRun();
    ~cFuzzRun();
    cFuzzRun(const cFuzzRun&) = delete;
    cFuzzRun& operator=(const cFuzzRun&) = delete;

private:
    std::string mOld;
};

// Inputs that stand for one of several files: the first byte picks the file (modulo the count),
// the rest is its text.
struct sPicked {
    size_t mIndex = 0;
    std::string mText;
};
sPicked fuzzPick(const uint8_t* data, size_t size, size_t count);

// Writes the picked file of the root (one of files, relative names) from the input, runs load,
// then puts the file back; nothing for an empty input.
template <class F> void fuzzWithPicked(const char* const* files, size_t count, const uint8_t* data, size_t size, F load)
{
    if (size == 0)
        return;
    const sPicked picked = fuzzPick(data, size, count);
    fuzzWrite(files[picked.mIndex], picked.mText);
    load();
    fuzzRestore(files[picked.mIndex]);
}

// Inputs of several parts: the parts are separated by FUZZ_SPLIT; missing parts are empty.
constexpr const char* FUZZ_SPLIT = "\n=====\n";
std::vector<std::string> fuzzSplit(const uint8_t* data, size_t size, size_t parts);

// An uncompressed 24-bit TGA of w x h, top row first, in a pattern with transparent (black) holes.
std::string fuzzTgaImage(int w, int h);
// A small font: the glyphs '!'..'~' 6 pixels wide in two pages of height 8, its image and metrics.
std::string fuzzFontImage();
std::string fuzzFontMetrics();

// Writes the seeds of a target into a folder, one file each.
class cSeedWriter {
public:
    explicit cSeedWriter(std::string dir);
    void Add(const std::string& name, const std::string& bytes);
    // The file's bytes, from the source tree (the path relative to it); empty when missing.
    static std::string Source(const std::string& relative);
    // The file's bytes from the built data tree ($FUZZ_DATA_DIR, the path relative to it); empty
    // when there is none.
    static std::string Built(const std::string& relative);
    // Every regular file of a source folder (and its subfolders) whose name ends with the suffix, sorted by name.
    static std::vector<std::string> SourceFiles(const std::string& folder, const std::string& suffix);
    // The first files of the built data tree (relative names, sorted) that end with the suffix and
    // have at most maxBytes; none without a built tree.
    static std::vector<std::string> BuiltFiles(const std::string& suffix, size_t maxBytes, size_t limit);
    int Count() const { return mCount; }

private:
    std::string mDir;
    int mCount = 0;
};

// A picked-file seed: the index byte, then the text.
std::string fuzzPickSeed(size_t index, const std::string& text);
// The picked-file seeds of files: each shipped file, and the file of the same name in the fixture
// folder (relative to the source tree; none when empty).
void fuzzPickSeeds(cSeedWriter& seeds, const char* const* files, size_t count, const std::string& fixtures);
// A split seed: the parts joined by FUZZ_SPLIT.
std::string fuzzSplitSeed(const std::vector<std::string>& parts);
