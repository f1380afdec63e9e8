#pragma once
// Whole files as strings, byte for byte: what a test writes before and reads back after.

#include <fstream>
#include <sstream>
#include <string>

// The file's bytes; "" when it cannot be read.
inline std::string readAll(const std::string& path)
{
    // A bulk copy: a character-wise one is slow in sanitized builds, and the data check reads
    // every picture of the data set.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    return std::move(bytes).str();
}

// Replaces the file with the text.
inline void writeAll(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
