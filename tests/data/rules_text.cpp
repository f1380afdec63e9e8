// Translation: the file's form, and every key that an INI file, the code or a built key names.

#include "data_check.h"
#include "data_tables.h"

#include "support/file_text.h"

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace {
const char* const kTranslation = "data/translation.ini";

void requireKey(cDataCheck& dc, const std::string& key, const std::string& where) {
    if (!dc.HasTranslation(key)) dc.Problem(where, "translation key missing from data/translation.ini: " + key);
}
}  // namespace

DATA_RULE("text: translation file") {
    const sIniFile* t = dc.Ini(kTranslation);
    if (!t) return;
    // The key search stops at the first section header.
    if (!t->mSections.empty())
        dc.Problem(kTranslation, "line " + std::to_string(t->mSections[0].mLine) + ": section header (keys after it are never found)");
    std::set<std::string> seen;
    for (const sIniKey& k : t->mLoose) {
        if (k.mKey.empty() || k.mKey[0] != '#') dc.Problem(kTranslation, "line " + std::to_string(k.mLine) + ": key without '#': " + k.mKey);
        if (!seen.insert(lowerAscii(k.mKey)).second)
            dc.Problem(kTranslation, "line " + std::to_string(k.mLine) + ": key given twice (the first counts): " + k.mKey);
    }
}

DATA_RULE("text: keys used by INI files") {
    std::vector<std::string> files = dc.Files("data", ".ini");
    files.push_back("game.ini");
    for (const std::string& f : files) {
        const sIniFile* ini = dc.Ini(f);
        if (!ini || f == kTranslation) continue;
        for (const sIniSection& s : ini->mSections)
            for (const sIniKey& k : s.mKeys)
                if (!k.mValue.empty() && k.mValue[0] == '#') requireKey(dc, k.mValue, f + " line " + std::to_string(k.mLine));
    }
}

namespace {
// The "#KEY" string literals of the code: '#', a letter, then letters, digits and '_'.
std::vector<std::string> literalKeys(const std::string& code) {
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::vector<std::string> keys;
    for (size_t i = code.find("\"#"); i != std::string::npos; i = code.find("\"#", i + 1)) {
        if (i + 2 >= code.size() || !std::isalpha(static_cast<unsigned char>(code[i + 2]))) continue;
        size_t end = i + 3;
        while (end < code.size() && word(code[end])) ++end;
        if (end < code.size() && code[end] == '"') {
            keys.push_back(code.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return keys;
}
}  // namespace

DATA_RULE("text: keys built or named by the code") {
    for (const std::string& key : builtTranslationKeys()) requireKey(dc, key, "built key");
    // A literal "#KEY" in the code; keys made from formats ("%d") are in the built list.
    for (const std::string& file : dc.CodeFiles())
        for (const std::string& key : literalKeys(readAll(file))) requireKey(dc, key, file);
}
