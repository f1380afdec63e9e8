#pragma once
// The data check: rules over a data set (a root folder holding game.ini and data/) that find what
// the loaders do not report: missing files or wrong letter case, missing translation keys, names
// and lists over the engine's limits, silent sounds, wrong sample rates, near-black opaque art,
// paths that leave the data root.
//
// Each rule is one block in any tests/data/rules_*.cpp, run in name order:
//
//   DATA_RULE("menus: every button has a sprite") {
//       for (const std::string& f : dc.Files("data/menu", ".ini")) ...
//           dc.Problem(f, "button without a sprite");
//   }
//
// Tables of what must exist (files, sounds the code plays, built translation keys) live in
// data_tables.h, so a later part of the game adds its entries there in a line each.

#include "data_ini.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class cDataCheck {
public:
    // root: the data root; sourceDir: the source tree whose code is scanned for translation keys
    // and sound names (empty: no code scan).
    cDataCheck(std::string root, std::string sourceDir);

    // Runs every registered rule; returns the problems found.
    const std::vector<std::string>& Run();
    const std::vector<std::string>& Problems() const { return mProblems; }

    void Problem(const std::string& file, const std::string& text);

    const std::string& Root() const { return mRoot; }
    const std::string& SourceDir() const { return mSourceDir; }
    // The file exists under the root with exactly this letter case in every path component.
    bool ExistsExact(const std::string& rel);
    // Whole file, empty when missing.
    std::string Read(const std::string& rel) const;
    // The scanned INI file (cached), null when the file is missing.
    const sIniFile* Ini(const std::string& rel);
    // Every file under the folder (recursive, relative to the root) with the extension (lower case
    // compared; empty: all), sorted.
    std::vector<std::string> Files(const std::string& dirRel, const std::string& ext = "") const;
    // Every "#KEY" of data/translation.ini.
    const std::vector<std::string>& TranslationKeys();
    bool HasTranslation(const std::string& key);
    // Source files of the scanned code (src/ and engine/), for rules that read the code.
    std::vector<std::string> CodeFiles() const;

private:
    std::string mRoot;
    std::string mSourceDir;
    std::vector<std::string> mProblems;
    std::map<std::string, std::unique_ptr<sIniFile>> mInis;
    std::map<std::string, std::vector<std::string>> mDirs;
    std::vector<std::string> mKeys;
    bool mKeysRead = false;
};

using tDataRule = void (*)(cDataCheck& dc);
bool dataRegisterRule(const char* name, tDataRule rule);

#define DATA_CAT2(a, b) a##b
#define DATA_CAT(a, b) DATA_CAT2(a, b)
#define DATA_RULE(name)                                                                             \
    static void DATA_CAT(dataRule_, __LINE__)(cDataCheck & dc);                                     \
    [[maybe_unused]] static const bool DATA_CAT(dataReg_, __LINE__) =                               \
        dataRegisterRule(name, &DATA_CAT(dataRule_, __LINE__));                                     \
    static void DATA_CAT(dataRule_, __LINE__)([[maybe_unused]] cDataCheck & dc)

// Lower-case copy (ASCII).
std::string lowerAscii(std::string s);
bool endsWith(const std::string& s, const std::string& tail);
bool startsWith(const std::string& s, const std::string& head);
// The ';'-separated cells of a table line; empty cells at the end stay.
std::vector<std::string> tableCells(const std::string& line);
