// The CSV reader: any file gives titles, cells and row ends within their buffers, or nothing.

#include <cstring>
#include <string>

#include "framework/csvparser.h"
#include "../support/fuzz_support.h"
#include "targets.h"

namespace {

class cCountingBuilder : public cCSVBuilder {
public:
    void OnRowEnd() override { ++mRows; }
    void OnField(const char* title, const char* value) override
    {
        // Both strings are terminated within the parser's buffers.
        if (std::strlen(title) >= size_t(cCSVParser::TITLE_SIZE) || std::strlen(value) >= size_t(cCSVParser::VALUE_SIZE))
            __builtin_trap();
        ++mFields;
    }
    int mRows = 0;
    int mFields = 0;
};

} // namespace

int fuzzOne_csv(const uint8_t* data, size_t size)
{
    cFuzzRun run;
    fuzzWrite("data/fuzz.csv", data, size);
    cCountingBuilder builder;
    cCSVParser parser;
    parser.Parse("data/fuzz.csv", &builder);
    parser.Free();
    parser.Free();
    return 0;
}

void fuzzSeeds_csv(cSeedWriter& seeds)
{
    for (const char* folder : {"data", "tests/fixtures/csv"})
        for (const std::string& name : cSeedWriter::SourceFiles(folder, ".csv"))
            seeds.Add(name, cSeedWriter::Source(name));
}
