#pragma once
// The HUD's power and water bars: production against demand with the demand slider, a red stretch
// for a shortage, the preview of a building's extra demand, and three station-upgrade buttons per
// resource, each locked while any of its reasons holds. The water side is the mirror of the power
// side. A resource's group slides in when its station stands on the map and out when it goes.

#include <cstdint>

#include "engine/ui/uiprogress.h"
#include "framework/animation.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/twostagevalue.h"
#include "framework/valuetimer.h"
#include "gui/widgets/animatedvalue.h"
#include "gui/widgets/basemenu.h"

class CSprite;
class UITip;

constexpr const char* RESOURCE_PANEL_FILE = "data/interface/resourcePanel.ini";

constexpr int RESOURCES = 2;         // 0 power, 1 water
constexpr int RESOURCE_BUTTONS = 3;  // upgrade buttons 1..3 of a resource
constexpr float RESOURCE_SCALE_MIN = 300.0f;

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

    void Build();

    // The four figures of the market player: demand power, demand water, production power and
    // production water.
    void OnResources(const int values[4]);
    void SetMoney(int money);
    void SetReason(int resource, int reason, bool on);
    void SetLimit(int resource, int limit);
    void UpdateButtonStates();
    // True over any of the six upgrade buttons.
    bool IsOverButtons(int x, int y);
    bool HitTest(int x, int y) override;

    int Notify(UIWnd* child) override;
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;
    bool OnEvent(cEvent* event) override;

    struct sResource {
        cAnimatedValue mDemand;
        cAnimatedValue mProduction;
        int mExtraDemand = 0;
        int mHighlight = 0; // 1..3, 0 none
        int mLimit = 0;
        uint8_t mReasons[RESOURCE_BUTTONS][RESOURCE_REASONS] = {};
        cTimer mSlide;
        int mSlideSpeed = 0;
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

    sResource mResources[RESOURCES];
    float mScale[4] = {RESOURCE_SCALE_MIN, RESOURCE_SCALE_MIN, RESOURCE_SCALE_MIN, RESOURCE_SCALE_MIN};
    cTwoStageValue mPreviewPulse;
    cTwoStageValue mRedPulse;
    int mMoney = 0;
    int mHovered = -1;

    UIWnd* Button(int resource, int number) const;
    UITip* Tip() const { return mTip; }
    float Scale() const { return mScale[0]; }
    bool IsButtonEnabled(int resource, int number) const;

private:
    UIWnd* mButtons[RESOURCES][RESOURCE_BUTTONS] = {};
    UITip* mTip = nullptr;
};

// A built panel from data/interface/resourcePanel.ini.
UIResourcePanel* CreateResourcePanel();
