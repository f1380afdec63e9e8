#pragma once
// Loads a building factory from the fixture set: the base folder, then the files of the named
// overlay folder, then the given file texts ("-name" removes a file), all in a fresh data root.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "buildings/buildfactory.h"
#include "engine/core/ini.h"
#include "support/report_capture.h"

using tFixtureFiles = std::map<std::string, std::string>;

inline std::string buildingFixtureRoot(const std::string& overlay, const tFixtureFiles& files)
{
    namespace fs = std::filesystem;
    const std::string dir = std::string(QUARTER_FIXTURES_DIR) + "/buildings/";
    std::string root = makeTempDir("buildfactory");
    fs::create_directories(root + "/data");
    for (const std::string& folder : {std::string("base"), overlay}) {
        if (folder.empty())
            continue;
        for (const auto& e : fs::directory_iterator(dir + folder))
            fs::copy_file(e.path(), root + "/data/" + e.path().filename().string(),
                          fs::copy_options::overwrite_existing);
    }
    for (const auto& [name, text] : files) {
        // "-name" removes the file.
        if (name.front() == '-') {
            fs::remove(root + "/data/" + name.substr(1));
            continue;
        }
        std::ofstream(root + "/data/" + name, std::ios::binary) << text;
    }
    return root;
}

// Runs fn with the data root as working folder and a fresh INI cache (the names are translated
// from the root's translation.ini).
template <class F> void inBuildingRoot(const std::string& root, F fn)
{
    const std::string cwd = std::filesystem::current_path().string();
    iniFreeAll();
    if (chdir(root.c_str()) != 0)
        return;
    fn();
    iniFreeAll();
    [[maybe_unused]] int back = chdir(cwd.c_str());
}

// A loaded factory (a heap object: the records are large).
inline std::unique_ptr<cBuildFactory> loadBuildingFixture(const std::string& overlay = "",
                                                          const tFixtureFiles& files = {})
{
    auto factory = std::make_unique<cBuildFactory>();
    inBuildingRoot(buildingFixtureRoot(overlay, files), [&] { factory->Load(); });
    return factory;
}
