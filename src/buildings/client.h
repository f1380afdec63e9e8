#pragma once
// One tenant: a candidate for a free building, then the renter who pays, asks for upgrades and one
// day leaves. It speaks to the level through cClientEvent and to its building only through the
// building's operations.
//
// Its life in a building: every rent period it offers its rent (kind 6) for the rent wait; now
// and then it asks for a plain upgrade (kind 8) or a power or water upgrade (kind 10) and waits
// for it; its patience (the hearts) runs down and is refilled by fulfilled wishes and gifts; when
// the patience runs out or it has asked too often, it asks its building to let it leave.
//
// Lifetime: a client stays valid until the end of the clients set's UpdateClients that follows its
// kind 2 (released); whoever keeps a client pointer (client cars, the pop-up, the tutorial) drops
// it on kind 2.

#include "buildings/owner.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/types.h"
#include "framework/valuetimer.h"
#include "tables/balance.h"

class cBuilding;

enum eClientState : int {
    CLIENT_STATE_LIVING = 0,   // also a candidate, before it rents
    CLIENT_STATE_RELEASED = 1, // deleted by its set at the next update
    CLIENT_STATE_LEAVING = 3,
    CLIENT_STATE_STOPPED = 4,  // the level ended
};

// Kinds of cClientEvent.
enum eClientEvent : int {
    CLIENT_EVENT_CREATED = 0,
    CLIENT_EVENT_RENT = 1,         // mBuildingType: the building's type
    CLIENT_EVENT_RELEASED = 2,
    CLIENT_EVENT_LEAVE_NOW = 3,
    CLIENT_EVENT_RENT_ASK = 6,     // mClientValue: the rent wait
    CLIENT_EVENT_RENT_WAIT_OVER = 7, // mClientValue: the rent wait
    CLIENT_EVENT_ASK_UPGRADE = 8,
    CLIENT_EVENT_UPGRADE_WISH_OVER = 9,
    CLIENT_EVENT_ASK_RESOURCE = 10,       // mParam: the resource
    CLIENT_EVENT_RESOURCE_WISH_OVER = 11, // mParam: the resource
};

// Wish kinds; WISH_NONE when no wish is open.
enum eClientWish : int {
    ASK_UPGRADE = 0,
    ASK_RESOURCE = 1,
    WISH_NONE = 2,
};

// AskWish's mode: the client picks power or water itself.
constexpr int ASK_CHOOSE_RESOURCE = 2;
// A wish threshold or ask limit that is never reached.
constexpr int CLIENT_NEVER = 9999;

class cClient : public cOwner, public ISubject {
public:
    static constexpr int WISH_KINDS = 2;

    // Client type 1..6 and the icon name of its type (not copied: it lives in the clients table).
    cClient(int type, const char* iconName);
    ~cClient() override;
    cClient(const cClient&) = delete;
    cClient& operator=(const cClient&) = delete;

    // [gift] initPercents, increasePercents and boostFactor; read once at start-up.
    static void LoadBalance(const char* file = BALANCE_FILE);
    // Set by the level when it loads: a blocked kind is never asked.
    static void SetAskBlock(bool upgradeBlocked, bool resourceBlocked);
    // Clients never leave by themselves: no ask limit, no falling patience.
    static void SetNoLeave(bool noLeave);
    static bool IsNoLeave() { return mNoLeave; }
    // The highest plain upgrade (10..12) a client may ask for; 12 is no limit (the tutorial).
    static void SetUpgradeLimit(int service);

    const char* GetIconName() const override { return mIconName; }

    // The client moves in: timers, wish thresholds, patience. The rent period itself starts with
    // RestartAskTimer (when the client has settled in, or with a saved phase).
    void Place(cBuilding* building);
    // Kind 1, then Place.
    void OnRent(cBuilding* building);
    // The building lets the client go: kind 2, then released.
    void OnReleased(cBuilding* building);
    // The building tells the client to leave: kind 3 when it may go now; its open wishes end.
    void StartLeave(cBuilding* building, bool leaveNow);
    void Update(int dt);

