#pragma once
// Whatever can hold a building: the player, who owns plots, and the clients, who rent them. The
// market player also keeps the money and the level's power and water totals, and tells its
// observers about every change of them.

#include "framework/events.h"
#include "framework/observer.h"

class cBuilding;

class cOwner {
public:
    cOwner() = default;
    cOwner(const cOwner&) = default;
    cOwner& operator=(const cOwner&) = default;

    // The sprite that shows the owner.
    virtual const char* GetIconName() const = 0;
    virtual ~cOwner() = default;
};

class cMarketPlayer : public ISubject, public IObserver, public cOwner {
public:
    static constexpr int MONEY_MAX = 10000000;
    static constexpr int RESOURCES_SIZE = cMarketPlayerEvent::VALUES_SIZE;

    cMarketPlayer() = default;
    ~cMarketPlayer() override = default;
    cMarketPlayer(const cMarketPlayer&) = delete;
    cMarketPlayer& operator=(const cMarketPlayer&) = delete;

    // Sends kind 1.
    virtual void OnMoneyChanged();
    // Which kind of market player this is; 0 the person at the keyboard.
    virtual int GetPlayerKind() const = 0;

    int GetMoney() const { return mMoney; }
    // Nothing for 0 or less; never below 0.
    void SpendMoney(int amount);
    // Nothing for 0 or less; never above MONEY_MAX.
    void AddMoney(int money);
    // A value outside 0..MONEY_MAX - 1 is reported; it is kept within 0..MONEY_MAX. No event.
    void SetMoney(int money);

    // Power use, water use, power supply, water supply; kind 2 when any of them changed.
    void SetResources(const int (&totals)[RESOURCES_SIZE]);
    const int* GetResources() const { return mResources; }

    // A plot or building changed hands: kind 3 with its plot price.
    void NotifyBuilding(cBuilding* building);
    // The full state: kind 0.
    void NotifyState();

protected:
    int mMoney = 0;
    int mResources[RESOURCES_SIZE] = {};

private:
    void Send(cMarketPlayerEvent& event);
};

// The market player of the person at the keyboard.
class cPlayer : public cMarketPlayer {
public:
    const char* GetIconName() const override { return "PlayerIcon"; }
    int GetPlayerKind() const override { return 0; }
};
