// Sounds: the sound script (every section audible, names within the fields, events naming real
// sounds), the sounds and music the code plays, the music script, and the audio files' format.

#include "data_check.h"
#include "data_media.h"
#include "data_tables.h"

#include "support/file_text.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
// The rules check the sound and music scripts from two sides: by the keys and names inside them,
// and by the names that the C++ code passes to its play functions. For the second,
// namesPassedByCode reads the code as text, callOpenings finds the calls and firstLiteralArgument
// takes the name out of each. This is a scan of characters and not a parse, so a name put together
// at run time is not seen. The last rule leaves the scripts aside and looks at the format of the
// audio files under data.
const char* const kScript = "data/snd/sounds.ini";
const char* const kMusic = "data/snd/music.ini";

// The section's value when not empty, else the value in [main] (the script's fallback).
const std::string* scriptValue(const sIniFile& ini, const sIniSection& s, const std::string& key) {
    const std::string* v = s.Get(key);
    if (v && !v->empty()) return v;
    v = ini.Get("main", key);
    // An empty value in [main] counts as absent too, so a caller gets either null or at least one
    // character.
    return v && !v->empty() ? v : nullptr;
}

void checkSound(cDataCheck& dc, const sIniFile& ini, const sIniSection& s, const std::string& file) {
    const std::string where = std::string(kScript) + " [" + s.mName + "]";
    if (file.size() > kSoundNameMax) dc.Problem(where, "file name longer than 63 characters");
    const std::string* mv = scriptValue(ini, s, "maxvolume");
    // atof gives 0 for text it cannot read, so a missing, unreadable, zero or negative volume all
    // end up here. 0.8 passes, while 80 is reported as above 1.
    if (!mv || std::atof(mv->c_str()) <= 0) dc.Problem(where, "no maxvolume (the sound would be silent)");
    else if (std::atof(mv->c_str()) > 1) dc.Problem(where, "maxvolume above 1");
    // Unlike maxvolume, pan may be absent from both the section and [main].
    const std::string* pan = scriptValue(ini, s, "pan");
    if (pan && std::atof(pan->c_str()) > 1) dc.Problem(where, "pan above 1");
}

void checkEvent(cDataCheck& dc, const sIniFile& ini, const sIniSection& s) {
    const std::string where = std::string(kScript) + " [" + s.mName + "]";
    int variants = 0;
    // The first gap ends the list: with name0, name1 and name3, two variants are counted and name3
    // is not looked at.
    for (int i = 0; i < 8; ++i) {
        const std::string* v = s.Get("name" + std::to_string(i));
        if (!v || v->empty()) break;
        ++variants;
        if (!ini.Section(*v)) dc.Problem(where, "event names a sound that is not in the script: " + *v);
    }
    if (variants == 0) dc.Problem(where, "neither a sound file (name) nor an event (name0..)");
}

// The position of the quote closing a literal opened at open (backslash escapes skipped), npos
// when it does not close.
size_t literalEnd(const std::string& code, size_t open) {
    // The closing quote has to be of the same kind as the opening one, so an apostrophe inside a
    // double-quoted string does not end it.
    const char quote = code[open];
    for (size_t i = open + 1; i < code.size(); ++i) {
        // Steps over the escaped character as well, so the inner quote of "a\"b" is passed by.
        if (code[i] == '\\') ++i;
        else if (code[i] == quote) return i;
    }
    return std::string::npos;
}

// The first string literal among a call's own arguments (not inside a nested call); empty when
// the call names none. open is the position of the call's '('.
std::string firstLiteralArgument(const std::string& code, size_t open) {
    // The call's own '(' brings depth to 1 and a nested call makes it 2. In f(g("a"), "b") the
    // first literal is met at depth 2 and passed over, so the result is b.
    int depth = 0;
    for (size_t i = open; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            if (--depth == 0) break;
        } else if (c == ';' || c == '{') {
            // Ends the search at a statement's end or at an opening brace, so that a literal in
            // the body of a lambda argument is not taken for the name.
            break;
        } else if (c == '"' || c == '\'') {
            const size_t end = literalEnd(code, i);
            if (end == std::string::npos) break;
            // The text is returned as written in the source, with escapes left undecoded.
            if (c == '"' && depth == 1) return code.substr(i + 1, end - i - 1);
            // Jumping to the closing quote keeps brackets and semicolons inside a literal from
            // changing depth or ending the search. This is why character constants are handled
            // here although they are never returned.
            i = end;
        }
    }
    return "";
}

// The cast is needed because isalnum is undefined for the negative values a signed char has above
// 0x7F.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Offsets of the '(' after each call of the function name (a whole word, blanks allowed before '(').
std::vector<size_t> callOpenings(const std::string& code, const std::string& name) {
    std::vector<size_t> at;
    for (size_t i = code.find(name); i != std::string::npos; i = code.find(name, i + 1)) {
        // Turns away a longer name that ends in this one. A longer name that starts with it, as
        // sndPlayEx does with sndPlay, fails below, where a '(' has to come next.
        if (i > 0 && isWordChar(code[i - 1])) continue;
        size_t j = i + name.size();
        while (j < code.size() && std::isspace(static_cast<unsigned char>(code[j]))) ++j;
        if (j < code.size() && code[j] == '(') at.push_back(j);
    }
    return at;
}

