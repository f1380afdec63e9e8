#pragma once
// Furniture pieces: the base every piece of an interior shares, and the movable pieces a client
// buys and places, one prototype per furniture id, each placed piece a copy owned by its building.

#include "engine/core/vec2.h"

class cFurniture {
public:
    static constexpr int SECTION_MAX = 52;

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

    char mSection[SECTION_MAX] = {};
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

// Orientations of a movable piece.
enum eFurnitureOrientation : int {
    FURNITURE_LEFT_UP = 0,
    FURNITURE_RIGHT_UP = 1,
    FURNITURE_LEFT_DOWN = 2,
    FURNITURE_RIGHT_DOWN = 3,
    FURNITURE_ORIENTATIONS = 4,
};

class cDynamicFurniture : public cFurniture {
public:
    // Furniture id 1..30; another id is reported and kept.
    explicit cDynamicFurniture(int id);
    ~cDynamicFurniture() override;
    cDynamicFurniture(const cDynamicFurniture&) = default;
    cDynamicFurniture& operator=(const cDynamicFurniture&) = default;

    // An orientation above 3 is reported and stored all the same.
    void SetOrientation(int orientation);
    bool InvariantDBG() const { return mOrientation >= 0 && mOrientation < FURNITURE_ORIENTATIONS; }

    int mId = 0;
    int mOrientation = FURNITURE_LEFT_UP;
};
