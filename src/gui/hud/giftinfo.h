#pragma once
// The framed label over a rented building while the gift tool aims at it: the building's name
// and a row of hearts for the tenant's satisfaction, with a breaking heart when one is lost. It
// fades in and hides itself once the building has no settled tenant; the level keeps one and
// draws it over the map.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/valuetimer.h"
#include "gui/widgets/basemenu.h"
#include "gui/widgets/frame.h"

class CSprite;
class cBuilding;

constexpr const char* GIFT_INFO_FILE = "data/interface/giftInfo.ini";
constexpr int GIFT_INFO_LEVELS = 4;
constexpr int GIFT_INFO_FADE_MS = 500;

// The hearts shown at each upgrade level, filled by UIGiftInfo::LoadBalance.
extern int gb_GiftHeartsMax[GIFT_INFO_LEVELS];

class UIGiftInfo : public UIBaseMenu {
public:
    UIGiftInfo() { SetName("GiftInfo"); }
    ~UIGiftInfo() override;

    // heartsMax0..3 of [gift]: the hearts shown at each upgrade level.
    static void LoadBalance();
    static int HeartsMax(int level);
    // The full hearts drawn for a satisfaction out of max.
    static int HeartsCount(int max, float hearts);

    using UIBaseMenu::Load;
    void Load(const char* file, const char* section) override;
    void Show(cBuilding* building, const sPoint& point);
    int Update(int ms) override;
    int Draw() override;

    UIFrame mFrame;
    CSprite* mArrow = nullptr;
    uint8_t mIsShown = 0;
    int mOldX = 0;
    int mOldY = 0;
    cBuilding* mBuilding = nullptr;
    cAnimation mHeart;
    cAnimation mHeartEmpty;
    cAnimation mHeartBreak;
    int mLastCount = 0;
    int mDeltaX = 0;
    int mDeltaY = 0;
    int mBarX = 0;
    int mBarY = 0;
    int mBarSize = 0;
    cValueTimer mFade;

private:
    bool HasSettledTenant() const;
    int Level() const;
    float Hearts() const;
    void DrawHearts(int alpha);
};

UIGiftInfo* CreateGiftInfo();
