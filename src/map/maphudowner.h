#pragma once
// What the map's overlays ask of the HUD that holds them: whether a screen point lies under it.

#include "engine/core/vec2.h"

class IMapHudOwner {
public:
    virtual ~IMapHudOwner() = default;
    // True when the screen point is covered by the HUD's panels or buttons.
    virtual bool IsOverHud(const sPoint& point) const = 0;
};
