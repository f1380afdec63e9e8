#pragma once
// Timed tutorial actions: after a time-out each looks for a client or building that suits its
// lesson, makes the situation happen and shows its step. A try that finds nothing re-arms the
// timer with the action's retry period.

#include "engine/core/vec2.h"
#include "framework/timer.h"

class cBuilding;
class cGame;
class cTutorial;

class cTutorialAction {
public:
    cTutorialAction(cTutorial* tutorial, cGame* game, int timeout);
    virtual ~cTutorialAction() = default;

    // 1 when done (the tutorial then deletes the action), else 0.
    virtual int Update(int dt);

    const cTimer& GetTimer() const { return mTimer; }

protected:
    // One attempt when the timer fires; true when the situation was made.
    virtual bool Try() = 0;
    // The period after a failed try.
    virtual int RetryPeriod() const { return 3000; }

    cTutorial* mTutorial;
    cGame* mGame;
    cTimer mTimer;
};

// A client whose building is fit asks the player for a gift (step 42).
class cTutorialGiftAction : public cTutorialAction {
public:
    cTutorialGiftAction(cTutorial* tutorial, cGame* game);

protected:
    bool Try() override;

private:
    int mGiftCost = 0;
};

// Of two or more fit clients the least content one is about to leave (step 48).
class cTutorialClientLeaveAction : public cTutorialAction {
public:
    cTutorialClientLeaveAction(cTutorial* tutorial, cGame* game);

protected:
    bool Try() override;
    int RetryPeriod() const override { return 1000; }
};

// A power or water building waiting to break breaks now.
class cTutorialBrokenBuildingAction : public cTutorialAction {
public:
    cTutorialBrokenBuildingAction(cTutorial* tutorial, cGame* game);

protected:
    bool Try() override;
};

// The garage just placed is offered its upgrade.
class cTutorialGarageUpgradeAction : public cTutorialAction {
public:
    cTutorialGarageUpgradeAction(cTutorial* tutorial, cGame* game, cBuilding* building, sPoint point);

protected:
    bool Try() override;
    int RetryPeriod() const override { return 1000; }

private:
    cBuilding* mBuilding;
    sPoint mPoint;
};

// A waiting client asks for the next plain upgrade of its building.
class cTutorialClientAskUpgradeAction : public cTutorialAction {
public:
    cTutorialClientAskUpgradeAction(cTutorial* tutorial, cGame* game);

protected:
    bool Try() override;
};

// A waiting client asks for the next power or water upgrade of its building.
class cTutorialClientPowerUpgradeAction : public cTutorialAction {
public:
    cTutorialClientPowerUpgradeAction(cTutorial* tutorial, cGame* game);

protected:
    bool Try() override;
};
