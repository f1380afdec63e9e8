// The depth order of an interior's pieces and the drawing of the current floor.

#include "buildings/interior.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "buildings/interiorwidgets.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display.h"
#include "engine/gfx/font.h"
#include "engine/gfx/trig.h"
#include "framework/animationmanager.h"
#include "framework/geometry.h"
#include "framework/toposort.h"
#include "gui/widgets/tip.h"
#include "player/debugflags.h"
#include "shell/gamefonts.h"
#include "tables/balance.h"
#include "tables/furnituremanager.h"

namespace {

constexpr int BEHIND_TRIG_STEP = 382; // 381.958 of 1024 steps, about 134.3 degrees
// Paired with MAX_DISTANCE: with a direction of length one a hit lies at most 10000 from the
// origin, so 100000 can only mean that no edge was crossed.
constexpr float RAY_SEGMENT = 10000.0f;
constexpr float MAX_DISTANCE = 100000.0f;
constexpr float RAY_START_Y = -300.0f;
constexpr uint32_t GRID_DEBUG_COLOR = 0xC8FFFFFF;
// Indexed by the value the zone grid gives for a tile, so the names must stay in the order of the
// zone values 0, 1 and 2.
const char* const kSquareAnims[3] = {"FurnitureSquare_Bad", "FurnitureSquare_None", "FurnitureSquare_Good"};

struct sRotated {
    sVec2 mCorners[4];
};

// Turns the corners into the plane where Behind compares depth. With c about -0.70 and s about
// 0.72, a growing tile x moves a corner left, a growing tile y moves it right, and both lower its
// y. Corner 1 is therefore the leftmost and corner 3 the rightmost, and larger tile coordinates
// lie closer to the ray's start.
sRotated rotatedFootprint(const cFurniture* piece, float cw, float ch, float ox, float oy)
{
    // The cosine of step 0 is one, so a zero there means the tables have not been filled yet.
    if (gb_CosTable[0] == 0)
        grInitTrig();
    const float c = float(gb_CosTable[BEHIND_TRIG_STEP]) / float(TRIG_ONE);
    const float s = float(gb_SinTable[BEHIND_TRIG_STEP]) / float(TRIG_ONE);
    const sPoint t = piece->mTile, z = piece->mSize;
    const sPoint corners[4] = {{t.x, t.y}, {t.x + z.x, t.y}, {t.x + z.x, t.y + z.y}, {t.x, t.y + z.y}};
    sRotated out;
    for (int k = 0; k < 4; ++k) {
        const float x = float(corners[k].x) * cw, y = float(corners[k].y) * ch;
        out.mCorners[k] = {x * c + y * s + ox, y * c - x * s + oy};
    }
    return out;
}

// Stable merge sort with Behind as the order.
void mergeSort(std::vector<cDynamicFurniture*>& items, const UIInterior& interior)
{
    // Also ends the recursion: three items split into one and two, and the two into one and one.
    if (items.size() < 2)
        return;
    std::vector<cDynamicFurniture*> left(items.begin(), items.begin() + long(items.size() / 2));
    std::vector<cDynamicFurniture*> right(items.begin() + long(items.size() / 2), items.end());
    mergeSort(left, interior);
    mergeSort(right, interior);
    size_t i = 0, j = 0, k = 0;
    // The right item goes first only when it is strictly behind the left one, so pieces that
    // Behind cannot order keep their sequence. Behind is no strict weak order, since two pieces
    // that share no strip compare as equal even when a third links them; std::sort and
    // std::stable_sort require such an order.
    while (i < left.size() && j < right.size())
        items[k++] = interior.Behind(right[j], left[i]) ? right[j++] : left[i++];
    while (i < left.size())
        items[k++] = left[i++];
    while (j < right.size())
        items[k++] = right[j++];
}

} // namespace

