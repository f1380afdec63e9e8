#pragma once
// Planting faults in copies of data: one text swapped in a file, and fresh copies of the build
// tree's data set to plant them in.

#include "support/file_text.h"
#include "support/report_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Replaces the first `from` in the file with `to`; fails the test when the file has no `from`.
inline void replaceInFile(const std::string& path, const std::string& from, const std::string& to)
{
    std::string text = readAll(path);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << path;
    writeAll(path, text.replace(at, from.size(), to));
}

// A fresh folder with a copy of the build tree's whole set: game.ini and data/.
inline std::string copyShippedSet(const std::string& tag)
{
    namespace fs = std::filesystem;
    const std::string dir = makeTempDir(tag);
    fs::copy_file(std::string(QUARTER_BUILD_DIR) + "/game.ini", dir + "/game.ini");
    fs::copy(std::string(QUARTER_BUILD_DIR) + "/data", dir + "/data", fs::copy_options::recursive);
    return dir;
}

// A fresh folder with a data/ of copies of the files right in the build tree's data/ that `keep`
// takes (all of them without it): the tables and INI files, none of the folders.
inline std::string copyShippedDataFiles(const std::string& tag,
                                        const std::function<bool(const std::filesystem::path&)>& keep = {})
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir(tag);
    fs::create_directories(root + "/data");
    for (const auto& e : fs::directory_iterator(std::string(QUARTER_BUILD_DIR) + "/data"))
        if (e.is_regular_file() && (!keep || keep(e.path())))
            fs::copy_file(e.path(), root + "/data/" + e.path().filename().string());
    return root;
}
