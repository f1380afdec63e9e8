#pragma once
// The HUD's power and water bars: production against demand with the demand slider, a red stretch
// for a shortage, the preview of a building's extra demand, and three station-upgrade buttons per
// resource, each locked while any of its reasons holds. The water side is the mirror of the power
// side. A resource's group slides in when its station stands on the map and out when it goes.

#include <cstdint>

#include "engine/core/vec2.h"
#include "engine/ui/uiprogress.h"
#include "framework/animation.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "framework/valuetimer.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/basemenu.h"

class CSprite;
class cMapEvent;
class UITip;

constexpr const char* RESOURCE_PANEL_FILE = "data/interface/resourcePanel.ini";

constexpr int RESOURCES = 2;        // 0 power, 1 water
constexpr int RESOURCE_BUTTONS = 3; // upgrade buttons 1..3 of a resource
constexpr float RESOURCE_SCALE_MIN = 300.0f;
constexpr int RESOURCE_FIGURE_STEPS = 20;  // updates a bar takes to reach a new figure
constexpr int RESOURCE_SLIDE_MS = 1000;
constexpr int RESOURCE_SLIDE_SPEED = 10;   // pixels per update, power rightwards
constexpr int RESOURCE_SLIDE_DISTANCE = RESOURCE_SLIDE_MS / 25 * RESOURCE_SLIDE_SPEED;
constexpr int RESOURCE_SHINE_SPEED = 5;

enum eResourceReason {
    RESOURCE_REASON_MONEY = 0,
    RESOURCE_REASON_OFF_MAP = 1,
    RESOURCE_REASON_NO_CARS = 2,
    RESOURCE_REASON_UPGRADE_PLANNED = 3,
    RESOURCE_REASON_BROKEN = 4,
    RESOURCE_REASON_SPARE = 5,
    RESOURCE_REASON_LIMIT = 6,
    RESOURCE_REASONS = 7
};

// A progress bar that fills from the right: the fill covers the right part, the track the rest,
// and the handle sits at the boundary a quarter of its width to the left.
class UIFlipProgress : public UIProgress
{
public:
    int Draw() override;
};

class UIResourcePanel : public UIBaseMenu, public IObserver
{
public:
    UIResourcePanel();
    ~UIResourcePanel() override;

    void Build(const char* file = RESOURCE_PANEL_FILE);

    // The market player's four figures: power demand, water demand, power production, water
    // production.
    void OnResources(const int values[4]);
    void SetMoney(int money);
    void SetReason(int resource, int reason, bool on);
    // Production at or above the limit locks the upgrades.
    void SetLimit(int resource, int limit) { if (IsResource(resource)) mRes[resource].mLimit = limit; }
    int GetLimit(int resource) const { return IsResource(resource) ? mRes[resource].mLimit : 0; }
    void UpdateButtonStates();
    // True over any of the six upgrade buttons.
    bool IsOverButtons(int x, int y);
    bool HitTest(int x, int y) override { return IsOverButtons(x, y); }

    int Notify(UIWnd* child) override;
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;
    // Never consumes.
    bool OnEvent(cEvent* event) override;

    // Button number 1..3 of the resource; null outside.
    UIWnd* Button(int resource, int number) const;
    UIProgress* Generate(int resource) const { return IsResource(resource) ? mGenerate[resource] : nullptr; }
    UIWnd* Bar(int resource) const { return IsResource(resource) ? mBar[resource] : nullptr; }
    UITip* Tip() const { return mTip; }
    float Scale() const { return mScale; }
    bool IsLocked(int resource, int number) const;
    bool HasReason(int resource, int number, int reason) const;
    // The price of upgrade button number of the resource's station.
    static int UpgradePrice(int resource, int number);
    CSprite* RedSprite(int resource) const { return IsResource(resource) ? mRed[resource] : nullptr; }
    CSprite* SliderSprite() const { return mSlider; }
    // The screen x of a figure on the resource's bar (water counts from the right end).
    int BarPoint(int resource, float figure) const;

    struct sResource {
        cAnimatedValue mDemand;
        cAnimatedValue mProduction;
        int mExtraDemand = 0;
        int mHighlight = 0; // 1..3, 0 none
        int mLimit = 0;
        uint8_t mReasons[RESOURCE_BUTTONS][RESOURCE_REASONS] = {};
        cTimer mSlide;
        int mSlideSpeed = 0;
        int mSlideOffset = 0; // how far the group stands from its place in the file
        bool mBlink = false;
        float mShineX = 0.0f;
        float mShineSpeed = 0.0f;
        cAnimation mSliderGlow;
        bool mSliderGlowOn = false;
        cValueTimer mUpgrade;
        cTwoStageValue mGlowAlpha;
        cTwoStageValue mGlowScale;
        bool mGlowOn = false;
    };

    sResource mRes[RESOURCES];
    float mScale = RESOURCE_SCALE_MIN;
    cTwoStageValue mPreviewPulse;
    cTwoStageValue mRedPulse;
    int mMoney = 0;
    int mHovered = -1;

private:
    static bool IsResource(int r) { return r == 0 || r == 1; }
    void OnMapEvent(const cMapEvent& event);
    void SetStationOnMap(int resource, bool on);
    void UpdateSlide(int resource, int ms);
    void UpdateScale();
    void UpdateRising(int resource, int ms);
    void MoveGroup(int resource, int dx);
    int ButtonAt(int x, int y) const;

    void DrawRed(int resource, float from, float to, float alpha);
    void DrawShine(int resource);
    void DrawGlows(int resource);
    void DrawSliders(int resource);
    void DrawButtons(int resource);
    void DrawUpgrade(int resource);
    void DrawAmounts(int resource);

    UIWnd* mButtons[RESOURCES][RESOURCE_BUTTONS] = {};
    UIWnd* mBar[RESOURCES] = {};
    UIProgress* mGenerate[RESOURCES] = {};
    UITip* mTip = nullptr;

    CSprite* mRed[RESOURCES] = {};
    CSprite* mShine = nullptr;
    CSprite* mSign[RESOURCES] = {};
    sPoint mSignPos[RESOURCES] = {};
    CSprite* mGlow[RESOURCES] = {};
    CSprite* mSlider = nullptr;
    int mSliderDeltaY = 0;
    sPoint mUpgradePos[RESOURCES] = {};
    cAnimation* mUpgradeBar = nullptr; // the registry's, shared
};

// A built panel from data/interface/resourcePanel.ini.
UIResourcePanel* CreateResourcePanel();
