// The INI reader and writer: the bytes as an 8-bit file and, widened, as a UTF-16 file; then the
// section lists, every kind of get for the keys the text names, writes, a deletion and a batch.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

// The names before '=' on the first lines of the text, as the gets would be asked for them.
std::vector<std::string> keysOf(const std::string& text)
{
    std::vector<std::string> keys;
    size_t at = 0;
    while (at < text.size() && keys.size() < 4) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        const size_t eq = line.find('=');
        if (eq != std::string::npos && eq > 0 && line[0] != '[')
            keys.push_back(line.substr(0, std::min<size_t>(eq, 64)));
        at = end + 1;
    }
    keys.push_back("name");
    return keys;
}

void readAll(cIniCache& cache, const char* file, const std::vector<std::string>& sections,
             const std::vector<std::string>& keys)
{
    char small[48];
    cache.GetSections(file, small, sizeof small);
    std::vector<char> big(4096);
    cache.GetSections(file, big.data(), big.size());
    const size_t n = std::min<size_t>(sections.size(), 3);
    for (size_t s = 0; s <= n; ++s) {
        const char* section = s < n ? sections[s].c_str() : "missing";
        for (const std::string& key : keys) {
            cache.GetString(file, section, key.c_str());
            cache.GetInt(file, section, key.c_str());
            cache.GetFloat(file, section, key.c_str());
            cache.GetText(file, section, key.c_str());
        }
    }
    for (const std::string& key : keys)
        cache.GetWString(file, key.c_str());
}

void exercise(const char* file, const std::string& text)
{
    cIniCache cache;
    std::vector<std::string> sections = cache.SectionNames(file);
    const std::vector<std::string> keys = keysOf(text);
    readAll(cache, file, sections, keys);
    const char* first = sections.empty() ? "fuzz" : sections[0].c_str();
    cache.WriteString(file, first, keys[0].c_str(), "written value");
    cache.WriteInt(file, first, "count", -12345);
    cache.WriteFloat(file, "added", "scale", 0.5f);
    cache.BeginBatch();
    for (size_t s = 1; s < std::min<size_t>(sections.size(), 4); ++s)
        cache.WriteString(file, sections[s].c_str(), keys.back().c_str(), "");
    if (sections.size() > 1)
        cache.DeleteSection(file, sections[1].c_str());
    cache.EndBatch();
    cache.WriteFile(file);
    // The writer puts a plain key where the reader finds it, whatever else the file holds (UTF-16
    // files are read only: their writes are refused with a report).
    cache.WriteString(file, "fuzzsection", "fuzzkey", "fuzzvalue");
    const sIniSlot* slot = cache.Find(file);
    if (slot && !slot->mWide && std::string(cache.GetString(file, "fuzzsection", "fuzzkey")) != "fuzzvalue")
        __builtin_trap();
    // What was written reads back through the same paths.
    sections = cache.SectionNames(file);
    readAll(cache, file, sections, keys);
    cache.FreeAll();
}

} // namespace

int fuzzOne_ini(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    if (size > 16384)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzWrite("fuzz8.ini", text);
    exercise("fuzz8.ini", text);
    std::string wide = "\xFF\xFE";
    for (unsigned char c : text) {
        wide += static_cast<char>(c);
        wide += '\0';
    }
    fuzzWrite("fuzz16.ini", wide);
    exercise("fuzz16.ini", text);
    return 0;
}

void fuzzSeeds_ini(cSeedWriter& seeds)
{
    for (const char* folder : {"data", "tests/fixtures"})
        for (const std::string& name : cSeedWriter::SourceFiles(folder, ".ini"))
            seeds.Add(name, cSeedWriter::Source(name));
}
