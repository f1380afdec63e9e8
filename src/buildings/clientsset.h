#pragma once
// Every client of a level: candidates, made for a free building so that the pop-up can offer one,
// and placed clients, who rent a building. The set creates them, hands them its own observers,
// moves a candidate to the placed clients when it takes its building, updates both lists and
// deletes the clients their buildings have released.
//
// A released client (kind 2) stays valid until the end of the next UpdateClients; whoever keeps a
// client pointer drops it on kind 2.

#include <vector>

#include "framework/observer.h"

class cBuilding;
class cClient;

class cClientsSet : public IObserver, public ISubject {
public:
    // Level 0..8 and mission 0..2 of the set.
    cClientsSet(int level, int mission);
    ~cClientsSet() override;
    cClientsSet(const cClientsSet&) = delete;
    cClientsSet& operator=(const cClientsSet&) = delete;

    // Makes the set's level and mission the current ones of the level tables.
    void Init();

    // Client type 1..6, with its type's icon.
    cClient* NewClient(int type);
    // A client of a type drawn with equal weight.
    cClient* NewRandomClient(int level);
    // Type 0: a candidate of a random type for the building; another type: a placed client of that
    // type (a restored building). The set owns it.
    cClient* CreateClient(int type, cBuilding* building);

    // A client that takes its building moves to the placed clients. Never consumes.
    bool OnEvent(cEvent* event) override;
    void OnClientPlaced(cClient* client);

    int CountCandidates(const cBuilding* building) const;
    // The n-th candidate of the building (from 0), null (reported) when there is none.
    cClient* FindCandidate(const cBuilding* building, int n) const;

    // Released clients are deleted after their update.
    void UpdateClients(int dt);
    void UpdateCandidates(int dt);
    // The level's end.
    void StopAll(bool keepUpgradeWish);

    const std::vector<cClient*>& GetCandidates() const { return mCandidates; }
    const std::vector<cClient*>& GetPlacedClients() const { return mPlacedClients; }
    int GetLevel() const { return mLevel; }
    int GetMission() const { return mMission; }

private:
    int mLevel;
    int mMission;
    std::vector<cClient*> mCandidates;
    std::vector<cClient*> mPlacedClients;
};
