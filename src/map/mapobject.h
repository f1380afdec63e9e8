#pragma once
// The base of everything placed on the map and drawn in its draw order, and the common kind that
// shows one animation with an optional overlay.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/animation.h"

// Layer of cars and men.
constexpr uint32_t MAP_OBJECT_LAYER_TRAFFIC = 10;

class cMapObject {
public:
    cMapObject() = default;
    virtual ~cMapObject() = default;

    virtual void SetPos(const sPoint& pos) { mPos = pos; }
    // At a screen point; every concrete kind draws itself.
    virtual void Draw(const sPoint& screen) = 0;
    virtual int Update(int ms);

    sPoint mPos;        // world anchor
    sPoint mSize;       // size of the current picture: x width, y height
    sPoint mOrigin;     // added to mPos for the draw order
    uint32_t mLayer = 0; // lower layers draw first
};

class cMapAnimObject : public cMapObject {
public:
    cMapAnimObject() = default;
    ~cMapAnimObject() override;
    cMapAnimObject(const cMapAnimObject&) = delete;
    cMapAnimObject& operator=(const cMapAnimObject&) = delete;

    void Draw(const sPoint& screen) override;
    int Update(int ms) override;

    cAnimation mAnim;
    cAnimation mOverlay;
    sPoint mOverlayOffset;
};