    // The rent period is over: the offer goes out when the building allows it.
    void OnRentAsk();
    // A new rent period from the offset (ms) into it.
    void RestartAskTimer(int offset);
    void OnRentWaitOver();
    // The rent was collected or its offer ran out.
    void AfterRent();
    // Mode ASK_CHOOSE_RESOURCE or the resource; hold keeps the wait from running. False when no
    // wish could be opened at all (nothing left to ask for).
    bool AskWish(int mode, int kind, bool hold);
    // missed 0: the building lost power or water; above 0: the wait ran out.
    void EndWish(int missed);
    // The plain upgrade (10..12) the client asked for is installed.
    void OnUpgradeDone(int upgrade);
    // The power or water upgrade (13..18) is installed.
    void OnResourceUpgradeDone(int service);
    // The hearts grow by the amount (a fraction of the whole).
    void OnGift(float amount);
    // The level's end; keepUpgradeWish ends only a power or water wish.
    void Stop(bool keepUpgradeWish);

    bool CanAsk(int kind) const;
    // The player points at the building: an open wish is shown afresh on it (its cloud pulses
    // from the start). False, and nothing shown, without an open wish or a building.
    bool ShowWish();
    int GetRandomRentPhase() const;
    void RestartHearts();
    void SetHearts(int time, float fraction);
    bool InvariantDBG() const { return mBuilding != nullptr; }
    // Clients alive in the run (the sets own theirs).
    static int GetInstanceCount() { return mInstances; }

    void SetHeld(bool held) { mIsHeld = held; }
    bool IsHeld() const { return mIsHeld != 0; }

    int GetState() const { return mState; }
    int GetType() const { return mType; }
    int GetResource() const { return mResource; }
    cBuilding* GetBuilding() const { return mBuilding; }
    bool HasBuilding() const { return mBuilding != nullptr; }
    float GetHearts() const { return mHearts.mValue; }
    int GetAskCount() const { return mAskCount; }
    int GetAskMax() const { return mAskMax; }
    int GetAsksLeft() const { return mAskMax > mAskCount ? mAskMax - mAskCount : 0; }
    // A power or water wish it announced and that is not over.
    bool HasResourceWish() const { return mResource != RESOURCE_NONE; }

    int mIndex = 0;
    int mState = CLIENT_STATE_LIVING;
    unsigned char mIsHeld = 0;
    int mType = 0;
    const char* mIconName = "";
    cBuilding* mBuilding = nullptr;
    cTimer mRentAskTimer;  // the rent period
    cTimer mRentWaitTimer; // how long an offered rent waits
    int mResource = RESOURCE_NONE; // resource of the open power or water wish
    int mService[WISH_KINDS] = {};
    int mWishCount[WISH_KINDS] = {};     // rent periods since that kind's last wish
    int mWishThreshold[WISH_KINDS] = {}; // the count to pass before that kind is asked again
    int mAskCount = 0;
    int mAskMax = 0;
    cTimer mAskTimer; // half a rent period: when a new wish is looked for
    int mWish = WISH_NONE;
    int mPendingWish = WISH_NONE;
    cValueTimer mWishTimer; // 0 to 1 over the wait of the open wish
    cValueTimer mHearts;    // the patience left, 1 down to 0
    int mPatience = 0;      // ms of a full patience
    float mHeartsSpeed = 1.0f;
    unsigned char mMustLeave = 0;

private:
    void Send(int kind, int param = 2, int value = 0);
    bool HasNextUpgrade() const;
    int UpgradeTry() const;
    int ResourceUpgradeTry() const;
    int UpgradeThresholdAfter(int upgrade) const;
    bool CanUpgradeResource(int service) const;
    int ChooseResource();
    int WishWait(int kind) const;
    void LeaveBuilding();
    void StopTimers();

    static int mInitPercents;
    static int mIncreasePercents;
    static float mBoostFactor;
    static bool mUpgradeBlocked;
    static bool mResourceBlocked;
    static bool mNoLeave;
    static int mUpgradeLimit;
    static int mInstances;
};

// The draws between a mission's bounds (r: the next 15-bit value of the global generator).
// min + r x (max - min) / 32768: tries and asks before leaving.
int clientDrawCount(int min, int max);
// min + round(r / 32767 x (max - min)): waits.
int clientDrawWait(int min, int max);
// NUM_OF_ASK_BEFORE_LEAVE of the current mission.
int clientDrawAskMax();
