#pragma once
// One tenant: a candidate for a free building, then the renter who pays, asks for upgrades and one
// day leaves. It speaks to the level through cClientEvent and to its building only through the
// building's operations.

#include "buildings/owner.h"
#include "framework/observer.h"
#include "framework/timer.h"
#include "framework/types.h"

class cBuilding;

enum eClientState : int {
    CLIENT_STATE_LIVING = 0,
    CLIENT_STATE_RELEASED = 1, // deleted by its set at the next update
    CLIENT_STATE_LEAVING = 3,
    CLIENT_STATE_STOPPED = 4,  // the level ended
};

// Kinds of cClientEvent.
enum eClientEvent : int {
    CLIENT_EVENT_CREATED = 0,
    CLIENT_EVENT_RENT = 1,
    CLIENT_EVENT_RELEASED = 2,
    CLIENT_EVENT_LEAVE_NOW = 3,
    CLIENT_EVENT_RENT_ASK = 6,
    CLIENT_EVENT_RENT_WAIT_OVER = 7,
    CLIENT_EVENT_ASK_UPGRADE = 8,
    CLIENT_EVENT_UPGRADE_WISH_OVER = 9,
    CLIENT_EVENT_ASK_RESOURCE = 10,
    CLIENT_EVENT_RESOURCE_WISH_OVER = 11, // mParam: the resource
};

// Wish kinds; WISH_NONE when no wish is open.
enum eClientWish : int {
    ASK_UPGRADE = 0,
    ASK_RESOURCE = 1,
    WISH_NONE = 2,
};

class cClient : public cOwner, public ISubject {
public:
    // Client type 1..6 and the icon name of its type (not copied: it lives in the clients table).
    cClient(int type, const char* iconName);
    ~cClient() override;
    cClient(const cClient&) = delete;
    cClient& operator=(const cClient&) = delete;

    const char* GetIconName() const override { return mIconName; }

    // The building lets the client go: kind 2, then released.
    void OnReleased(cBuilding* building);
    // The building tells the client to leave: kind 3 when it may go now; its open wishes end.
    void StartLeave(cBuilding* building, bool leaveNow);

    int GetState() const { return mState; }
    int GetResource() const { return mResource; }
    cBuilding* GetBuilding() const { return mBuilding; }
    bool HasBuilding() const { return mBuilding != nullptr; }
    // A power or water wish it announced and that is not over.
    bool HasResourceWish() const { return mResource != RESOURCE_NONE; }

    int mState = CLIENT_STATE_LIVING;
    int mType = 0;
    const char* mIconName = "";
    cBuilding* mBuilding = nullptr;
    cTimer mRentAskTimer;  // the rent period
    cTimer mRentWaitTimer; // how long an offered rent waits
    int mResource = RESOURCE_NONE; // resource of the open power or water wish
    int mWish = WISH_NONE;

private:
    void Send(int kind, int param = 2);
};
