/*
 * Keeps a process-wide list of named rules and runs them over one data root, collecting what they
 * complain about as text. Rules register themselves before main; Run then hands each of them the
 * checker, and they call back into it to look up files and to add problems. Folder listings,
 * scanned INI files and translation keys are cached in the checker, so it goes on seeing them as
 * they were at first use, and a changed root needs a new checker. Read and Files go to the disk on
 * each call.
 */
#include "data_check.h"

#include "support/file_text.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// A static inside a function is built on first use, so rules in other source files can register
// during start-up in whatever order those files are initialised.
std::vector<std::pair<std::string, tDataRule>>& rules() {
    static std::vector<std::pair<std::string, tDataRule>> r;
    return r;
}
}  // namespace

// The result exists so that DATA_RULE can initialise a static with it, which is what makes the
// call happen.
bool dataRegisterRule(const char* name, tDataRule rule) {
    rules().emplace_back(name, rule);
    return true;
}

std::string lowerAscii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Starts with one cell, so "a;b;" gives "a", "b" and "", and an empty line gives one empty cell.
// Quotes have no special meaning.
std::vector<std::string> tableCells(const std::string& line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == ';')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The size test comes first because the subtraction would wrap for a tail longer than the
    // string.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

cDataCheck::cDataCheck(std::string root, std::string sourceDir)
    : mRoot(std::move(root)), mSourceDir(std::move(sourceDir)) {}

const std::vector<std::string>& cDataCheck::Run() {
    // Sorts a copy, which makes the order of problems independent of registration order.
    auto all = rules();
    std::sort(all.begin(), all.end());
    for (auto& [name, rule] : all) rule(*this);
    return mProblems;
}

void cDataCheck::Problem(const std::string& file, const std::string& text) { mProblems.push_back(file + ": " + text); }

// Compares each path component with the names really listed in its folder, because a file system
// that ignores case would accept a wrong spelling. For "data/gfx/a.tga" it looks for "data" in the
// root, "gfx" in "data" and "a.tga" in "data/gfx". Listings never hold "..", so a path that uses
// it is refused.
bool cDataCheck::ExistsExact(const std::string& rel) {
    if (rel.empty()) return false;
    std::string dir;  // relative, "" for the root
    size_t start = 0;
    while (true) {
        size_t slash = rel.find('/', start);
        std::string part = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto it = mDirs.find(dir);
        if (it == mDirs.end()) {
            std::vector<std::string> names;
            std::error_code ec;
            // With the error code, a folder that cannot be opened gives an empty listing instead
            // of an exception, and that empty listing is cached too.
            for (const auto& e : fs::directory_iterator(mRoot + "/" + dir, ec)) names.push_back(e.path().filename().string());
            it = mDirs.emplace(dir, std::move(names)).first;
        }
        if (std::find(it->second.begin(), it->second.end(), part) == it->second.end()) return false;
        // The last component must be a file; a folder of that name does not count.
        if (slash == std::string::npos) return fs::is_regular_file(mRoot + "/" + rel);
        dir = dir.empty() ? part : dir + "/" + part;
        start = slash + 1;
    }
}

std::string cDataCheck::Read(const std::string& rel) const { return readAll(mRoot + "/" + rel); }

// A missing file is cached as null, so it is looked for once. The scans are held by pointer and
// stay in place as the map grows.
const sIniFile* cDataCheck::Ini(const std::string& rel) {
    auto it = mInis.find(rel);
    if (it == mInis.end()) {
        std::unique_ptr<sIniFile> f;
        if (fs::is_regular_file(mRoot + "/" + rel)) f = std::make_unique<sIniFile>(iniScan(Read(rel)));
        it = mInis.emplace(rel, std::move(f)).first;
    }
    return it->second.get();
}

// Only the path is lower-cased for the comparison, so ext must be given in lower case. A missing
// folder gives an empty list, and the returned names keep their real spelling.
std::vector<std::string> cDataCheck::Files(const std::string& dirRel, const std::string& ext) const {
    std::vector<std::string> out;
    std::error_code ec;
    fs::path base(mRoot);
    for (auto it = fs::recursive_directory_iterator(base / dirRel, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), base).generic_string();
        if (ext.empty() || endsWith(lowerAscii(rel), ext)) out.push_back(rel);
    }
    // Directory iteration has no fixed order; sorting keeps results the same between runs.
    std::sort(out.begin(), out.end());
    return out;
}

const std::vector<std::string>& cDataCheck::TranslationKeys() {
    if (!mKeysRead) {
        // Set before reading, so a missing translation file leaves the list empty and is not asked
        // for again.
        mKeysRead = true;
        if (const sIniFile* t = Ini("data/translation.ini"))
            for (const sIniKey& k : t->mLoose) mKeys.push_back(k.mKey);
    }
    return mKeys;
}

bool cDataCheck::HasTranslation(const std::string& key) {
    // The engine matches keys ignoring ASCII case; our data spells them as the code does.
    const auto& keys = TranslationKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Unlike Files, this returns paths that begin with the source folder, and the extensions must
// match in case.
std::vector<std::string> cDataCheck::CodeFiles() const {
    std::vector<std::string> out;
    if (mSourceDir.empty()) return out;
    for (const char* dir : {"src", "engine"}) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(fs::path(mSourceDir) / dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::string p = it->path().string();
            if (it->is_regular_file() && (endsWith(p, ".cpp") || endsWith(p, ".h"))) out.push_back(p);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}
