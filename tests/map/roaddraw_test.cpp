// The road's developer drawing: nodes, edges and obstacle marks, each behind its flag.

#include "map/road_fixtures.h"

#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "player/debugflags.h"

namespace {

// Lets the road draw itself on a real screen and reads single pixels back. Each test starts from a
// white 1024 x 768 surface, switches flags on by loading a small debug.ini, calls DrawDebug and
// samples points whose content follows from the micro level's node positions. The flags are global
// state that DrawDebug looks up by itself, so TearDown drops them again.
class RoadGraphDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Remembers whether the screen was already there, so that TearDown closes only a screen
        // this fixture opened.
        mOwned = grGetScreen() == nullptr;
        if (mOwned)
            grInit(1024, 768, 32, 0);
        ASSERT_NE(grGetScreen(), nullptr);
        grSetClip(grGetScreen(), 0, 0, 1024, 768);
        loadMicro(mRoad);
        grFillRect(0, 0, 1024, 768, 0xFFFFFFFF);
    }
    void TearDown() override
    {
        FreeDebugFlags();
        iniFreeAll();
        if (mOwned)
            grDone();
    }
    void Flags(const std::string& keys)
    {
        ReloadDebugFlags(writeTestFile(makeTempDir("roaddraw"), "debug.ini", "[main]\n" + keys).c_str());
    }
    static uint16_t Px(int x, int y)
    {
        CSprite* screen = grGetScreen();
        grSpriteLock(screen);
        // The pitch is in bytes and a pixel takes two, hence the halving. The pixels are read only
        // between lock and unlock.
        const uint16_t px = screen->mPixels[y * (screen->mPitch / 2) + x];
        grSpriteUnlock(screen);
        return px;
    }
    // Red blended over white: full red, little green.
    static bool IsRed(uint16_t px) { return (px >> 11) >= 28 && ((px >> 5) & 63) < 32 && (px & 31) < 16; }

    cRoad mRoad;
    bool mOwned = false;
    // Camera and screen origin are both 0, so world and screen coordinates are the same.
    const sRoadView mView{0, 0, 0, 0, 1024, 768};
};

TEST_F(RoadGraphDraw, NothingWithoutItsFlags)
{
    // The number flags only add labels to nodes and edges that are drawn, so alone they leave node
    // 3 and the middle of edge 2 - 3 white.
    Flags("road_ShowNodesNum=1\nroad_ShowEdgesNum=1\n");
    mRoad.DrawDebug(mView);
    EXPECT_EQ(Px(400, 300), 0xFFFF);
    EXPECT_EQ(Px(300, 300), 0xFFFF);
}

TEST_F(RoadGraphDraw, NodesEdgesAndObstacles)
{
    Flags("road_ShowNodes=1\nroad_ShowEdges=1\n");
    mRoad.InitObstacles();
    mRoad.SetRandomSeed(12345);
    ASSERT_EQ(mRoad.ActivateRandomObstacle(), 0); // on 2 -> 3, its opposite lane 3 -> 2
    mRoad.DrawDebug(mView);
    EXPECT_TRUE(IsRed(Px(600 - 4, 300 - 4))) << Px(596, 296); // node 4's square
    EXPECT_TRUE(IsRed(Px(500, 300)));                         // edge 3 - 4
    // Three pixels off the node in both directions, where no red line runs through the black mark.
    EXPECT_EQ(Px(403, 303), 0x0000);                          // slot 0 at node 3, off the lines
    EXPECT_EQ(Px(203, 303), 0x0000);                          // its opposite-lane point at node 2
    EXPECT_EQ(Px(800, 600), 0xFFFF);
}

TEST_F(RoadGraphDraw, TheViewMovesEverything)
{
    Flags("road_ShowNodes=1\n");
    mRoad.DrawDebug({100, 50, 10, 20, 800, 600});
    // node 3 (400, 300) lands at (400 - 100 + 10, 300 - 50 + 20)
    EXPECT_TRUE(IsRed(Px(310, 270)));
    // Node 3 would be here if the view were ignored.
    EXPECT_EQ(Px(400, 300), 0xFFFF);
}

} // namespace
