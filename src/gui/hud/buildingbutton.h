#pragma once
// The building side's buttons: one per building type, with its price and the icons that say why
// it cannot be built now. The same module keeps what every such button shares with the tool and
// service buttons: the panel icons, their pulses, the frame glow with its sweeping highlight, the
// 2 x 2 icon grid, the price text, and the one-off glow a panel flashes over a new building.

#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/ui/uibuttonie.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"

class CSprite;
class cAnimation;

enum eButtonFlag {
    BUTTON_FLAG_MONEY = 0,
    BUTTON_FLAG_POWER = 1,
    BUTTON_FLAG_WATER = 2,
    BUTTON_FLAG_LOCKED = 3,
    BUTTON_FLAG_NOT_AVAIL = 4,
    BUTTON_FLAG_CARS = 5,
    BUTTON_FLAG_NO_PLACE = 6,
    BUTTON_FLAG_BUILT = 7,
    BUTTON_FLAG_HIDDEN = 8,
    BUTTON_FLAG_GLOW = 9,
    BUTTON_FLAGS = 10
};

// Bits of the icon mask a click on a disabled button carries.
enum {
    ICON_MASK_MONEY = 1,
    ICON_MASK_CARS = 2,
    ICON_MASK_POWER = 4,
    ICON_MASK_WATER = 8,
};

constexpr uint32_t PANEL_PULSE_MODE = 0x1E010204;
constexpr int PANEL_PULSE_MS = 500;
constexpr int PANEL_BLIK_REST_MS = 3000;
constexpr float PANEL_HOLD_ALPHA = 240.0f;
constexpr int BUTTON_GLOW_FLASH_MS = 400;
constexpr int BUTTON_GLOW_FLASHES = 5;
constexpr int LOCK_ICON_SHIFT = 4;

// Set by the tutorial: the icon pulse stops once lit, so the icons stay on.
extern bool gb_HoldPanelIcons;

// The shared sprites and pulses of the panel buttons.
struct sPanelShared {
    enum eIcon { WATER, POWER, MONEY, CARS, FRAME, FRAME_GLOW, FRAME_GLOW_SMALL, LOCK, CHECK, ICONS };
    CSprite* mIcons[ICONS] = {};
    cAnimation* mBlik = nullptr;
    cTimer mBlikTimer;
    cTwoStageValue mIconPulse;
    cTwoStageValue mFramePulse;
};

class UIBuildingButton : public UIWndButtonIE
{
public:
    explicit UIBuildingButton(int building);

    int OnKeyDown(int key, int position) override;
    int Draw() override;

    int GetBuilding() const { return mBuilding; }
    bool IsEnabled() const;
    bool AnyFlag() const;
    // False for a button that cannot be built whatever the player does; else the missing things.
    static bool GetIconMask(const UIBuildingButton* button, int* mask);

    // The shared resources (once, at data loading), their per-frame step, and the tutorial's reset.
    static void LoadSprites();
    static void UpdateShared(int dt);
    static void ResetIconPulse();
    static sPanelShared& Shared();

    // The missing-resource icons in the next free slots of the layout (0 buttons, 1 service panel).
    static void DrawCostIcons(const sPoint& point, int layout, bool money, bool cars, bool power, bool water);
    // The price, right and bottom aligned in the box, moved in by the cost-text shift.
    static void DrawCost(int cost, const sPoint& position, const sPoint& size);
    static void DrawFrameGlow(const sPoint& point, bool small, bool mirror);
    // A whole sprite in the pulse blend, white at the value's alpha (255 at most).
    static void DrawPulsed(CSprite* sprite, int x, int y, float alpha, bool mirror = false);

    int32_t mBuilding = 0;
    int32_t mCost = 0;
    uint8_t mFlags[BUTTON_FLAGS] = {};
};

// A panel's flash over the building that is new in this mission: five flashes, then never again.
struct sButtonGlow {
    int32_t mX = 0;
    int32_t mY = 0;
    CSprite* mSprite = nullptr; // the button's, not owned
    cTwoStageValue mAlpha;
    int32_t mNumOfGlow = 0;

    void Set(CSprite* sprite, int x, int y);
    void Start();
    void Update(int dt);
    void Draw();
    bool IsSpent() const { return mNumOfGlow >= BUTTON_GLOW_FLASHES; }
};
