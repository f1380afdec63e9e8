#pragma once
// Data roots for the services, resources, upgrades and hearts tests: the files of
// tests/fixtures/services copied into a fresh data/ folder, then the given texts ("-name" removes a
// file). The tables read fixed relative names, so the loads run with the root as working folder.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/report_capture.h"

using tTableTexts = std::map<std::string, std::string>;

inline std::string tablesRoot(const tTableTexts& texts = {})
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("tables14");
    fs::create_directories(root + "/data");
    for (const auto& e : fs::directory_iterator(std::string(QUARTER_FIXTURES_DIR) + "/services"))
        fs::copy_file(e.path(), root + "/data/" + e.path().filename().string(),
                      fs::copy_options::overwrite_existing);
    for (const auto& [name, text] : texts) {
        if (name.front() == '-') {
            fs::remove(root + "/data/" + name.substr(1));
            continue;
        }
        std::ofstream(root + "/data/" + name, std::ios::binary) << text;
    }
    return root;
}

template <class F> void inTablesRoot(const std::string& root, F fn)
{
    const std::string cwd = std::filesystem::current_path().string();
    if (chdir(root.c_str()) != 0)
        return;
    fn();
    [[maybe_unused]] int back = chdir(cwd.c_str());
}

// Loads the table from a fresh fixture root with the given texts.
template <class T> void loadTables(T& table, const tTableTexts& texts = {})
{
    inTablesRoot(tablesRoot(texts), [&] { table.Load(); });
}
