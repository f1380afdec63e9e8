/*
 * Splits INI text into lines and sorts each into sections, keys and problems of form, which are
 * noted without stopping the scan. The last section added is the open one, so lines must be
 * scanned in file order. Lookups return pointers into the scanned file, which stay valid only
 * while that object lives and its lists are unchanged.
 */
#include "data_ini.h"

#include <cctype>

namespace {
std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.pop_back();
    return s;
}

// UTF-16LE text narrowed to its low bytes, as the engine matches wide files.
std::string narrow(const std::string& text) {
    std::string out;
    // Starts behind the two-byte mark; a single byte left over at the end is dropped.
    for (size_t i = 2; i + 1 < text.size(); i += 2) out += text[i];
    return out;
}

void scanLine(sIniFile& f, const std::string& raw, int lineNo) {
    size_t p = raw.find_first_not_of(" \t");
    if (p == std::string::npos) return;
    std::string line = trimRight(raw.substr(p));
    const std::string where = "line " + std::to_string(lineNo) + ": ";
    if (line[0] == '[') {
        size_t close = line.find(']');
        std::string name = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        if (close == std::string::npos) f.mSyntax.push_back(where + "section header without ']'");
        else if (name.empty() || name.front() == ' ' || name.back() == ' ' || name.front() == '\t' ||
                 name.back() == '\t')
            f.mSyntax.push_back(where + "blank inside the section brackets: " + line);
        // A header is stored even when its form was reported, and a repeated name gets an entry of
        // its own, so the keys below it do not slip into the section before.
        f.mSections.push_back({name, lineNo, {}});
        return;
    }
    if (line[0] == ';') return;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    std::string key = trimRight(line.substr(0, eq));
    // Skips a whole run of equals signs and blanks, so "a == b" gives the value "b".
    size_t v = line.find_first_not_of("= \t", eq);
    std::string value = v == std::string::npos ? "" : line.substr(v);
    if (!value.empty() && value[0] == '"') f.mSyntax.push_back(where + "quoted value (the reader keeps the closing quote)");
    sIniKey k{key, value, lineNo};
    if (f.mSections.empty()) f.mLoose.push_back(k);
    else f.mSections.back().mKeys.push_back(k);
}
}  // namespace

bool equalsNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const std::string* sIniSection::Get(const std::string& key) const {
    for (const sIniKey& k : mKeys)
        if (equalsNoCase(k.mKey, key)) return &k.mValue;
    return nullptr;
}

const sIniSection* sIniFile::Section(const std::string& name) const {
    for (const sIniSection& s : mSections)
        if (equalsNoCase(s.mName, name)) return &s;
    return nullptr;
}

const std::string* sIniFile::Get(const std::string& section, const std::string& key) const {
    const sIniSection* s = Section(section);
    return s ? s->Get(key) : nullptr;
}

size_t sIniFile::SectionListBytes() const {
    // Sections "ab" and "c" give 1 + 3 + 2 = 6.
    size_t n = 1;
    for (const sIniSection& s : mSections) n += s.mName.size() + 1;
    return n;
}

sIniFile iniScan(const std::string& raw) {
    sIniFile f;
    // Plain char may be signed, and 0xFF would then compare as -1, hence the casts.
    f.mWide = raw.size() >= 2 && static_cast<unsigned char>(raw[0]) == 0xFF && static_cast<unsigned char>(raw[1]) == 0xFE;
    const std::string text = f.mWide ? narrow(raw) : raw;
    f.mEndsWithLineEnd = text.empty() || text.back() == '\n' || text.back() == '\r';
    int lineNo = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ++lineNo;
        std::string line = text.substr(start, end - start);
        // The byte-order mark makes the first line of a wide file unreadable for the engine.
        if (!(f.mWide && lineNo == 1)) scanLine(f, line, lineNo);
        start = end + 1;
    }
    return f;
}
