#pragma once
// The satisfaction bar of the building pop-up: filled by the building's hearts, coloured from the
// empty towards the threshold colour below the rent threshold and in the full colour from it on,
// the rent counted up under it, and the Rent button that becomes usable at the threshold with a
// glow and a sweeping highlight. The Rent click goes up to the pop-up.

#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/buttonglow.h"

class CSprite;
class cAnimation;

constexpr const char* HEARTS_BAR_FILE = "data/popup/heartsBar.ini";
constexpr float HEARTS_BAR_RENT_FILL = 0.7f;
constexpr int HEARTS_BAR_FILL_DELAY = 300;
constexpr float HEARTS_BAR_STEPS = 60.0f;
constexpr uint32_t HEARTS_BAR_STYLE = 0x1E010402;

struct sHeartsBarColors {
    sColor mEmpty;
    sColor mFull;
    sColor mThreshold;
};

class UIHeartsBar : public UIBaseMenu
{
public:
    UIHeartsBar() = default;
    ~UIHeartsBar() override;

    // The three colours of the balance file, read once while the program loads.
    static void LoadColors();
    static sHeartsBarColors& Colors();
    // The bar's colour at a fill.
    static sColor FillColor(float fill);

    void Build();
    // True when this call made Rent usable.
    bool SetHearts(float fill, bool immediate);
    void SetRentCost(int cost, bool immediate);
    void ResetRent();
    void ShowRent();
    sPoint GetFillPoint() const;

    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;

    CSprite* mBar = nullptr;
    int mBarX = 0;
    int mBarY = 0;
    cAnimatedValue mFill;
    cAnimatedValue mRent;
    ButtonGlow mGlow;
    int mGlowX = 0;
    int mGlowY = 0;
    cAnimation* mBlik = nullptr; // the registry's
};
