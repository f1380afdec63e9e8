/*
 * Loads a whole table into memory, runs it through libcsv and turns the cell and row callbacks
 * into builder calls. The tokeniser carries this object as its user pointer, which the static
 * callbacks cast back. Cells of the first row fill mTitles; later cells find their title by
 * mFieldNum, their position in the row, which returns to 0 at each row end.
 */
#include "framework/csvparser.h"

#include <csv.h>

#include <cstring>

#include "engine/core/file.h"
#include "engine/core/report.h"

namespace {

const unsigned char CSV_DELIMITER = ';';
const unsigned char CSV_QUOTE_CHAR = '"';

// Copies at most bufferSize - 1 bytes and terminates; a longer text is cut.
void copyCell(char* buffer, size_t bufferSize, const char* text, size_t size)
{
    // A text of 256 bytes or more in a 256-byte buffer keeps 255. The cut counts bytes, so it can
    // split a UTF-8 character.
    size_t n = size < bufferSize ? size : bufferSize - 1;
    if (n > 0)
        memcpy(buffer, text, n);
    buffer[n] = '\0';
}

// Length of a UTF-8 byte-order mark at the start of the data, 0 without one.
int bomLength(const char* data, int size)
{
    static const unsigned char BOM[3] = {0xEF, 0xBB, 0xBF};
    return size >= 3 && memcmp(data, BOM, 3) == 0 ? 3 : 0;
}

} // namespace

cCSVBuilder::~cCSVBuilder()
{
}

cCSVParser::~cCSVParser()
{
    Free();
}

void cCSVParser::Free()
{
    if (!mParser)
        return;
    // csv_free releases only the tokeniser's inner buffer; the struct itself came from new and is
    // deleted separately.
    csv_free(mParser);
    delete mParser;
    mParser = nullptr;
}

void cCSVParser::Parse(const char* file, cCSVBuilder* builder)
{
    Free();
    mIsTitles = true;
    mTitlesAmount = 0;
    mFieldNum = 0;
    mBuilder = builder;

    if (!ASSERT(file != 0 && file[ 0 ] != 0))
        return;
    // Opened only to report a file that cannot be opened; fileLoad reads the content by name.
    FileHandle fileHandle = fileOpen(file, FILE_READ);
    if (!ASSERT(fileHandle))
        return;
    fileClose(fileHandle);

    char* data = nullptr;
    int size = fileLoad(file, &data);
    if (size <= 0 || !data) {
        memFree(data);
        return;
    }
    // Left in, the mark would become part of the first title, and a comparison with "ID" would
    // fail.
    int skip = bomLength(data, size);

    mParser = new csv_parser;
    int csvError = csv_init(mParser, 0);
    if (!ASSERT(!csvError)) {
        delete mParser;
        mParser = nullptr;
        memFree(data);
        return;
    }
    csv_set_delim(mParser, CSV_DELIMITER);
    csv_set_quote(mParser, CSV_QUOTE_CHAR);
    size_t length = size_t(size - skip);
    size_t parsed = csv_parse(mParser, data + skip, length, FieldCallback, RowCallback, this);
    // csv_parse returns fewer bytes than it was given when it stops on an error.
    ASSERT(parsed == length);
    // Delivers a last row that has no line break after it.
    csv_fini(mParser, FieldCallback, RowCallback, this);
    memFree(data);
}

void cCSVParser::FieldCallback(void* text, size_t size, void* self)
{
    static_cast<cCSVParser*>(self)->OnCell(static_cast<const char*>(text), size);
}

void cCSVParser::RowCallback(int, void* self)
{
    static_cast<cCSVParser*>(self)->OnRowEnd();
}

void cCSVParser::OnCell(const char* text, size_t size)
{
    ASSERT(mBuilder != 0);
    if (mIsTitles)
        OnTitle(text, size);
    else
        OnValue(text, size);
    // Dropped cells count too. The 120th cell, index 119, is still handled, but the check below
    // already reports it.
    ++mFieldNum;
    ASSERT(mFieldNum < TITLES_MAX);
}

void cCSVParser::OnTitle(const char* text, size_t size)
{
    if (mFieldNum >= TITLES_MAX)
        return; // already reported when the row reached the last slot
    ASSERT(size != 0);
    ASSERT(size < TITLE_SIZE);
    copyCell(mTitles[mFieldNum], TITLE_SIZE, text, size);
}

void cCSVParser::OnValue(const char* text, size_t size)
{
    if (mFieldNum >= TITLES_MAX)
        return;
    // A cell beyond the titles row has no title: dropped.
    if (!ASSERT(mFieldNum < mTitlesAmount))
        return;
    ASSERT(size < VALUE_SIZE);
    copyCell(mValue, VALUE_SIZE, text, size);
    if (mBuilder)
        mBuilder->OnField(mTitles[mFieldNum], mValue);
}

void cCSVParser::OnRowEnd()
{
    // The end of the titles row is not passed on, so the builder sees data rows only.
    if (mIsTitles) {
        mIsTitles = false;
        // Keeps later indexes inside mTitles: a row of 125 titles gives 120.
        mTitlesAmount = mFieldNum < TITLES_MAX ? mFieldNum : TITLES_MAX;
    } else if (ASSERT(mBuilder != 0)) {
        mBuilder->OnRowEnd();
    }
    mFieldNum = 0;
}
