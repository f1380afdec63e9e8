#pragma once
// The tables a building asks, loaded into the program's one catalogue of each kind: the shipped
// tables of the build tree with a few cells of the building tables set for the tests (costs,
// upgrade limits, upgrade rents), so that the numbers the tests expect do not follow the shipped
// balance. Also a balance file per call, and a building with its window.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingservices.h"
#include "buildings/buildingwnd.h"
#include "framework/animationmanager.h"
#include "engine/core/ini.h"
#include "support/report_capture.h"
#include "tables/furnituremanager.h"
#include "tables/heartsmanager.h"
#include "tables/servicesmanager.h"

// Types the tests use, with the cells set for them.
constexpr int TYPE_COST_100 = 1;     // COST 100, UPGRADE_MAX 0
constexpr int TYPE_UPGRADE_2 = 2;    // COST 200, UPGRADE_MAX 2
constexpr int TYPE_UPGRADE_3 = 3;    // COST 250, UPGRADE_MAX 3, upgrade 3 rents 30, power 2 rents 20
constexpr int TYPE_POWER = 17;
constexpr int TYPE_WATER = 18;
constexpr int PROVIDER_UPGRADE = 4;
constexpr int PROVIDER_POWER = 5;
constexpr int PROVIDER_WATER = 6;

// Sets one cell of a table text: the row whose first cell is rowId, the column titled title.
inline void setCsvCell(std::string& text, const std::string& rowId, const std::string& title, const std::string& value)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    auto cells = [](const std::string& line) {
        std::vector<std::string> out;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ';');)
            out.push_back(cell);
        if (!line.empty() && line.back() == ';')
            out.push_back("");
        return out;
    };
    const std::vector<std::string> titles = cells(lines.at(0));
    size_t column = 0;
    while (column < titles.size() && titles[column] != title)
        ++column;
    ASSERT_LT(column, titles.size()) << title;
    for (std::string& line : lines) {
        std::vector<std::string> row = cells(line);
        if (row.empty() || row[0] != rowId)
            continue;
        row.resize(std::max(row.size(), column + 1));
        row[column] = value;
        line.clear();
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? ";" : "") + row[i];
    }
    text.clear();
    for (const std::string& line : lines)
        text += line + "\n";
}

inline std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Loads the building, service, furniture and hearts catalogues from the adjusted copy.
inline void loadBuildingTables()
{
    namespace fs = std::filesystem;
    const std::string root = makeTempDir("building_tables");
    fs::create_directories(root + "/data");
    const std::string shipped = std::string(QUARTER_BUILD_DIR) + "/data/";
    for (const auto& e : fs::directory_iterator(shipped))
        if (e.path().extension() == ".csv" || e.path().filename() == "translation.ini")
            fs::copy_file(e.path(), root + "/data/" + e.path().filename().string());

    std::string common = readText(shipped + "buildingsCommon.csv");
    setCsvCell(common, "HOUSE1", "UPGRADE_MAX", "0");
    setCsvCell(common, "HOUSE2", "UPGRADE_MAX", "2");
    setCsvCell(common, "HOUSE3", "UPGRADE_MAX", "3");
    std::string arcade = readText(shipped + "buildings_arcade.csv");
    setCsvCell(arcade, "HOUSE1", "COST", "100");
    setCsvCell(arcade, "HOUSE2", "COST", "200");
    setCsvCell(arcade, "HOUSE3", "COST", "250");
    setCsvCell(arcade, "HOUSE3", "RENT_FOR_UPGRADE3", "30");
    setCsvCell(arcade, "HOUSE3", "RENT_FOR_ENERGY_UPGRADE2", "20");
    std::ofstream(root + "/data/buildingsCommon.csv", std::ios::binary) << common;
    std::ofstream(root + "/data/buildings_arcade.csv", std::ios::binary) << arcade;

    const std::string cwd = fs::current_path().string();
    iniFreeAll();
    ASSERT_EQ(chdir(root.c_str()), 0);
    loadBuildings();
    loadServices();
    loadFurniture();
    loadHearts();
    setBuildingsGameMode(GAME_MODE_ARCADE);
    setServicesGameMode(GAME_MODE_ARCADE);
    setFurnitureGameMode(GAME_MODE_ARCADE);
    setHeartsGameMode(GAME_MODE_ARCADE);
    iniFreeAll();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// Writes a balance file with the four building keys and loads it into the building statics.
inline void loadBuildingBalance(int rentFactor, int decreaseSpeed = 500, int demolishCost = 50, int repairCost = 100)
{
    const std::string file = makeTempDir("building_balance") + "/balance.ini";
    std::ofstream(file, std::ios::binary) << "[market]\nrentFactor=" << rentFactor << "\ndemolishCost=" << demolishCost
                                          << "\nrepairCost=" << repairCost << "\n[resources]\ndecreaseSpeed="
                                          << decreaseSpeed << "\n";
    cBuilding::LoadBalance(file.c_str());
}

// The shipped animation registry, for the pieces the shipped services INIs name.
inline void loadShippedAnimations()
{
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(chdir(QUARTER_BUILD_DIR), 0);
    freeAnimations();
    loadAnimations();
    ASSERT_EQ(chdir(cwd.c_str()), 0);
}

// What the window shows of a service: its pieces, how many in upgrade mode and highlighted.
struct sPiecesShown {
    int mCount = 0;
    int mUpgrade = 0;
    int mHighlight = 0;
};

inline sPiecesShown piecesOf(const cBuildingWnd* wnd, int service)
{
    sPiecesShown shown;
    cBuildingServicesGfx* gfx = wnd ? wnd->GetServicesGfx() : nullptr;
    for (int i = 0; gfx && i < gfx->GetPiecesCount(); ++i) {
        const cBuildingServicesGfx::sService* piece = gfx->GetPiece(i);
        if (!piece || piece->mService != service)
            continue;
        ++shown.mCount;
        shown.mUpgrade += piece->mIsUpgrade ? 1 : 0;
        shown.mHighlight += piece->mIsHighlight ? 1 : 0;
    }
    return shown;
}

// A test suite whose tests share the loaded tables.
class cBuildingTest : public ::testing::Test {
protected:
    // The windows show the shipped service pieces, so the registry holds the shipped animations.
    static void SetUpTestSuite()
    {
        loadBuildingTables();
        loadShippedAnimations();
    }
    static void TearDownTestSuite() { freeAnimations(); }
    void SetUp() override { loadBuildingBalance(10); }

    // A building on the map with its window; built when type is given.
    static void AttachWindow(cBuilding& b)
    {
        cBuildingWnd* wnd = new cBuildingWnd;
        wnd->SetBuilding(&b);
        b.SetBuildingWnd(wnd);
    }
    static void Build(cBuilding& b, int type)
    {
        b.PlanBuild(type, 0, false);
        b.FinishBuild();
    }
};
