#pragma once
// Short-lived visual effects and the map's list of them. The list owns its effects: one that
// reports itself finished is deleted in the same update.

#include "engine/core/vec2.h"
#include "framework/fixedvector.h"
#include "framework/timer.h"

struct sView;

class cFx {
public:
    cFx() = default;
    virtual ~cFx() = default;
    cFx(const cFx&) = delete;
    cFx& operator=(const cFx&) = delete;

    virtual void Draw(const sPoint& screen) = 0;
    // True when the effect is finished.
    virtual bool Update(int dt) = 0;

    int mLayer = 0;       // 0 under the HUD, 1 over it
    float mX = 0.0f;      // world pixels with mIsWorld, else screen pixels
    float mY = 0.0f;
    cTimer mTimer;
    unsigned char mIsWorld = 0;
};

constexpr int FX_LIST_SIZE = 100; // holds 99

using tFxList = cFixedVector<cFx*, FX_LIST_SIZE>;

// Advances every effect, deletes the finished ones and closes the gaps, keeping the order.
void UpdateFxList(tFxList& list, int dt);
// Every effect of the layer in list order; world effects only where they fall inside the view.
void DrawFxList(const tFxList& list, int layer, const sView& view);
// Deletes every effect and empties the list.
void ClearFxList(tFxList& list);
