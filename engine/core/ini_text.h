#pragma once
// Scanning of raw INI text, 8-bit or UTF-16LE, by character position. Lines start after the line
// end and any blanks; names match ignoring 'A'..'Z' case, wide units by their low byte.

#include <cstring>

class cIniText {
public:
    cIniText(const char* text, int size, bool wide)
        : mText(reinterpret_cast<const unsigned char*>(text)), mWide(wide),
          mLen(text ? (wide ? size / 2 : size) : 0)
    {
    }

    int Len() const { return mLen; }
    unsigned At(int i) const
    {
        if (!mWide)
            return mText[i];
        return mText[2 * i] | (static_cast<unsigned>(mText[2 * i + 1]) << 8);
    }

    static bool IsBlank(unsigned c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    int SkipBlanks(int pos) const
    {
        while (pos < mLen && IsBlank(At(pos)))
            ++pos;
        return pos;
    }
    int LineEnd(int pos) const
    {
        while (pos < mLen && At(pos) != '\r' && At(pos) != '\n')
            ++pos;
        return pos;
    }
    int NextLine(int pos) const { return SkipBlanks(LineEnd(pos)); }

    // Number of leading characters of name found at pos.
    int Match(int pos, const char* name) const
    {
        int n = 0;
        for (; name[n] && pos + n < mLen; ++n)
            if (Fold(At(pos + n) & 0xFF) != Fold(static_cast<unsigned char>(name[n])))
                break;
        return n;
    }

    // The one header rule of reader and writer: a line that begins with '[' and holds a ']'; the
    // name lies between them and the rest of the line is ignored. A '[' line without ']' is no
    // header. Returns the position of that ']', or -1.
    int HeaderClose(int pos) const
    {
        if (pos >= mLen || At(pos) != '[')
            return -1;
        for (int q = pos + 1; q < mLen && At(q) != '\r' && At(q) != '\n'; ++q)
            if (At(q) == ']')
                return q;
        return -1;
    }
    bool IsHeader(int pos) const { return HeaderClose(pos) >= 0; }

    struct sSection {
        int mHeader = -1; // the '[' of the header
        int mBody = -1;   // the start of the line after the header
    };
    sSection FindSection(const char* name) const
    {
        const int n = static_cast<int>(std::strlen(name));
        for (int pos = SkipBlanks(0); pos < mLen; pos = NextLine(pos)) {
            if (HeaderClose(pos) == pos + 1 + n && Match(pos + 1, name) == n)
                return {pos, NextLine(pos)};
        }
        return {};
    }

    // Start of the value of key (after '=' and the blanks and 0s that follow it), or -1. The
    // search starts at a line start and ends at the next section header.
    int FindKey(int start, const char* key) const
    {
        const int n = static_cast<int>(std::strlen(key));
        for (int pos = SkipBlanks(start); pos < mLen; pos = NextLine(pos)) {
            if (IsHeader(pos))
                return -1;
            if (Match(pos, key) != n)
                continue;
            int q = pos + n;
            while (q < mLen && (At(q) == ' ' || At(q) == '\t'))
                ++q;
            if (q >= mLen || At(q) != '=')
                continue;
            while (q < mLen && (At(q) == '=' || At(q) == ' ' || At(q) == '\t' || At(q) == 0))
                ++q;
            return q;
        }
        return -1;
    }

    // The first line the writer would not have written: a '[' line that is no header, a header
    // with more than blanks after its ']', or a line that is neither a header nor holds '='.
    // -1 when every line is one of the writer's.
    int FirstStrangeLine() const
    {
        for (int pos = SkipBlanks(0); pos < mLen; pos = NextLine(pos)) {
            const int end = LineEnd(pos);
            const int close = HeaderClose(pos);
            if (At(pos) == '[') {
                if (close < 0)
                    return pos;
                for (int q = close + 1; q < end; ++q)
                    if (At(q) != ' ' && At(q) != '\t')
                        return pos;
                continue;
            }
            bool hasEquals = false;
            for (int q = pos; q < end && !hasEquals; ++q)
                hasEquals = At(q) == '=';
            if (!hasEquals)
                return pos;
        }
        return -1;
    }

    // The value's first character: a leading double quote is skipped.
    int ValueStart(int value) const { return value < mLen && At(value) == '"' ? value + 1 : value; }

private:
    static unsigned Fold(unsigned c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

    const unsigned char* mText;
    bool mWide;
    int mLen;
};
