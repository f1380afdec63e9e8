#pragma once
// Interiors of the shipped data: the loading stages run once per suite in the build folder with a
// screen and the fonts open; each test makes buildings of any type and opens interiors on them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "buildings/building.h"
#include "buildings/interior.h"
#include "buildings/staticfurniturepool.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"
#include "shell/gameload.h"
#include "support/shipped_build.h"

constexpr const char* POPUP_INI = "data/popup/popup.ini";
constexpr int HOUSE_TYPES = 8;

class InteriorFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NO_FATAL_FAILURE(sBuild().Enter());
        loadGameFonts();
        ReloadDebugFlags();
        for (int stage = 1; stage <= 5; ++stage)
            gameLoadStage(stage);
    }
    static void TearDownTestSuite()
    {
        clearStaticFurniturePool();
        releaseGameFonts();
        FreeDebugFlags();
        sBuild().Leave();
    }

    cBuilding* House(int type)
    {
        mBuildings.push_back(std::make_unique<cBuilding>());
        mBuildings.back()->PlanBuild(type, 0, false);
        return mBuildings.back().get();
    }
    std::unique_ptr<UIInterior> Open(int type, bool preview = false)
    {
        return std::make_unique<UIInterior>(POPUP_INI, House(type), preview);
    }
    // The pieces of a floor's static list made by the service.
    static std::vector<cStaticFurniture*> PiecesOf(UIInterior& in, int flr, int service)
    {
        std::vector<cStaticFurniture*> out;
        for (int i = 0; i < in.mStaticFurniture[flr].Size(); ++i)
            if (in.mStaticFurniture[flr][size_t(i)]->mService == service)
                out.push_back(in.mStaticFurniture[flr][size_t(i)]);
        return out;
    }
    static int OccupiedTiles(const cTileEngine& t)
    {
        int n = 0;
        for (int y = 0; y < t.mSize.y; ++y)
            for (int x = 0; x < t.mSize.x; ++x)
                n += t.Get(x, y) != 0;
        return n;
    }

    static cShippedBuild& sBuild()
    {
        static cShippedBuild build;
        return build;
    }
    std::vector<std::unique_ptr<cBuilding>> mBuildings;
};
