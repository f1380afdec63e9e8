// The flying messages' texts: every key the catalogue names exists, and every second text holds
// only the specifiers its kind fills, in the order it passes its arguments.

#include "data_check.h"

#include "level/flyingmessages.h"

#include <string>

namespace {
const char* const kTranslation = "data/translation.ini";

// The arguments a kind passes to its second text: 's' a name, 'd' a number.
std::string passedBy(int kind) {
    // The letters stand in the order of the arguments. A kind that falls to the default passes
    // nothing, so any %d or %s in its text is a problem. FLYING_KIND_TEXT does not get this far,
    // as checkSecondText returns before asking.
    switch (kind) {
        case FLYING_KIND_NAME_VALUE:
        case FLYING_KIND_NAME_VALUE2: return "sd";
        case FLYING_KIND_VALUE: return "d";
        default: return "";
    }
}

// Translation keys stand before any section, so the search runs over the loose keys. Case is
// ignored and the first of two equal keys wins.
const sIniKey* findKey(const sIniFile& t, const std::string& key) {
    for (const sIniKey& k : t.mLoose)
        if (equalsNoCase(k.mKey, key)) return &k;
    return nullptr;
}

void checkSecondText(cDataCheck& dc, const sIniKey& k, int kind) {
    const std::string where = "line " + std::to_string(k.mLine) + ": " + k.mKey;
    if (kind == FLYING_KIND_TEXT) {
        if (k.mValue.find('%') != std::string::npos) dc.Problem(kTranslation, where + ": shown as it stands, so its '%' shows too");
        return;
    }
    // Collects the specifiers in order of appearance: "%s: 50%% +%d" gives "sd".
    std::string used;
    for (size_t i = 0; i < k.mValue.size(); ++i) {
        if (k.mValue[i] != '%') continue;
        // A '%' at the very end has no character after it; the '\0' then makes the message show a
        // bare '%'.
        const char c = i + 1 < k.mValue.size() ? k.mValue[i + 1] : '\0';
        if (c == 'd' || c == 's') used += c;
        else if (c != '%') dc.Problem(kTranslation, where + ": '%" + std::string(c ? 1 : 0, c) + "' is not %d, %s or %%");
        // Steps over the character after '%', so that in "%%d" the second '%' does not start a
        // specifier.
        ++i;
    }
    const std::string passed = passedBy(kind);
    // A text may use fewer arguments than it is passed, but only from the front: with "sd" passed,
    // "s" is accepted while "d" and "ds" are not.
    if (passed.compare(0, used.size(), used) != 0 || used.size() > passed.size())
        dc.Problem(kTranslation, where + ": formats \"" + used + "\" where the message passes \"" + passed + "\"");
}
}  // namespace

DATA_RULE("text: flying messages and their formats") {
    const sIniFile* t = dc.Ini(kTranslation);
    if (!t) return;
    for (int i = 0; i < FLYING_MESSAGES_MAX; ++i) {
        const sFlyingEntry& e = kFlyingMessages[i];
        for (const char* key : {e.mFirst, e.mSecond})
            if (key && !findKey(*t, key)) dc.Problem("flying message " + std::to_string(i), "translation key missing from data/translation.ini: " + std::string(key));
        // A missing second key was reported just above, so here it is simply skipped.
        if (const sIniKey* second = e.mSecond ? findKey(*t, e.mSecond) : nullptr) checkSecondText(dc, *second, e.mKind);
    }
    for (int resource = 0; resource < 2; ++resource)
        if (!findKey(*t, flyingResourceKey(resource))) dc.Problem("flying messages", "translation key missing from data/translation.ini: " + std::string(flyingResourceKey(resource)));
}
