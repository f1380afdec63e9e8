#pragma once
// The window that shows one plot and its building: its visual state, the work icon over it, the
// pulse, the order-key sign, the hover marks, the rent circle and which services it shows. The
// building drives it through the setters below.

#include "framework/types.h"
#include "framework/valuetimer.h"

class cBuilding;

enum eBuildingWndState : int {
    WND_STATE_GROUND = 0,
    WND_STATE_PLANNED = 1,
    WND_STATE_CONSTRUCTION = 2,
    WND_STATE_NORMAL = 3,
    WND_STATE_WORK = 4,
    WND_STATE_REPAIR = 5,
};

// The icon over a building at work, one per tool animation; WORK_ICON_DONE hides the build bar.
enum eWorkIcon : int {
    WORK_ICON_BUILD = 0,
    WORK_ICON_REPAIR = 1,
    WORK_ICON_UPGRADE = 2,
    WORK_ICON_POWER = 3,
    WORK_ICON_WATER = 4,
    WORK_ICON_SERVICE = 5,
    WORK_ICON_CLEAN = 7,
    WORK_ICON_DONE = 8,
};

// The builder's and the repairer's loads, queued as services.
constexpr int SERVICE_BUILD = 20;
constexpr int SERVICE_REPAIR = 21;

// How the window shows a service.
enum eServiceShow : int {
    SERVICE_SHOW_NONE = 0,
    SERVICE_SHOW_UPGRADING = 1, // its pieces grow in over the work time
    SERVICE_SHOW_INSTALLED = 2,
};

struct sServiceShow {
    int mMode = SERVICE_SHOW_NONE;
    int mTime = 0;            // the work time of an upgrading service
    bool mIsHighlight = false; // a newly installed service
};

class cBuildingWnd {
public:
    static constexpr int PULSE_TIME = 150;      // each half of the pulse and of the icon pulse
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr int SIGN_FADE_TIME = 800;
    static constexpr int SIGN_SCALE_TIME = 400; // each half of the sign's scale pulse

    cBuildingWnd();
    virtual ~cBuildingWnd();
    cBuildingWnd(const cBuildingWnd&) = default;
    cBuildingWnd& operator=(const cBuildingWnd&) = default;

    void SetBuilding(cBuilding* building) { mBuilding = building; }
    cBuilding* GetBuilding() const { return mBuilding; }
    int GetState() const { return mState; }
    int GetType() const { return mType; }
    int GetWorkIcon() const { return mWorkIcon; }
    const sServiceShow& GetServiceShow(int service) const;

    // Visual states.
    void PlanBuild(int type);
    void StartBuildBar(int time);
    void SetNormal();
    void SetRepair();
    void StartCleaningAnim(int time);
    void ResetToGround();
    // Picks the work icon of the work the building has just started.
    void RefreshButtons();

    // Services shown on the building.
    void ShowQueuedService(int service, int time);
    void InstallServiceGfx(int service, bool noHighlight);
    void HideService(int service);
    // Every service, or (all false) every service but the upgrades 10..18.
    void RemoveServiceIcons(bool all);

    void SetPulse(bool on);
    bool IsPulse() const { return mIsPulse; }
    void ShowSign(bool show, bool fade);
    bool IsSignShown() const { return mIsSignShown; }
    void SetHover(bool on);
    void StartRentCircle(int period);
    void StopRentCircle();

    cBuilding* mBuilding = nullptr; // not owned
    int mType = 0;
    int mState = WND_STATE_GROUND;

    int mWorkIcon = WORK_ICON_DONE;
    cValueTimer mWorkIconScaleUp;
    cValueTimer mWorkIconScaleDown;
    cValueTimer mBuildBar; // the construction over its time, 0 to 1
    cValueTimer mCleaning; // the cleaning of a littered plot, 0 to 1

    bool mIsPulse = false;
    cValueTimer mPulseUp;
    cValueTimer mPulseDown;

    bool mIsSignShown = false;
    bool mIsSignOff = false; // fading out
    cValueTimer mSignAlpha;
    cValueTimer mSignScaleUp;
    cValueTimer mSignScaleDown;

    bool mIsHover[2] = {};

    cValueTimer mRentCircle;
    bool mIsRentPulse = false;

    sServiceShow mServices[SERVICE_MAX];

private:
    void SetWorkIcon(int icon);
    sServiceShow* Service(int service);
};
