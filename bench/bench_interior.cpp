// The interior's depth sort: a floor of 99 pieces (its fixed ones and movable pieces spread over
// the grid), sorted as every placing, lifting or turning does. Nothing here fails on a time.

#include "buildings/building.h"
#include "buildings/buildfactory.h"
#include "buildings/interior.h"
#include "engine/gfx/display.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"
#include "shell/gameload.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

// Loads the game without a window, plans one house, fills its first floor list up to kFloorPieces
// and times SortFurniture on it alone.
constexpr int kHouse = 8;
constexpr int kArmchair = 2;
constexpr int kFloorPieces = 99;

struct sLoadedGame {
    sLoadedGame()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (chdir(QUARTER_BUILD_ROOT) != 0)
            std::abort();
        grInit(1024, 768, 32, 0);
        loadGameFonts();
        ReloadDebugFlags();
        for (int stage = 1; stage <= 5; ++stage)
            gameLoadStage(stage);
    }
};

void BM_SortFurniture99(benchmark::State& state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count; the house and interior are rebuilt on each call.
    static sLoadedGame game;
    cBuilding house;
    house.PlanBuild(kHouse, 0, false);
    UIInterior in("data/popup/popup.ini", &house, false);
    const cDynamicFurniture* chair = findFurniturePrototype(kArmchair);
    const sPoint grid = in.mTileEngine[0]->mSize;
    // Starts at the number of fixed pieces, so fixed and movable together make 99.
    for (int i = in.mStaticFurniture[0].Size(); i < kFloorPieces; ++i) {
        auto* piece = new cDynamicFurniture(*chair);
        // The remainders keep each tile on the grid: on an 8x8 one, piece 10 lands at (6, 6).
        piece->mTile = {(i * 7) % grid.x, (i * 3) % grid.y};
        in.mMovable[0].PushBack(piece);
    }
    for (auto _ : state) {
        in.SortFurniture(0);
        benchmark::DoNotOptimize(in.mDrawList.Size());
    }
    // The pieces made above are freed here, and the list is then cleared so that it holds no
    // dangling pointers when the interior is destroyed.
    for (int i = 0; i < in.mMovable[0].Size(); ++i)
        delete in.mMovable[0][size_t(i)];
    in.mMovable[0].Clear();
}
BENCHMARK(BM_SortFurniture99)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