// The nearest crossing of the ray with the quadrilateral's edges, MAX_DISTANCE for none.
float interiorRayDistance(const sVec2& origin, const sVec2& direction, const sVec2 quad[4])
{
    // The direction is not normalised: its length scales the reach, while the distances below are
    // measured between points and do not depend on it.
    const sVec2 end{origin.x + RAY_SEGMENT * direction.x, origin.y + RAY_SEGMENT * direction.y};
    float best = MAX_DISTANCE;
    for (int k = 0; k < 4; ++k) {
        sVec2 hit;
        if (!intersectSegments(origin, end, quad[k], quad[(k + 1) % 4], hit))
            continue;
        const float d = std::sqrt((hit.x - origin.x) * (hit.x - origin.x) + (hit.y - origin.y) * (hit.y - origin.y));
        best = std::min(best, d);
    }
    return best;
}

// True when a has to be drawn before b. A vertical ray is dropped through the middle of the strip
// both rotated footprints share, and the piece it meets later is the one behind. With square
// cells, a 1 by 1 piece at (0, 0) and one at (1, 1) overlap and the ray meets the second first, so
// the first is behind.
bool UIInterior::Behind(const cFurniture* a, const cFurniture* b) const
{
    const sPoint cell = getInteriorTileSize();
    const sPoint grid = mTileEngine[mCurFloor] ? Engine().mSize : sPoint{};
    const float cw = float(cell.x), ch = float(cell.y);
    // The offset moves both footprints alike and cancels out of the comparison. What matters is
    // that they stay past the ray's start at -300, because the ray runs only towards larger y.
    const float ox = cw * float(grid.x + 5), oy = ch * float(grid.y + 5);
    const sRotated ra = rotatedFootprint(a, cw, ch, ox, oy);
    const sRotated rb = rotatedFootprint(b, cw, ch, ox, oy);
    // Centre and half width of each span on x. Spans 10 to 30 and 20 to 60 give centres 20 and 40
    // and half widths 10 and 20; the gap of 20 is under 30, so they overlap from 20 to 30 and the
    // ray goes down x = 25.
    const float cA = ra.mCorners[3].x + (ra.mCorners[1].x - ra.mCorners[3].x) / 2;
    const float hA = std::fabs(ra.mCorners[3].x - ra.mCorners[1].x) / 2;
    const float cB = rb.mCorners[3].x + (rb.mCorners[1].x - rb.mCorners[3].x) / 2;
    const float hB = std::fabs(rb.mCorners[3].x - rb.mCorners[1].x) / 2;
    // Spans that merely touch count as apart, and then neither piece is behind the other.
    if (!(std::fabs(cA - cB) < hA + hB))
        return false;
    const float l = std::max(cA - hA, cB - hB), r = std::min(cA + hA, cB + hB);
    const float m = l + (r - l) / 2;
    const sVec2 origin{m, RAY_START_Y}, down{0.0f, 1.0f};
    const float minDistance1 = interiorRayDistance(origin, down, ra.mCorners);
    const float minDistance2 = interiorRayDistance(origin, down, rb.mCorners);
    ASSERT(minDistance2 < MAX_DISTANCE);
    ASSERT(minDistance1 < MAX_DISTANCE);
    return minDistance2 < minDistance1;
}

