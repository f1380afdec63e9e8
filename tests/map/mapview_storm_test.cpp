// The map view on the shipped level 1 with the effects loaded: the decor plays, and a storm shows
// its rain, the darkening, puddles, the bolt and the fallen tree, all without a report.

#include "map/map_harness.h"

#include "map/decor.h"
#include "map/fx_effects.h"
#include "map/mapview_keys.h"
#include "map/particles.h"
#include "map/puddle.h"
#include "support/draw_recorder.h"

namespace {

// Opens a full map view, starts a storm with the rain key and steps it until rain, darkness,
// puddles, a bolt and a fallen tree have each been seen, or 20 seconds of map time are up. The
// effect sprites are loaded after the base set-up and released before its tear-down, once the view
// is gone. Rain, puddles and the tree are read from the particle layer and the map, while the
// darkness and the bolt are looked for in recorded draw calls.
constexpr int STEP = 25;

class MapViewStorm : public MapHarness {
protected:
    void SetUp() override
    {
        MapHarness::SetUp();
        loadFxSprites();
        cPuddle::InitStatics();
    }
    void TearDown() override
    {
        mView.reset();
        releaseFxSprites();
        // The layers are global and outlive the view, so they are emptied for the next test.
        getLayerParticles(0).Create(0, 0);
        getLayerParticles(1).Create(0, 0);
        MapHarness::TearDown();
    }
    std::unique_ptr<UIMapView> mView = std::make_unique<UIMapView>();
};

TEST_F(MapViewStorm, TheDecorPlaysAndAStormShowsEverything)
{
    ASSERT_TRUE(mView->Open(0, 0, false, "data/maps/maps.csv"));
    cMap* map = mView->GetMap();
    ASSERT_NE(map->mDecor, nullptr);
    size_t movers = 0, props = 0;
    for (cMapObject* o : map->mDecor->GetObjects()) {
        props += dynamic_cast<cDecor::sDecor*>(o) != nullptr;
        movers += dynamic_cast<cDecor::sDecor*>(o) == nullptr;
    }
    EXPECT_GE(props, 2u);
    EXPECT_EQ(movers, 2u) << "a tractor and a ship";
    std::vector<sPoint> before;
    for (cMapObject* o : map->mDecor->GetObjects())
        before.push_back(o->mPos);

    const int key = uiPackPoint(MAP_OFFSCREEN_POINT, MAP_OFFSCREEN_POINT);
    EXPECT_EQ(mView->OnKeyDown(MAP_VIEW_KEY_RAIN, key), 1);
    CSprite* bolt[2] = {getAnimationSprite("Fx_Thunder1"), getAnimationSprite("Fx_Thunder2")};
    bool drops = false, dark = false, puddles = false, bolts = false, tree = false;
    // Each flag stays set once seen, so the effects need not overlap; the limit is 20000 / 25 =
    // 800 steps.
    for (int step = 1; step <= 20000 / STEP && !(drops && dark && puddles && bolts && tree); ++step) {
        mView->Update(STEP);
        drops = drops || getLayerParticles(0).GetLiveCount() > 0;
        puddles = puddles || !map->mDecor->GetPuddles().empty();
        for (int slot = 0; slot < ROAD_OBSTACLES_MAX; ++slot)
            tree = tree || (map->mRoad->GetObstacleSlot(slot).mIsActive && map->mRoadObstacles[size_t(slot)].HasFallen());
        if (step % 4)
            continue;
        cDrawRecorder rec;
        mView->Draw();
        // Black over the whole screen counts as dark from alpha 2 up: 0x02000000 does, 0x01000000
        // does not.
        for (const sDrawRect& f : rec.Fills())
            dark = dark || (f.mX2 == 1024 && f.mY2 == 768 && (f.mColor >> 24) > 1 && (f.mColor & 0xFFFFFF) == 0);
        bolts = bolts || !rec.SpritesOf(bolt[0]).empty() || !rec.SpritesOf(bolt[1]).empty();
    }
    EXPECT_TRUE(drops);
    EXPECT_TRUE(dark);
    EXPECT_TRUE(puddles);
    EXPECT_TRUE(bolts);
    EXPECT_TRUE(tree);
    size_t moved = 0;
    // Matched by index, so the decor list has to keep its order through the run.
    for (size_t i = 0; i < before.size(); ++i)
        moved += map->mDecor->GetObjects()[i]->mPos != before[i];
    EXPECT_EQ(moved, 2u) << "the tractor and the ship are on their way";
}

} // namespace
