#pragma once
// Furniture pieces: the base every piece of an interior shares, the fixed pieces of a floor (walls,
// fittings, backgrounds, doors) and the movable pieces a client buys and places, one prototype per
// furniture id, each placed piece a copy owned by its building.

#include <string>

#include "engine/core/vec2.h"
#include "framework/animation.h"

class CSprite;
class UIWndButtonIE;

class cFurniture {
public:
    cFurniture() = default;
    virtual ~cFurniture() = default;
    cFurniture(const cFurniture&) = default;
    cFurniture& operator=(const cFurniture&) = default;

    // Screen position, layer 0 or 1, draw style; the base draws nothing.
    virtual void Draw(const sPoint& pos, int layer, int style);
    // The base keys of the section: tile, footprint, centre, depth and mask flag (0 when missing).
    virtual void LoadINI(const char* file, const char* section);
    // Forgets the section; the pool calls it when a piece is given back.
    virtual void Reset();

    std::string mSection;
    sPoint mTile;   // placed pieces: the footprint's first tile; backgrounds: a pixel offset
    sPoint mSize;   // footprint in tiles
    int mDepth = 0; // backgrounds draw in ascending depth
    int mService = 0; // static pieces: the service whose layout made the piece
    bool mIsShown = true;
    bool mIsTransparent = false; // a shown static piece drawn as a translucent preview
    bool mIsMask = false;
    sPoint mCenter; // the sprite is drawn at the position minus this point
    bool mIsPlaced = true; // false while the player drags it
};

// A fixed piece of one sprite; the interiors take them from the pool.
class cStaticFurniture : public cFurniture {
public:
    cStaticFurniture() = default;
    ~cStaticFurniture() override;
    cStaticFurniture(const cStaticFurniture&) = delete;
    cStaticFurniture& operator=(const cStaticFurniture&) = delete;

    // Layer 0 only; a translucent piece in the preview alpha.
    void Draw(const sPoint& pos, int layer, int style) override;
    // The base keys, then "ignore" (the sprite) and "isDoor".
    void LoadINI(const char* file, const char* section) override;
    void Reset() override;
    // Doors only: the point lies strictly inside the sprite drawn at pos.
    bool IsUnderPoint(const sPoint& pos, const sPoint& point) const;

    CSprite* mSprite = nullptr;
    bool mIsDoor = false;
};

// Orientations of a movable piece.
enum eFurnitureOrientation : int {
    FURNITURE_LEFT_UP = 0,
    FURNITURE_RIGHT_UP = 1,
    FURNITURE_LEFT_DOWN = 2,
    FURNITURE_RIGHT_DOWN = 3,
    FURNITURE_ORIENTATIONS = 4,
};

enum eFurnitureStyle : int {
    FURNITURE_STYLE_NORMAL = 0,
    FURNITURE_STYLE_HIGHLIGHT = 1,
    FURNITURE_STYLE_TINTED = 2,
};

constexpr int FURNITURE_LAYERS = 2;
constexpr int FURNITURE_TYPE_SECTION_MAX = 150;
constexpr const char* FURNITURE_TYPES_INI = "data/popup/furniture/furniture.ini";
constexpr const char* FURNITURE_GROUPS_INI = "data/popup/furniture/groups.ini";
constexpr const char* FURNITURE_BUTTON_INI = "data/popup/furnitureButton.ini";

class cDynamicFurniture : public cFurniture {
public:
    // Furniture id 1..30; another id is reported and kept. The rotate button starts hidden.
    explicit cDynamicFurniture(int id);
    // Every member of the prototype, with a rotate button of its own.
    cDynamicFurniture(const cDynamicFurniture& prototype);
    cDynamicFurniture& operator=(const cDynamicFurniture&) = delete;
    ~cDynamicFurniture() override;

    // The groups.ini section of the piece, then its type section of furniture.ini.
    void LoadINI(const char* strINI, const char* section) override;
    void Draw(const sPoint& pos, int layer, int style) override;

    // An orientation outside 0..3 is reported and becomes 0.
    void SetOrientation(int orientation);
    bool InvariantDBG() const { return mOrientation >= 0 && mOrientation < FURNITURE_ORIENTATIONS; }
    // The next orientation (3 wraps to 0), unless the type cannot rotate.
    void RotateNext(const sPoint& buttonPos);
    void UpdateButtonPos(const sPoint& pos);
    void HitButton(const sPoint& pos, const sPoint& point, bool show);
    // Places the piece and, when it can rotate, shows its button there.
    void Show(const sPoint& buttonPos);
    void ShiftCenterDelta(int dx, int dy);
    void ShiftRotateDelta(int dx, int dy);
    void ShiftHeartsDelta(int dx, int dy);
    // The layout tool: writes the deltas of the four orientations into the type section.
    void SaveDeltas(const char* section);

    cAnimation& Anim(int layer) { return mAnims[mOrientation + FURNITURE_ORIENTATIONS * layer]; }

    sPoint mSizeOdd;   // orientations 1 and 3
    sPoint mSizeEven;  // orientations 0 and 2
    sPoint mCenterDelta[FURNITURE_ORIENTATIONS];
    int mHeight = 0;
    sPoint mRotateDelta[FURNITURE_ORIENTATIONS];
    sPoint mHeartsDelta[FURNITURE_ORIENTATIONS];
    int mId = 0;
    int mOrientation = FURNITURE_LEFT_UP;
    cAnimation mAnims[FURNITURE_ORIENTATIONS * FURNITURE_LAYERS];
    bool mCanRotate = false;
    UIWndButtonIE* mButton = nullptr;
    // The file of the type sections LoadINI reads and SaveDeltas writes.
    std::string mTypesIni = FURNITURE_TYPES_INI;

private:
    void CreateButton();
    void LoadAnims(const char* typeSection);
    void LoadDeltas(const char* typeSection, const char* keyX, const char* keyY, sPoint* deltas, bool fill);
    void ApplySize();
};

// The shown flag goes and a rotating piece's button is hidden.
void hideFurnitureButton(cDynamicFurniture* piece);
// The piece has a button, can rotate and the button's hit test takes the point.
bool hitFurnitureButton(cDynamicFurniture* piece, const sPoint& point);