// Rebuilds mDrawList, the one list all floors share. Draw pairs it with the current floor's
// coordinates, so the current floor has to be the one sorted last. The list borrows its pointers
// from the floor's static and movable lists and is out of date once either changes, until the next
// sort.
void UIInterior::SortFurniture(int flr)
{
    if (flr < 0 || flr >= INTERIOR_FLOOR_MAX)
        return;
    auto& movable = mMovable[flr];
    const int saved = mCurFloor;
    mCurFloor = flr; // Behind reads the floor's grid
    // The movable list itself is put in back-to-front order, because FindFurnitureAt walks it from
    // the end to find the front piece.
    if (movable.Size() > 1) {
        std::vector<cDynamicFurniture*> items;
        for (int i = 0; i < movable.Size(); ++i)
            items.push_back(movable[size_t(i)]);
        mergeSort(items, *this);
        for (size_t i = 0; i < items.size(); ++i)
            movable[i] = items[i];
    }
    std::vector<cFurniture*> furniture;
    for (int i = 0; i < mStaticFurniture[flr].Size(); ++i)
        furniture.push_back(mStaticFurniture[flr][size_t(i)]);
    for (int i = 0; i < movable.Size(); ++i)
        furniture.push_back(movable[size_t(i)]);
    mDrawList.Clear();
    const int n = int(furniture.size());
    // Each exit past the floor switch has to put mCurFloor back, this early one included.
    if (n == 0) {
        mCurFloor = saved;
        return;
    }
    std::vector<bool> placed(size_t(n), false);
    int* poset = nullptr;
    // The graph is a global array of fixed size, so larger counts skip it. Entry [i][j] is 1 when
    // i is behind j and must be drawn earlier; 30 pieces take 870 calls of Behind.
    if (n < TOPO_NODES_MAX) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                gTopoGraph[i][j] = i != j && Behind(furniture[size_t(i)], furniture[size_t(j)]) ? 1 : 0;
        poset = topologicalSort(n);
        ASSERT(poset != 0);
    }
    if (poset)
        for (int f = 0; f < n; ++f) {
            // An index that is out of range or already used is dropped; a piece missed that way is
            // added by the loop below.
            if (!ASSERT(poset[ f ] < int(furniture.size())) || poset[f] < 0 || placed[size_t(poset[f])])
                continue;
            placed[size_t(poset[f])] = true;
            mDrawList.PushBack(furniture[size_t(poset[f])]);
        }
    // A cycle or too many pieces: the rest in list order, so every piece is drawn once.
    for (int i = 0; i < n; ++i)
        if (!placed[size_t(i)])
            mDrawList.PushBack(furniture[size_t(i)]);
    mCurFloor = saved;
}

// Needed after a change of tile, size or list contents on the current floor. Backgrounds stay out
// of mDrawList and are ordered by mDepth alone, with equal depths keeping their sequence.
void UIInterior::ResortFurniture()
{
    SortFurniture(mCurFloor);
    auto& backgrounds = mBackgrounds[mCurFloor];
    if (backgrounds.Size() < 2)
        return;
    std::vector<cStaticFurniture*> items;
    for (int i = 0; i < backgrounds.Size(); ++i)
        items.push_back(backgrounds[size_t(i)]);
    std::stable_sort(items.begin(), items.end(),
                     [](const cStaticFurniture* a, const cStaticFurniture* b) { return a->mDepth < b->mDepth; });
    for (size_t i = 0; i < items.size(); ++i)
        backgrounds[i] = items[i];
}

