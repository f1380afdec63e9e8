// The UTF-16 formatter of translated texts.

#include "level/flyingformat.h"

namespace {

// Appends while there is room; the last unit of the buffer is kept for the terminator.
struct sOut {
    char16_t* mText;
    int mSize;
    int mLength = 0;

    void Put(char16_t c)
    {
        if (mLength < mSize - 1)
            mText[mLength++] = c;
    }
    void Put(const char16_t* text)
    {
        for (; *text; ++text)
            Put(*text);
    }
    void PutNumber(int value)
    {
        // Through an unsigned magnitude, so the lowest int has its digits too.
        unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
        char16_t digits[12];
        int n = 0;
        do {
            digits[n++] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            Put(u'-');
        while (n)
            Put(digits[--n]);
    }
};

} // namespace

int formatUtf16(char16_t* out, int size, const char16_t* format, const sFormatArg* args, int count)
{
    if (!out || size <= 0)
        return 0;
    sOut o{out, size};
    int next = 0;
    for (const char16_t* p = format ? format : u""; *p; ++p) {
        if (p[0] != u'%') {
            o.Put(*p);
            continue;
        }
        if (p[1] == u'%') {
            o.Put(u'%');
            ++p;
            continue;
        }
        const bool specifier = p[1] == u'd' || p[1] == u's';
        if (!specifier || !args || next >= count) {
            o.Put(u'%'); // copied as it stands; the unit after it follows as plain text
            continue;
        }
        const sFormatArg& a = args[next++];
        if (a.mText)
            o.Put(a.mText);
        else
            o.PutNumber(a.mValue);
        ++p;
    }
    out[o.mLength] = 0;
    return o.mLength;
}