// Literal names the scanned code passes to the calls of the functions named.
std::vector<std::string> namesPassedByCode(const cDataCheck& dc, const std::vector<std::string>& calls) {
    std::vector<std::string> names;
    for (const std::string& file : dc.CodeFiles()) {
        const std::string code = readAll(file);
        for (const std::string& call : calls)
            for (size_t open : callOpenings(code, call)) {
                std::string name = firstLiteralArgument(code, open);
                // A declaration looks like a call to callOpenings, but without a literal among its
                // parameters it gives an empty string and drops out here. A name passed in several
                // places stays in the list as often.
                if (!name.empty()) names.push_back(name);
            }
    }
    return names;
}

bool isAudioFileName(const std::string& name) {
    return endsWith(lowerAscii(name), ".wav") || endsWith(lowerAscii(name), ".ogg");
}
}  // namespace

DATA_RULE("sounds: script") {
    const sIniFile* ini = dc.Ini(kScript);
    if (!ini) return;
    if (ini->SectionListBytes() > kSoundSectionsBytes) dc.Problem(kScript, "section list over 32768 bytes");
    for (const char* key : {"defaultSoundVolume", "defaultMusicVolume"})
        if (!ini->Get("main", key)) dc.Problem(kScript, std::string("no [main] ") + key);
    for (const sIniSection& s : ini->mSections) {
        // [main] holds the fallback values that scriptValue uses and is no sound itself.
        if (equalsNoCase(s.mName, "main")) continue;
        if (s.mName.size() > kSoundNameMax) dc.Problem(kScript, "sound name longer than 63 characters: " + s.mName);
        // A non-empty name makes the section a sound with a file; without one it has to be an
        // event with numbered variants.
        const std::string* file = s.Get("name");
        if (file && !file->empty()) checkSound(dc, *ini, s, *file);
        else checkEvent(dc, *ini, s);
    }
}

DATA_RULE("sounds: played by the code") {
    const sIniFile* ini = dc.Ini(kScript);
    if (!ini) return;
    static const std::vector<std::string> calls = {"sndPlay",     "sndPlayEx",         "sndGet",     "sndFind",
                                                   "playSoundAt", "PlayBuildingSound", "uiPlaySound"};
    std::vector<std::string> names = kPlayedSounds;
    for (const std::string& n : namesPassedByCode(dc, calls)) names.push_back(n);
    // A name ending in .wav or .ogg is taken as a file name and needs no section.
    for (const std::string& n : names)
        if (!ini->Section(n) && !isAudioFileName(n)) dc.Problem(kScript, "no section for the sound the code plays: " + n);
}

DATA_RULE("sounds: music script") {
    const sIniFile* ini = dc.Ini(kMusic);
    if (!ini) return;
    for (const std::string& track : kMusicTracks) {
        const std::string* file = ini->Get(track, "name");
        if (!file || file->empty()) dc.Problem(kMusic, "no track " + track);
    }
}

DATA_RULE("sounds: music played by the code") {
    const sIniFile* ini = dc.Ini(kMusic);
    if (!ini) return;
    for (const std::string& n : namesPassedByCode(dc, {"musPlay", "musGet"}))
        if (!ini->Section(n) && !isAudioFileName(n)) dc.Problem(kMusic, "no track for the music the code plays: " + n);
}

DATA_RULE("sounds: audio files") {
    for (const std::string& f : dc.Files("data")) {
        // For a path without a dot, rfind gives npos and npos + 1 wraps to 0, so ext becomes the
        // whole path and matches neither ending.
        std::string ext = lowerAscii(f.substr(f.rfind('.') + 1));
        if (ext != "wav" && ext != "ogg") continue;
        // wavInfo works on the file's bytes, while oggInfo is given a path and so needs the root
        // in front.
        sAudioInfo a = ext == "wav" ? wavInfo(dc.Read(f)) : oggInfo(dc.Root() + "/" + f);
        if (!a.mOk) {
            dc.Problem(f, a.mError);
            // The other fields of a file that could not be read say nothing, so its error is the
            // only line it gets.
            continue;
        }
        if (a.mRate != 44100) dc.Problem(f, "sample rate " + std::to_string(a.mRate) + " (must be 44100 Hz)");
        if (a.mChannels < 1 || a.mChannels > 2) dc.Problem(f, std::to_string(a.mChannels) + " channels");
        // Ogg files go through this test too, so oggInfo has to fill in format 1 and 8 or 16 bits
        // for a file that is to pass.
        if (a.mFormat != 1 || (a.mBits != 8 && a.mBits != 16)) dc.Problem(f, "not 8- or 16-bit PCM");
        if (a.mStreams != 1) dc.Problem(f, "more than one logical stream");
        if (a.mFrames <= 0) dc.Problem(f, "no samples");
    }
}
