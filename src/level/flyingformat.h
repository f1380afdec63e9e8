#pragma once
// A small printf over UTF-16 for texts that come from the translation file. Only %d and %s take
// an argument, each the next one in order, printed in the argument's own form (so a "%s" given a
// number prints the number); %% gives '%'. Any other '%' sequence, and a specifier past the last
// argument, is copied as it stands: the file can never make the formatter read what was not passed.

struct sFormatArg {
    const char16_t* mText = nullptr; // a text argument when set, else the number
    int mValue = 0;
};

inline sFormatArg formatText(const char16_t* text) { return {text ? text : u"", 0}; }
inline sFormatArg formatNumber(int value) { return {nullptr, value}; }

// Writes at most size - 1 units and the terminator (nothing for size 0); returns the units written.
int formatUtf16(char16_t* out, int size, const char16_t* format, const sFormatArg* args, int count);
