/*
 * Gives the fuzz targets a private working folder, quiet handlers, ways to cut up an input,
 * generated sample assets and a writer for seeds. The folder is a temporary copy of the data tree,
 * made on the first use of fuzzRoot and removed at exit. The copied contents also stay in memory,
 * so a file overwritten by a run can be put back. The seed builders lay out bytes in the form that
 * fuzzPick and fuzzSplit take apart.
 */
#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/msgbox.h"
#include "engine/core/report.h"

namespace fs = std::filesystem;

namespace {

void countOnly(const char*, const char*, int) {}

int answerOk(const char*, const char*, int) { return 1; }

// A file that cannot be opened gives the same empty string as an empty file.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// File contents as first copied, keyed by their path below the root, such as
// "data/sounds/sounds.ini". The map is empty until makeRoot has run.
std::map<std::string, std::string>& originals()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

std::string makeRoot()
{
    const char* tmp = std::getenv("TMPDIR");
    // mkdtemp replaces the six X in place, so the string has to be writable and afterwards holds
    // the real folder name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quarter-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data()))
        std::abort(); // nowhere to work
    std::error_code ec;
    const fs::path data = fs::path(QUARTER_SOURCE_DIR) / "data";
    fs::copy(data, fs::path(pattern) / "data", fs::copy_options::recursive, ec);
    for (const auto& e : fs::recursive_directory_iterator(fs::path(pattern) / "data", ec))
        if (e.is_regular_file())
            originals()[fs::relative(e.path(), pattern).string()] = readFile(e.path());
    // A folder where the error log would go keeps the log off: no disk filled by a long run.
    fs::create_directories(fs::path(pattern) / "gerr.log", ec);
    fs::create_directories(fs::path(pattern) / "xdg", ec);
    // The final 1 replaces a value the user has set, so data kept under this folder lands in the
    // temporary root. The 0 in the two SDL lines keeps a driver the caller has already chosen.
    setenv("XDG_DATA_HOME", (pattern + "/xdg").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return pattern;
}

// Kept apart from fuzzRoot's string, which is gone by the time the exit handler runs.
std::string* gb_RootToRemove = nullptr;

void removeRoot()
{
    std::error_code ec;
    if (gb_RootToRemove)
        fs::remove_all(*gb_RootToRemove, ec);
}

} // namespace

// Both handlers hold for the whole process and are not put back here, so a caller with handlers of
// its own has to install them again.
void fuzzQuiet()
{
    reportSetHandler(countOnly);
    msgboxSetSink(answerOk);
}

const std::string& fuzzRoot()
{
    static const std::string root = [] {
        std::string r = makeRoot();
        gb_RootToRemove = new std::string(r);
        // The handler is registered while root is still being built, so at exit root is destroyed
        // first and the handler runs after it.
        std::atexit(removeRoot);
        return r;
    }();
    return root;
}

std::string fuzzPath(const std::string& relative) { return fuzzRoot() + "/" + relative; }

// Creates missing parent folders and replaces the whole file.
void fuzzWrite(const std::string& relative, const void* data, size_t size)
{
    const fs::path path = fuzzPath(relative);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void fuzzWrite(const std::string& relative, const std::string& text)
{
    fuzzWrite(relative, text.data(), text.size());
}

// An unknown path gives an empty string, so fuzzRestore on such a path leaves an empty file. The
// call to fuzzRoot comes first because it fills the map.
const std::string& fuzzOriginal(const std::string& relative)
{
    fuzzRoot();
    static const std::string none;
    auto it = originals().find(relative);
    return it == originals().end() ? none : it->second;
}

void fuzzRestore(const std::string& relative) { fuzzWrite(relative, fuzzOriginal(relative)); }

// Silences the handlers and enters the root until the object is destroyed. Only the folder is put
// back then; the handlers stay quiet.
cFuzzRun::cFuzzRun()
{
    fuzzQuiet();
    std::error_code ec;
    mOld = fs::current_path(ec).string();
    if (chdir(fuzzRoot().c_str()) != 0)
        std::abort();
}

cFuzzRun::~cFuzzRun()
{
    if (!mOld.empty())
        [[maybe_unused]] int rc = chdir(mOld.c_str());
}

// The first byte picks an index and the rest is the text. The remainder makes any byte a valid
// index: 7 with a count of 3 picks 1.
sPicked fuzzPick(const uint8_t* data, size_t size, size_t count)
{
    sPicked p;
    if (size == 0 || count == 0)
        return p;
    p.mIndex = data[0] % count;
    p.mText.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    return p;
}

// Cuts at the first parts - 1 separators, and the last part keeps any further ones. Missing parts
// are filled with empty strings, so the result has exactly the number asked for.
std::vector<std::string> fuzzSplit(const uint8_t* data, size_t size, size_t parts)
{
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t step = std::strlen(FUZZ_SPLIT);
    std::vector<std::string> out;
    size_t at = 0;
    // Adding on the left avoids parts - 1, which would wrap round for 0.
    while (out.size() + 1 < parts) {
        const size_t next = all.find(FUZZ_SPLIT, at);
        if (next == std::string::npos)
            break;
        out.push_back(all.substr(at, next - at));
        at = next + step;
    }
    out.push_back(at <= all.size() ? all.substr(at) : std::string());
    out.resize(parts);
    return out;
}

namespace {

bool endsWithNoCase(const std::string& s, const std::string& suffix)
{
    if (s.size() < suffix.size())
        return false;
    // The casts are needed because tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

} // namespace

// Looks through the original texts for values ending in extension and writes bytes under each such
// path that does not exist yet, so that a load named in the data finds a file. The root has to be
// made before the first call: the scan reads the stored originals, and the extension is marked as
// done either way. Later calls with the same extension do nothing, even with other bytes.
void fuzzPlaceholders(const std::string& extension, const std::string& bytes)
{
    static std::vector<std::string> done;
    if (std::find(done.begin(), done.end(), extension) != done.end())
        return;
    done.push_back(extension);
    for (const auto& [relative, text] : originals()) {
        size_t at = 0;
        while (at < text.size()) {
            // With no delimiter left, min turns npos into the text size, so the last piece is
            // still looked at and the loop then ends.
            const size_t end = std::min(text.find_first_of("=;\r\n\"", at), text.size());
            std::string value = text.substr(at, end - at);
            at = end + 1;
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                value.pop_back();
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.erase(0, 1);
            // A value with ".." could lead out of the root, so it is skipped.
            if (value.empty() || value.find("..") != std::string::npos || value[0] == '/' ||
                !endsWithNoCase(value, extension))
                continue;
            std::replace(value.begin(), value.end(), '\\', '/');
            std::error_code ec;
            if (!fs::exists(fuzzPath(value), ec))
                fuzzWrite(value, bytes);
        }
    }
}

// A mono 16-bit file at 44100 Hz: 200 frames make 400 data bytes, a RIFF size of 436 and 444 bytes
// in all.
std::string fuzzWavBytes()
{
    const int frames = 200;
    // Appends the n low bytes of v, lowest first, whatever the host's byte order: 44100 is 0xAC44
    // and goes out as 44 AC 00 00.
    auto le = [](std::string& s, uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string w = "RIFF";
    le(w, 36 + frames * 2, 4);
    w += "WAVEfmt ";
    le(w, 16, 4);
    le(w, 1, 2);
    le(w, 1, 2);
    le(w, 44100, 4);
    le(w, 88200, 4);
    le(w, 2, 2);
    le(w, 16, 2);
    w += "data";
    le(w, frames * 2, 4);
    for (int i = 0; i < frames; ++i)
        le(w, static_cast<uint32_t>(i * 97), 2);
    return w;
}

// Builds an uncompressed 24-bit TGA: an 18-byte header, then the pixels as blue, green, red. Width
// and height have two bytes each, so neither may exceed 65535.
std::string fuzzTgaImage(int w, int h)
{
    std::string b(18, '\0');
    b[2] = 2;
    b[12] = static_cast<char>(w & 0xFF);
    b[13] = static_cast<char>(w >> 8);
    b[14] = static_cast<char>(h & 0xFF);
    b[15] = static_cast<char>(h >> 8);
    b[16] = 24;
    // This bit puts the first row at the top of the image.
    b[17] = 0x20;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each third pixel of a row is black, shifted by one from row to row, so the image
            // mixes black and coloured pixels.
            const bool hole = (x + y) % 3 == 0;
            b += static_cast<char>(hole ? 0 : 0x40 + x);
            b += static_cast<char>(hole ? 0 : 0xE0 - y);
            b += static_cast<char>(hole ? 0 : 0xF0);
        }
    return b;
}

namespace {
constexpr int kGlyphW = 6;
constexpr int kGlyphH = 8;
// 126 - 33 + 1 = 94 characters, the space left out.
constexpr int kGlyphs = '~' - '!' + 1;
} // namespace

// 94 * 6 = 564 pixels wide and 16 high, which matches the x positions written by fuzzFontMetrics.
std::string fuzzFontImage() { return fuzzTgaImage(kGlyphs * kGlyphW, 2 * kGlyphH); }

// The first line reads "5 8 94", then each character has a line of six numbers. The double quote,
// code 34, gives "34 6 0 0 6 0". The fourth number runs through -1, 0 and 1, so a reader also
// meets negative values.
std::string fuzzFontMetrics()
{
    std::string m = "5 " + std::to_string(kGlyphH) + " " + std::to_string(kGlyphs) + "\n";
    for (int c = '!'; c <= '~'; ++c)
        m += std::to_string(c) + " " + std::to_string((c - '!') * kGlyphW) + " 0 " + std::to_string(c % 3 - 1) +
             " " + std::to_string(kGlyphW) + " " + std::to_string(c % 2) + "\n";
    return m;
}

cSeedWriter::cSeedWriter(std::string dir) : mDir(std::move(dir))
{
    std::error_code ec;
    fs::create_directories(mDir, ec);
}

// Empty contents are neither written nor counted, so a source that could not be read drops out
// here. Slashes become underscores because the name has to be one file in the folder.
void cSeedWriter::Add(const std::string& name, const std::string& bytes)
{
    if (bytes.empty())
        return;
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '_');
    std::ofstream(fs::path(mDir) / file, std::ios::binary) << bytes;
    ++mCount;
}

std::string cSeedWriter::Source(const std::string& relative)
{
    return readFile(fs::path(QUARTER_SOURCE_DIR) / relative);
}

// Without FUZZ_DATA_DIR the result is empty, which Add then ignores.
std::string cSeedWriter::Built(const std::string& relative)
{
    const char* dir = std::getenv("FUZZ_DATA_DIR");
    if (!dir || !*dir)
        return {};
    return readFile(fs::path(dir) / relative);
}

// The paths begin with folder, so they can be passed straight to Source. Sorting removes the
// unspecified order of the directory walk.
std::vector<std::string> cSeedWriter::SourceFiles(const std::string& folder, const std::string& suffix)
{
    std::vector<std::string> out;
    std::error_code ec;
    const fs::path top = fs::path(QUARTER_SOURCE_DIR) / folder;
    for (const auto& e : fs::recursive_directory_iterator(top, ec)) {
        const std::string name = e.path().filename().string();
        // The length test comes first because the subtraction after it would wrap for a name
        // shorter than the suffix.
        if (e.is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(folder + "/" + fs::relative(e.path(), top).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> cSeedWriter::BuiltFiles(const std::string& suffix, size_t maxBytes, size_t limit)
{
    std::vector<std::string> out;
    const char* dir = std::getenv("FUZZ_DATA_DIR");
    if (!dir || !*dir)
        return out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
            e.file_size() <= maxBytes)
            out.push_back(fs::relative(e.path(), dir).string());
    }
    std::sort(out.begin(), out.end());
    // Cutting after the sort keeps the same files from run to run.
    if (out.size() > limit)
        out.resize(limit);
    return out;
}

// The reverse of fuzzPick: index 2 becomes the byte 2, which picks 2 again as long as the target's
// count is above 2. An index above 255 would not fit the byte.
std::string fuzzPickSeed(size_t index, const std::string& text)
{
    return std::string(1, static_cast<char>(index)) + text;
}

// The reverse of fuzzSplit, provided no part before the last contains the separator.
std::string fuzzSplitSeed(const std::vector<std::string>& parts)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
        out += (i ? FUZZ_SPLIT : "") + parts[i];
    return out;
}

// The position in files becomes the pick byte, so the list has to be in the order of the table the
// target picks from. A file that cannot be read still yields a seed of that one byte.
void fuzzPickSeeds(cSeedWriter& seeds, const char* const* files, size_t count, const std::string& fixtures)
{
    for (size_t i = 0; i < count; ++i) {
        const std::string name = fs::path(files[i]).filename().string();
        seeds.Add(std::to_string(i) + "-" + name, fuzzPickSeed(i, cSeedWriter::Source(files[i])));
        if (!fixtures.empty())
            seeds.Add(std::to_string(i) + "-fixture-" + name,
                      fuzzPickSeed(i, cSeedWriter::Source(fixtures + "/" + name)));
    }
}
