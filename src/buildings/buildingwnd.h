#pragma once
// The window that shows one plot and its building: its pictures (ground, construction, the
// finished building with its gate, demolition, extra parts and parked cars), its visual state, the
// work icon over it, the pulse, the order-key sign, the hover marks, the rent circle and which
// services it shows. The building drives it through the setters below; the building factory gives
// it its pictures.

#include <vector>

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/types.h"
#include "framework/valuetimer.h"
#include "map/mapobject.h"

class cBuilding;

// Extra animated parts of a building (smoke, a flag, a light).
constexpr int ANIM_GFX_MAX = 2;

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

// World pixels.
struct sBoundRect {
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;
    bool operator==(const sBoundRect&) const = default;
};

// What lies under a building: its bottom picture and, when the type has one, a second one at its
// own offset. The map draws it as an object of its own.
struct sBuildingBottom : public cMapObject {
    void Draw(const sPoint& screen) override;
    int Update(int ms) override;

    cAnimation mBottom;
    cAnimation mBottom2;
    sPoint mBottom2Delta;
};

class cBuildingWnd : public cMapObject {
public:
    static constexpr int PULSE_TIME = 150;      // each half of the pulse and of the icon pulse
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr int SIGN_FADE_TIME = 800;
    static constexpr int SIGN_SCALE_TIME = 400; // each half of the sign's scale pulse

    cBuildingWnd();
    cBuildingWnd(const sPoint& faceDelta, const sPoint& forSaleDelta);
    ~cBuildingWnd() override;
    // It owns its child objects: copies go through CopyGfxFrom.
    cBuildingWnd(const cBuildingWnd&) = delete;
    cBuildingWnd& operator=(const cBuildingWnd&) = delete;

    // Moves the window with every picture, extra part and parked car.
    void SetPos(const sPoint& pos) override;
    // The pictures of the visual state at the window's screen point.
    void Draw(const sPoint& screen) override;
    // Advances the pictures of the visual state, the gate, the extra parts and the parked cars.
    int Update(int ms) override;

    // Set-up (buildingwnd_gfx.cpp). Every animation is copied; a null one is none.
    void InitGround();
    void SetGroundAnims(const sPoint& frameDelta, const cAnimation* frame, const cAnimation* place,
                        const cAnimation* grid);
    void SetDemolishAnims(const cAnimation* up, const cAnimation* down, const sPoint& upDelta,
                          const sPoint& downDelta);
    void SetNormalAnim(const cAnimation* normal, const cAnimation* bottom, const cAnimation* bottom2,
                       const sPoint& bottom2Delta, const cAnimation* construction);
    void SetGateAnim(const cAnimation* gate, const sPoint& gateDelta);
    // An extra part at a world position, drawn in order by its centre; a third is refused.
    void AddAnimGfx(const cAnimation* anim, const sPoint& pos, const sPoint& center);
    // n parked-car objects showing the animation, replacing any there were; the caller places them.
    void CreateAnimArray(int n, const cAnimation* anim);
    // Pictures, part positions (relative to the window) and deltas of another window; the
    // window's own extra parts and parked cars go first.
    void CopyGfxFrom(const cBuildingWnd& other);
    // The gate opens (forward) or closes (backward) over the period.
    void PlayGateAnim(bool open, int period);
    bool HasGate() const { return isAnimInited(&mGateAnim.mAnim); }
    int GetAnimGfxAmount() const { return mAnimGfxAmount; }
    cMapAnimObject* GetAnimGfx(int index) const;
    // At most max of the parked cars, the first ones.
    int GetParkedCarsCount(int max) const;
    cMapAnimObject* GetParkedCar(int index) const;
    int GetParkedCarObjects() const { return int(mParkedCars.size()); }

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

    // Deltas from the tables: the ground's face and for-sale sign, the type's others.
    sPoint mFaceDelta;
    sPoint mForSaleDelta;
    sPoint mBuildDelta;
    sPoint mMapDelta;
    sPoint mFromBottomDelta;
    sPoint mBuildIconDelta;
    sPoint mOrderIconDelta;
    sPoint mFrameDelta;
    sPoint mGateDelta;
    sBoundRect mBoundRect;

    // The pictures; each sits at its own world position and moves with the window.
    cMapAnimObject mFrame;
    cMapAnimObject mPlace;
    cMapAnimObject mGrid;
    cMapAnimObject mNormal;
    cMapAnimObject mConstruction;
    cMapAnimObject mGateAnim;
    cMapAnimObject mDemolishUp;
    cMapAnimObject mDemolishDown;
    sBuildingBottom mBottom;
    cAnimation mGarbageAnim;

private:
    void DeleteChildren();
    void DrawPicture(const sPoint& screen, cMapAnimObject& picture);

    void SetWorkIcon(int icon);
    sServiceShow* Service(int service);

    cMapAnimObject* mAnimGfx[ANIM_GFX_MAX] = {};
    int mAnimGfxAmount = 0;
    std::vector<cMapAnimObject*> mParkedCars;
};
