#pragma once
// Reading ';'-separated data tables: the first row gives the column titles, every later cell goes
// to a builder as (title, value) and every row end as a call.

#include <cstddef>

struct csv_parser;

// The receiver of a parsed file. Both strings live only for the call.
class cCSVBuilder {
public:
    virtual ~cCSVBuilder();
    virtual void OnRowEnd() = 0;
    virtual void OnField(const char* title, const char* value) = 0;
};

// One per parse, a local of the caller: Parse, then Free.
class cCSVParser {
public:
    static constexpr int TITLES_MAX = 120;
    // Buffer sizes, terminator included: longer titles and cells are cut and reported.
    static constexpr int TITLE_SIZE = 100;
    static constexpr int VALUE_SIZE = 256;

    cCSVParser() = default;
    cCSVParser(const cCSVParser&) = delete;
    cCSVParser& operator=(const cCSVParser&) = delete;
    ~cCSVParser();

    // Reads the whole file (packed 'z' files too) and drives the builder. A UTF-8 byte-order mark
    // is skipped; a last row without a final line break is still delivered.
    void Parse(const char* file, cCSVBuilder* builder);
    // Releases the tokeniser state; safe to call more than once.
    void Free();

private:
    static void FieldCallback(void* text, size_t size, void* self);
    static void RowCallback(int c, void* self);
    void OnCell(const char* text, size_t size);
    void OnTitle(const char* text, size_t size);
    void OnValue(const char* text, size_t size);
    void OnRowEnd();

    char mTitles[TITLES_MAX][TITLE_SIZE] = {};
    int mTitlesAmount = 0;
    bool mIsTitles = true;
    int mFieldNum = 0;
    csv_parser* mParser = nullptr;
    cCSVBuilder* mBuilder = nullptr;
    char mValue[VALUE_SIZE] = {};
};
