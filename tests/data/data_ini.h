#pragma once
// A reading of an INI file for the data check: every section with its key lines in file order, as
// the engine's reader would see them (first occurrence wins, ';' lines are comments by not matching),
// plus the facts about the text the engine's reader does not look at.

#include <string>
#include <vector>

struct sIniKey {
    std::string mKey;
    std::string mValue;
    int mLine = 0;
};

struct sIniSection {
    std::string mName;
    int mLine = 0;
    std::vector<sIniKey> mKeys;

    // First value of the key (ASCII case ignored), or null.
    const std::string* Get(const std::string& key) const;
};

struct sIniFile {
    std::vector<sIniSection> mSections;
    std::vector<sIniKey> mLoose;       // key lines before the first section
    std::vector<std::string> mSyntax;  // problems of form, "line N: ..."
    bool mWide = false;                // UTF-16LE with a byte-order mark
    bool mEndsWithLineEnd = true;

    // First section of that name (ASCII case ignored), or null.
    const sIniSection* Section(const std::string& name) const;
    // The section's value, else null.
    const std::string* Get(const std::string& section, const std::string& key) const;
    // Bytes iniGetSections needs for the section list: sum of (name + 1), plus 1.
    size_t SectionListBytes() const;
};

sIniFile iniScan(const std::string& text);

bool equalsNoCase(const std::string& a, const std::string& b);
