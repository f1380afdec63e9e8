// The pictures and balance values every building window shares.

#include "buildings/buildingwnd.h"

#include "buildings/buildfactory_anim.h"
#include "framework/animationmanager.h"
#include "tables/balance.h"

namespace {

// A name's place in the table is its GFX index, so the order must match the constants. A surplus
// name won't compile, but a missing one leaves a null pointer at the end.
constexpr const char* GFX_NAMES[GFX_MAX] = {
    "BuildingButton_RentMoney",     "BuildingButton_AskUpgrade",     "BuildingButton_AskEnergyUpgrade",
    "BuildingButton_AskWaterUpgrade", "BuildingButton_CloudPad",     "Ground_Garbage_Sign",
    "BuildingButton_EnergyUpgrade", "BuildingButton_WaterUpgrade",   "BuildingButton_BuildBarEmpty",
    "BuildingButton_BuildBarFull",  "BuildingButton_Galka",          "BuildingButton_Rent",
    "Building_For_Sale",            "Building_For_SaleDisabled",     "Interface_Client_Wish",
};

// One per work icon; the furniture slot shows the upgrade tool again.
constexpr const char* TOOL_NAMES[TOOL_ANIMS_MAX] = {
    "BuildingButton_Build",           "BuildingButton_Repair",          "BuildingButton_Upgrade",
    "BuildingButton_EnergyUpgradeAnim", "BuildingButton_WaterUpgradeAnim", "BuildingButton_Furniture",
    "BuildingButton_Upgrade",         "BuildingButton_Demolish",
};

// The flags are needed because the animations are stored by value: an entry exists even when its
// record wasn't found, and only the flag tells the two apart.
struct sSharedGfx {
    cAnimation mGfx[GFX_MAX];
    bool mHasGfx[GFX_MAX] = {};
    cAnimation mTools[TOOL_ANIMS_MAX];
    bool mHasTool[TOOL_ANIMS_MAX] = {};
};

sSharedGfx& shared()
{
    // Built on the first call, so it doesn't depend on the order in which other files' static
    // objects are set up.
    static sSharedGfx gfx;
    return gfx;
}

// The blink every wish cloud past its time shares: 255 to 0 and back.
cValueTimer& sharedBlink()
{
    static cValueTimer blink;
    return blink;
}

} // namespace

// These are starting values; LoadGfx overwrites them all from the balance tables.
int cBuildingWnd::mAskScalePeriod = 400;
int cBuildingWnd::mResourceNotEnoughPeriod = 500;
int cBuildingWnd::mResourceNotEnoughOpacity = 110;
float cBuildingWnd::mRentTreshold = 0.9f;
int cBuildingWnd::mRentPulsePeriod = 600;
float cBuildingWnd::mRentPulseAmplitude = 0.15f;
sColor cBuildingWnd::mRentCircleColors[3] = {sColor(255, 255, 255, 255), sColor(255, 255, 255, 255),
                                             sColor(255, 255, 255, 255)};

void cBuildingWnd::LoadGfx()
{
    sSharedGfx& gfx = shared();
    for (int i = 0; i < GFX_MAX; ++i) {
        const cAnimation* anim = getAnimationAsked(GFX_NAMES[i]);
        // The flag and the animation are both rewritten on a miss, so a repeated load leaves
        // nothing stale.
        gfx.mHasGfx[i] = anim != nullptr;
        gfx.mGfx[i] = anim ? *anim : cAnimation{};
    }
    for (int i = 0; i < TOOL_ANIMS_MAX; ++i) {
        const cAnimation* anim = getAnimationAsked(TOOL_NAMES[i]);
        gfx.mHasTool[i] = anim != nullptr;
        gfx.mTools[i] = anim ? *anim : cAnimation{};
        // Looping is off so that a run comes to an end, which is what UpdateButtonAnims waits for
        // to turn it round.
        gfx.mTools[i].Set(ANIM_LOOP, false);
        gfx.mTools[i].Set(ANIM_REVERSE, false);
        resetAnim(&gfx.mTools[i]);
        gfx.mTools[i].mFinished = false;
    }
    const cBalanceReader balance;
    mAskScalePeriod = balance.GetInt("buildingGfx", "askScalePeriod");
    mResourceNotEnoughPeriod = balance.GetInt("buildingGfx", "resourceNotEnoughPeriod");
    mResourceNotEnoughOpacity = balance.GetInt("buildingGfx", "resourceNotEnoughOpacity");
    mRentTreshold = balance.GetFloat("rentPulse", "treshold");
    mRentPulsePeriod = balance.GetInt("rentPulse", "period");
    mRentPulseAmplitude = balance.GetFloat("rentPulse", "amplitude");
    mRentCircleColors[0] = balance.GetColor("rentCircleEmpty");
    mRentCircleColors[1] = balance.GetColor("rentCircleMedium");
    mRentCircleColors[2] = balance.GetColor("rentCircleFull");
}

// The tools and the blink are common to all windows, so this belongs once in a frame; a call per
// window would speed them up with the number of windows.
void cBuildingWnd::UpdateButtonAnims(int dt)
{
    sSharedGfx& gfx = shared();
    for (int i = 0; i < TOOL_ANIMS_MAX; ++i) {
        cAnimation& tool = gfx.mTools[i];
        // A record without a picture has nothing to play.
        if (!gfx.mHasTool[i] || tool.mTimeTotal <= 0)
            continue;
        updateAnim(&tool, dt);
        // Each end flips the direction, so a tool plays forwards, then backwards, then forwards
        // again.
        if (tool.mFinished) {
            tool.Set(ANIM_REVERSE, !tool.Has(ANIM_REVERSE));
            resetAnim(&tool);
            // The flip above depends on this flag, so each run begins with it cleared.
            tool.mFinished = false;
        }
    }
    UpdateSharedBlink(dt);
}

// Null means a bad index or a record that wasn't found. Otherwise the pointer leads to the shared
// animation itself, and a change made through it shows in every window.
cAnimation* cBuildingWnd::GetGfx(int index)
{
    if (index < 0 || index >= GFX_MAX || !shared().mHasGfx[index])
        return nullptr;
    return &shared().mGfx[index];
}

cAnimation* cBuildingWnd::GetToolAnim(int icon)
{
    if (icon < 0 || icon >= TOOL_ANIMS_MAX || !shared().mHasTool[icon])
        return nullptr;
    return &shared().mTools[icon];
}

void cBuildingWnd::UpdateSharedBlink(int dt)
{
    cValueTimer& blink = sharedBlink();
    // The blink is started by the first update; after that it is only advanced while it keeps
    // running.
    if (blink.mIsStopped) {
        blink.Set(WISH_BLINK_TIME, 255.0f, 0.0f, true);
        blink.mIsReverse = true;
    }
    blink.Update(dt);
}

float cBuildingWnd::SharedBlinkValue()
{
    // A stopped timer reads as opaque, the same 255 the blink starts from, so a cloud doesn't jump
    // when it begins.
    return sharedBlink().mIsStopped ? 255.0f : sharedBlink().mValue;
}
