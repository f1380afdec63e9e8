#pragma once
// The window that shows one plot and its building: its pictures (ground, construction, the
// finished building with its gate, demolition, extra parts and parked cars), its visual state, the
// service pieces, the buttons and signs over it, the pulse, the rent circle and the fade of a
// building without power or water. The building drives it through the setters below; the building
// factory gives it its pictures; the map draws it, its bottom, its ground sign and its pieces in
// depth order, then its buttons and signs over everything.

#include <vector>

#include "buildings/buildingbottom.h"
#include "engine/core/color.h"
#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/types.h"
#include "framework/valuetimer.h"
#include "map/mapobject.h"

class cBuilding;
class cBuildingServicesGfx;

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

// World pixels.
struct sBoundRect {
    int mLeft = 0;
    int mTop = 0;
    int mRight = 0;
    int mBottom = 0;
    bool operator==(const sBoundRect&) const = default;
};

// The six buttons over a building, in the order the map draws them.
enum eBuildingButton : int {
    BUTTON_CLIENT_WISH = 0,
    BUTTON_RENT = 1,
    BUTTON_UPGRADE_WISH = 2,
    BUTTON_RESOURCE_WISH = 3,
    BUTTON_BUILD_BAR = 4,
    BUTTON_REPAIR = 5,
    BUTTONS_MAX = 6,
};

// Each channel from `from` towards `to` by the factor, in 1/256 steps.
sColor lerpColor(const sColor& to, const sColor& from, float factor);

// The pictures every window shares, loaded by LoadGfx.
enum eBuildingGfx : int {
    GFX_RENT_MONEY = 0,
    GFX_ASK_UPGRADE,
    GFX_ASK_ENERGY_UPGRADE,
    GFX_ASK_WATER_UPGRADE,
    GFX_CLOUD_PAD,
    GFX_GARBAGE_SIGN,
    GFX_ENERGY_UPGRADE,
    GFX_WATER_UPGRADE,
    GFX_BUILD_BAR_EMPTY,
    GFX_BUILD_BAR_FULL,
    GFX_GALKA,
    GFX_RENT,
    GFX_FOR_SALE,
    GFX_FOR_SALE_DISABLED,
    GFX_CLIENT_WISH,
    GFX_MAX,
};
// The tool animations, one per work icon 0..7.
constexpr int TOOL_ANIMS_MAX = 8;

class cBuildingWnd;

// The for-sale board or the garbage sign of an empty plot, drawn in the map's depth order.
struct sGroundSign : public cMapObject {
    void Draw(const sPoint& screen) override;
    int Update(int) override { return 0; }

    cBuildingWnd* mWnd = nullptr; // the window it belongs to
};

class cBuildingWnd : public cMapObject {
public:
    static constexpr int PULSE_TIME = 150;      // each half of the pulse and of the icon pulse
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr int SIGN_FADE_TIME = 800;
    static constexpr int SIGN_SCALE_TIME = 400; // each half of the sign's scale pulse

    static constexpr int WISH_BLINK_TIME = 500; // each half of the wish cloud's blink
    static constexpr float WISH_BLINK_FROM = 0.75f; // share of the wish's wait

    cBuildingWnd();
    cBuildingWnd(const sPoint& faceDelta, const sPoint& forSaleDelta);

    // The pictures every window shares and the balance values; once at start-up.
    static void LoadGfx();
    // The shared tool animations play back and forth; then the shared blink.
    static void UpdateButtonAnims(int dt);
    // While the game is paused no window changes.
    static void SetPaused(bool paused) { mIsPaused = paused; }
    static bool IsPaused() { return mIsPaused; }
    // The service piece the developer keys move (0..8).
    static void SelectServiceGfx(int index) { mSelectedServiceGfx = index; }
    static int GetSelectedServiceGfx() { return mSelectedServiceGfx; }
    // A shared picture; null before LoadGfx or for a name the registry lacks.
    static cAnimation* GetGfx(int index);
    static cAnimation* GetToolAnim(int icon);

    ~cBuildingWnd() override;
    // It owns its child objects: copies go through CopyGfxFrom.
    cBuildingWnd(const cBuildingWnd&) = delete;
    cBuildingWnd& operator=(const cBuildingWnd&) = delete;

    // Moves the window with every picture, extra part, parked car, its sign and its pieces.
    void SetPos(const sPoint& pos) override;
    // The body of the visual state at the window's screen point (signs and buttons draw apart).
    void Draw(const sPoint& screen) override;
    // Once a frame: the board's fade, the rent pulse, the pictures, the pieces, the pulses, the
    // wish cloud and the supply fade. Nothing while paused.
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
    // How many parked cars to show for a parked count: never more than the window has.
    int GetParkedCarsCount(int max) const;
    cMapAnimObject* GetParkedCar(int index) const;
    int GetParkedCarObjects() const { return int(mParkedCars.size()); }

