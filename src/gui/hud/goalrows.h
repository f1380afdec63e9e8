#pragma once
// The rows of the goals window: earn money, own buildings of a type, bring buildings of a type to
// a rank; and the separator line between rows. A row is loaded from its section, then moved into
// place, its pictures with it.

#include "engine/ui/uiwnd.h"
#include "framework/animation.h"
#include "gui/widgets/basemenu.h"

class cMapTargets;

constexpr int GOAL_SELL_PICTURES = 5;
constexpr int GOAL_SELL_STEP = 70;
constexpr int GOAL_UPGRADE_RANK_MAX = 3;
// Pictures of a reached goal: tinted grey.
constexpr uint32_t GOAL_DONE_STYLE = 0x1E010404;
constexpr uint32_t GOAL_DONE_COLOR = 0x64646464;
constexpr int GOAL_DONE_TEXT_LEVEL = 100;

// Makes a copy of the named registry animation; false (the copy left empty) without one.
bool copyGoalAnim(const char* name, cAnimation* target);
void setGoalAnimDone(cAnimation* anim);

class UIGoalWnd : public UIBaseMenu {
public:
    UIGoalWnd() = default;

    void Load(const char* file, const char* section) override;
    int Draw() override;

    virtual void UpdateProgress(const cMapTargets* targets) = 0;
    virtual void SetComplete(bool flag);
    virtual void SetValue(int n) = 0;

    uint8_t mBlink = 1;
    uint8_t mComplete = 0;
    int mOrderKey = 0;

protected:
    // The row's own items after the signs.
    virtual void LoadItems(const char* file, const char* section) = 0;
    // The row's pictures, over its items.
    virtual void DrawPictures() = 0;
    // The dimmed look of a reached goal.
    virtual void SetDone() = 0;
    // Greys the named goal text when the row has it.
    void GreyText(const char* name);
    void AddGoalText(const char* file, const char* section);
};

class UIGoalMoney : public UIGoalWnd {
public:
    void Move(int dx, int dy) override;
    void UpdateProgress(const cMapTargets* targets) override;
    void SetValue(int n) override;

    cAnimation mAnim;
    sPoint mAnimPos{};

protected:
    void LoadItems(const char* file, const char* section) override;
    void DrawPictures() override;
    void SetDone() override;
};

class UIGoalSell : public UIGoalWnd {
public:
    explicit UIGoalSell(int type) : mType(type) {}
    ~UIGoalSell() override;

    void Move(int dx, int dy) override;
    void UpdateProgress(const cMapTargets* targets) override;
    void SetValue(int n) override;
    // Pictures drawn: one per required building, at most five.
    int Shown() const;

    int mType;
    cAnimation mAnims[GOAL_SELL_PICTURES];
    int mRequired = 0;
    int mReached = 0;
    cAnimation mGalka;
    sPoint mAnimPos{};

protected:
    void LoadItems(const char* file, const char* section) override;
    void DrawPictures() override;
    void SetDone() override;
};

class UIGoalUpgrade : public UIGoalWnd {
public:
    UIGoalUpgrade(int type, int rank) : mType(type), mRank(rank) {}
    ~UIGoalUpgrade() override;

    void Move(int dx, int dy) override;
    void UpdateProgress(const cMapTargets* targets) override;
    void SetValue(int n) override;
    // The rank held to 1..3: the row has pictures for ranks 0..3 only.
    int Rank() const;

    int mType;
    int mRank;
    cAnimation mAnims[GOAL_UPGRADE_RANK_MAX + 1];
    cAnimation mAsk;
    cAnimation mAskComplete;
    cAnimation mArrow;
    sPoint mAnimPos{};
    sPoint mAnimDelta{};
    sPoint mArrowPos{};
    sPoint mArrowDelta{};
    sPoint mAskDelta{};

protected:
    void LoadItems(const char* file, const char* section) override;
    void DrawPictures() override;
    void SetDone() override;
};

// A separator: its ignore sprite stretched to its width.
class UILine : public UIWnd {
public:
    int Draw() override;
};