// Paints from back to front: backgrounds, placement squares and grid, stair, sorted pieces, tip,
// then the child windows. It also updates the doors' visibility, so a draw changes state.
int UIInterior::Draw()
{
    if (mHidden)
        return 0;
    grSetClip(grGetScreen(), mView.x, mView.y, mView.x + mView.w, mView.y + mView.h);
    const int flr = mCurFloor;
    auto& backgrounds = mBackgrounds[flr];
    for (int i = 0; i < backgrounds.Size(); ++i)
        backgrounds[size_t(i)]->Draw(InteriorToScreen(backgrounds[size_t(i)]->mTile), 0, FURNITURE_STYLE_NORMAL);
    cTileEngine* engine = mTileEngine[flr];
    if (mDraggedType != 0 && engine && !engine->IsEmpty() && mZones[flr]) {
        for (int k = 0; k < 3; ++k)
            if (!mSquares[k])
                mSquares[k] = getAnimation(kSquareAnims[k]);
        const int group = getFurnitureGroup(mDraggedType);
        for (int y = 0; y < engine->mSize.y; ++y)
            for (int x = 0; x < engine->mSize.x; ++x) {
                // Taken tiles get no square. LiftFurniture clears the tiles of the carried piece,
                // so its old place is offered again.
                if (engine->Get(x, y) != 0)
                    continue;
                const int v = mZones[flr]->Get(group, sPoint{x, y});
                if (v >= 0 && v < 3 && mSquares[v])
                    drawAnim(TileCenterToScreen(sPoint{x, y}), sVec2{1.0f, 1.0f}, mSquares[v]);
            }
        engine->DrawGrid(InteriorToScreen(engine->mOrigin), GetBalanceColor("tileGridColor").Argb());
    }
    auto& statics = mStaticFurniture[flr];
    for (int i = 0; i < statics.Size(); ++i) {
        cStaticFurniture* piece = statics[size_t(i)];
        // A door vanishes while the pointer is over it. This is decided afresh at each draw of the
        // floor and replaces what ApplyService last stored in a door's mIsShown.
        if (piece->mIsDoor)
            piece->mIsShown = !piece->IsUnderPoint(TileToScreen(piece->mTile), mPointer);
    }
    if (HasStair()) {
        UIStair* stair = mStairs[flr];
        // UIStair::Draw returns at once when hidden, and the stair is left hidden between draws,
        // so it is revealed just for this call.
        stair->mHidden = false;
        stair->Draw();
        stair->mHidden = true;
    }
    ASSERT(UIInterior::mBuilding != 0);
    const cDynamicFurniture* under = FindFurnitureAt(mPointer);
    const bool highlight = mDraggedType == 0 && !mIsPending;
    for (int i = 0; i < mDrawList.Size(); ++i) {
        cFurniture* piece = mDrawList[size_t(i)];
        if (!piece->mIsPlaced)
            continue;
        const bool lit = highlight && piece == under;
        piece->Draw(TileToScreen(piece->mTile), 0, lit ? FURNITURE_STYLE_TINTED : FURNITURE_STYLE_NORMAL);
    }
    if (IsDebugFlag(DF_interior_ShowGird) && engine && !engine->IsEmpty())
        engine->DrawGrid(InteriorToScreen(engine->mOrigin), GRID_DEBUG_COLOR);
    if (HasStair() && mTip)
        mTip->Draw();
    // Back to the full screen area, or the child windows below would be cut at mView.
    grSetClip(grGetScreen(), 0, 0, 1024, 768);
    if (IsDebugFlag(DF_interior_ShowGuiBound))
        grRect(mX, mY, mX + Width(), mY + Height(), INTERIOR_VIEW_RECT_COLOR, false);
    char text[64];
    if (IsDebugFlag(DF_interior_ShowWorldCoord)) {
        const sPoint p = ScreenToInterior(mPointer);
        grRect(750, 250, 950, 300, 0xFFFFFFFF, true);
        // Two ints of at most 11 characters each make 30 with the labels, which fits the 64 of
        // text.
        std::snprintf(text, sizeof text, "wX=%d, wY=%d", p.x, p.y);
        grText(gb_MenuSmallFont, 750, 270, text, 0, -1, -1);
    }
    if (IsDebugFlag(DF_interior_ShowTileCoord)) {
        const sPoint t = ScreenToTile(mPointer);
        grRect(750, 350, 950, 400, 0xFFFFFFFF, true);
        std::snprintf(text, sizeof text, "wX=%d, wY=%d", t.x, t.y);
        grText(gb_MenuSmallFont, 750, 370, text, 0, -1, -1);
    }
    ApplyPressShift();
    // Walking a copy keeps the loop valid if a child's Draw changes mChildren, and IsLinked passes
    // over a child that has left by then. The stairs have had their turn above.
    for (UIWnd* child : std::vector<UIWnd*>(mChildren))
        if (IsLinked(child) && child != mStairs[0] && child != mStairs[1])
            child->Draw();
    RemovePressShift();
    return 0;
}