    void SetBuilding(cBuilding* building) { mBuilding = building; }
    cBuilding* GetBuilding() const { return mBuilding; }
    int GetState() const { return mState; }
    int GetType() const { return mType; }
    int GetWorkIcon() const { return mWorkIcon; }

    // The map's clicks and overlays (buildingwnd_buttons.cpp).
    // In the bound quad, or in the body of a building that stands; with signs also on the repair
    // cloud, the upgrade wish cloud or the key sign.
    bool HitTest(const sPoint& world, bool withSigns);
    // Whether button kind 0..5 shows now, with its world centre and size.
    bool GetButton(int kind, sPoint& pos, sPoint& size);
    // The button centred on the screen point.
    void DrawButton(int kind, const sPoint& screen);
    // Over everything: the for-sale texts and the pulse mark at the window's screen point.
    void DrawSigns(const sPoint& screen);
    // The footprint around the plot's map point: ground bound size along the map's axes.
    static void SetBoundQuad(const sVec2& oy, const sPoint& groundBoundSize, cBuildingWnd* wnd, const sVec2& ox);
    const sPoint* GetBoundQuad() const { return mBoundQuad; }
    // Developer moving: the window with everything on it, or its selected service piece.
    void Move(const sPoint& direction);
    void UpdateServicesGfx(const sPoint& direction);

    // The map's draw list.
    sBuildingBottom* GetBottom() { return &mBottom; }
    sGroundSign* GetGroundSign() { return &mGroundSign; }
    cMapAnimObject* GetDemolishAnim(int index);
    bool HasDemolishAnim(int index) const;
    cBuildingServicesGfx* GetServicesGfx() const { return mServicesGfx; }
    // A service piece; null past the end, on a hidden plot or without services.
    cMapObject* GetPiece(int index) const;
    bool IsSignOff() const { return mIsSignOff; }
    // The window's opacity: 255, lower while power or water is missing.
    int GetSupplyAlpha() const;
    float GetPulseScale() const;
    float GetAskScale() const;
    // The wish cloud's scale pulse starts over (1 to 1.5 to 1): the client shows its wish.
    void RestartAskPulse();
    float GetRentPulseScale() const;
    int GetSignAlpha() const;
    // The wish clouds' alpha: 255, blinking once the wish has run most of its wait.
    int WishAlpha() const;
    float GetSignScale() const;
    // Not hidden, nobody's, no client, an empty plot.
    bool IsForSale() const;
    // Where the board of the plot stands (its centre), world pixels.
    sPoint SignCenter() const;
    // The ground sign object stands at the board; the shared pictures give its size.
    void PlaceGroundSign();
    // The for-sale board or the garbage sign (through the ground sign object).
    void DrawGroundSign(const sPoint& screen);

    // Balance values, read by LoadGfx.
    static int mAskScalePeriod;
    static int mResourceNotEnoughPeriod;
    static int mResourceNotEnoughOpacity;
    static float mRentTreshold;
    static int mRentPulsePeriod;
    static float mRentPulseAmplitude;
    static sColor mRentCircleColors[3]; // empty, medium, full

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
    cValueTimer mRentPulse; // 0 to 1 over the pulse's period

    sColor mColor{255, 255, 255, 255};
    cValueTimer mSupplyFade; // the opacity
    bool mIsSupplied = true;
    bool mIsWishBlink = false; // the wish has run past most of its wait
    bool mIsRentPulseDone = false; // once per rent
    bool mWasHidden = false;
    cValueTimer mAskScaleUp;
    cValueTimer mAskScaleDown;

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
    sGroundSign mGroundSign;
    cAnimation mGarbageAnim;
    sPoint mBoundQuad[4];
    // The extra parts, owned; the map reads them for its draw list (AddAnimGfx fills them).
    cMapAnimObject* mAnimGfx[ANIM_GFX_MAX] = {};
    int mAnimGfxAmount = 0;

private:
    void DeleteChildren();
    void DrawPicture(const sPoint& screen, cMapAnimObject& picture);

    void SetWorkIcon(int icon);
    void MoveChildren(const sPoint& by);
    bool IsButtonShown(int kind) const;
    sPoint RoofPoint(const sPoint& size) const;
    static void UpdateSharedBlink(int dt);
    static float SharedBlinkValue();
    void UpdatePulses(int ms);
    void ApplySupplyAlpha();
    void DrawRent(const sPoint& screen, float scale);
    void DrawWishCloud(const sPoint& screen, float scale, int gfx, int service);
    void DrawBuildBar(const sPoint& screen);
    void UpdateRent(int ms);
    void UpdateWish(int ms);
    void UpdateSupply(int ms);
    void UpdateSign(int ms);
    const char* ServiceScript() const;
    void CreateServicesGfx();

    static bool mIsPaused;
    static int mSelectedServiceGfx;

    cBuildingServicesGfx* mServicesGfx = nullptr;

    std::vector<cMapAnimObject*> mParkedCars;
};
