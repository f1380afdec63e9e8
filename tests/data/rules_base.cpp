// Rules every file of the data set meets: it exists, it is a well-formed INI file, and its file
// references stay inside the data root and match the files' letter case.

#include "data_check.h"
#include "data_tables.h"

#include <algorithm>
#include <cstdlib>

namespace {
// A value is taken for a file reference by its ending alone, so a path with an ending that is not
// in this list is never checked. Entries must be in lower case, because looksLikeFile lowers the
// value before it compares.
const char* const kFileExtensions[] = {".tga", ".jpg", ".wav", ".ogg", ".ini", ".csv", ".fh", ".txt",
                                       ".tgaz", ".jpgz", ".iniz", ".csvz"};

// Letter case is ignored here on purpose: "Data/Logo.TGA" still counts as a reference, and
// checkReference then reports it if its case differs from the file's.
bool looksLikeFile(const std::string& value) {
    std::string v = lowerAscii(value);
    return std::any_of(std::begin(kFileExtensions), std::end(kFileExtensions),
                       [&](const char* e) { return endsWith(v, e); });
}

// game.ini lies outside the data folder, so the listing of "data" cannot return it and it is added
// by hand.
std::vector<std::string> iniFiles(cDataCheck& dc) {
    std::vector<std::string> files = dc.Files("data", ".ini");
    files.insert(files.begin(), "game.ini");
    return files;
}

// An absolute path such as "C:/x.tga" or one with ".." ends the check at once, so ExistsExact is
// asked only about paths relative to the root. A backslash does not end it, so one value can give
// several problems.
void checkReference(cDataCheck& dc, const std::string& file, const sIniKey& k) {
    const std::string& v = k.mValue;
    const std::string where = file + " line " + std::to_string(k.mLine);
    if (v.find('\\') != std::string::npos) dc.Problem(where, "'\\' in a path: " + v);
    if (startsWith(v, "/") || (v.size() > 1 && v[1] == ':')) return dc.Problem(where, "absolute path: " + v);
    if (v.find("..") != std::string::npos) return dc.Problem(where, "'..' in a path: " + v);
    if (!dc.ExistsExact(v)) dc.Problem(where, "missing file (or wrong letter case): " + v);
    if (v.size() > kSpriteNameMax) dc.Problem(where, "path longer than 127 characters: " + v);
}
}  // namespace

DATA_RULE("base: required files") {
    for (const std::string& f : kRequiredFiles)
        if (!dc.ExistsExact(f)) dc.Problem(f, "missing file (or wrong letter case)");
}

// data/translation.ini is let off two checks: it may be UTF-16, and its keys stand before any
// section. In other files only the first such key is reported, so a file with no section header
// gives one problem instead of one per key.
DATA_RULE("base: ini form") {
    for (const std::string& f : iniFiles(dc)) {
        const sIniFile* ini = dc.Ini(f);
        if (!ini) continue;
        for (const std::string& s : ini->mSyntax) dc.Problem(f, s);
        if (!ini->mEndsWithLineEnd) dc.Problem(f, "last line has no line end");
        if (ini->mWide && f != "data/translation.ini") dc.Problem(f, "UTF-16 text (the engine writes 8-bit only)");
        if (f != "data/translation.ini" && !ini->mLoose.empty())
            dc.Problem(f, "line " + std::to_string(ini->mLoose[0].mLine) + ": key before any section");
        for (const sIniSection& s : ini->mSections)
            for (const sIniKey& k : s.mKeys)
                if (k.mValue.size() > kValueMax) dc.Problem(f, "line " + std::to_string(k.mLine) + ": value too long");
    }
}

// Only keys inside sections are looked at, which is why the translation file, with its loose keys
// of display text, is passed over.
DATA_RULE("base: file references") {
    for (const std::string& f : iniFiles(dc)) {
        const sIniFile* ini = dc.Ini(f);
        if (!ini || f == "data/translation.ini") continue;
        for (const sIniSection& s : ini->mSections)
            for (const sIniKey& k : s.mKeys)
                if (looksLikeFile(k.mValue)) checkReference(dc, f, k);
    }
}

DATA_RULE("base: game.ini") {
    const sIniFile* g = dc.Ini("game.ini");
    if (!g) return;
    // This asks only that the key is there; an empty value passes. The window name gets its own
    // check for emptiness below.
    for (const auto& [section, key] : kGameIniKeys)
        if (!g->Get(section, key)) dc.Problem("game.ini", "no [" + section + "] " + key);
    const std::string* name = g->Get("main", "name");
    if (name && name->empty()) dc.Problem("game.ini", "empty [main] name (no window would open)");
}

// Each of the three files is checked only if it can be loaded; one that cannot be gives no problem
// from this rule.
DATA_RULE("base: version and developer flags") {
    if (const sIniFile* v = dc.Ini("data/version.ini"))
        for (const char* key : {"version", "build"})
            if (!v->Get("version", key) || v->Get("version", key)->empty())
                dc.Problem("data/version.ini", std::string("no [version] ") + key);
    if (const sIniFile* d = dc.Ini("data/debug.ini"))
        for (const std::string& flag : kDebugFlags) {
            const std::string* v = d->Get("main", flag);
            if (!v) dc.Problem("data/debug.ini", "no [main] " + flag);
            else if (std::atoi(v->c_str()) != 0) dc.Problem("data/debug.ini", "developer flag on in the shipped set: " + flag);
        }
    if (const sIniFile* s = dc.Ini("data/sounds/sounds.ini")) {
        const std::string* pf = s->Get("main", "pan_factor");
        // atof gives 0 for text that is not a number, so a missing key, a plain 0 and an
        // unreadable value all end in the same problem.
        if (!pf || std::atof(pf->c_str()) == 0) dc.Problem("data/sounds/sounds.ini", "[main] pan_factor missing or 0");
    }
}
