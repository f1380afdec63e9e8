/*
 * Creates, owns and updates the clients of one level, split into candidates for free buildings and
 * clients already placed. CreateClient puts a new client in one of the two lists and subscribes
 * the set to it. When the client rents, its event comes back through OnEvent, which moves it to
 * the placed list and deletes the other candidates of that building. The update methods delete
 * clients once they are released. Init must run before clients are created, because their draws
 * read the current level and mission it sets.
 */
#include "buildings/clientsset.h"

#include <algorithm>

#include "buildings/client.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "framework/types.h"
#include "map/mapsmanager.h"
#include "tables/clientsmanager.h"

namespace {

constexpr int CLIENTS_RESERVE = 30;

// Serial numbers of the clients of the whole run.
int gb_NextClientIndex = 0;

} // namespace

cClientsSet::cClientsSet(int level, int mission) : mLevel(level), mMission(mission)
{
}

// A client must be in only one list by now, or it would be deleted twice; OnClientPlaced sees to
// that when it moves one.
cClientsSet::~cClientsSet()
{
    for (cClient* client : mCandidates)
        delete client;
    for (cClient* client : mPlacedClients)
        delete client;
}

void cClientsSet::Init()
{
    mCandidates.reserve(CLIENTS_RESERVE);
    mPlacedClients.reserve(CLIENTS_RESERVE);
    setCurrentLevelMission(unsigned(mLevel), unsigned(mMission));
}

cClient* cClientsSet::NewClient(int type)
{
    const int client = type;
    if (!ASSERT(isClientDBG( client )))
        type = 1;
    return new cClient(type, getClientIcon(type));
}

cClient* cClientsSet::NewRandomClient(int level)
{
    ASSERT(level < LEVEL_MAX);
    // The draw covers types 1 to 6: r = 32767 gives 196602 / 32768 + 1 = 6.
    return NewClient(rndNext15() * 6 / 32768 + 1);
}

// Type 0 makes a random candidate. Any other type goes straight to the placed list, without a rent
// event.
cClient* cClientsSet::CreateClient(int type, cBuilding* building)
{
    cClient* client = type == 0 ? NewRandomClient(mLevel) : NewClient(type);
    client->mBuilding = building;
    client->mRentWaitTimer.mPeriod = getMissionRentAskPeriod(getCurrentLevel(), getCurrentMission());
    client->mAskMax = cClient::IsNoLeave() ? CLIENT_NEVER : clientDrawAskMax();
    (type == 0 ? mCandidates : mPlacedClients).push_back(client);

    cClientEvent event(CLIENT_EVENT_CREATED);
    event.mClient = client;
    Notify(&event);
    client->Attach(this);
    // From here the set's own observers hear the client directly. The created event above went out
    // through the set, before mIndex was assigned.
    client->AttachObserversOf(this);
    client->mIndex = gb_NextClientIndex++;
    return client;
}

bool cClientsSet::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    const auto* clientEvent = dynamic_cast<const cClientEvent*>(event);
    if (clientEvent && clientEvent->mKind == CLIENT_EVENT_RENT)
        OnClientPlaced(clientEvent->mClient);
    return false;
}

void cClientsSet::OnClientPlaced(cClient* client)
{
    if (!ASSERT(client != 0))
        return;
    // A client created with a given type is already in the list and must not be added again.
    if (std::find(mPlacedClients.begin(), mPlacedClients.end(), client) == mPlacedClients.end())
        mPlacedClients.push_back(client);
    // The building's other candidates are not offered any more.
    const cBuilding* building = client->GetBuilding();
    std::vector<cClient*> kept;
    for (cClient* candidate : mCandidates) {
        // The renting client only leaves this list; it must stay alive because OnRent goes on to
        // Place after the event.
        if (candidate->GetBuilding() != building)
            kept.push_back(candidate);
        else if (candidate != client)
            delete candidate;
    }
    mCandidates.swap(kept);
}

int cClientsSet::CountCandidates(const cBuilding* building) const
{
    ASSERT(building != 0);
    return int(std::count_if(mCandidates.begin(), mCandidates.end(),
                             [building](const cClient* c) { return c->GetBuilding() == building; }));
}

cClient* cClientsSet::FindCandidate(const cBuilding* building, int n) const
{
    for (cClient* candidate : mCandidates)
        if (candidate->GetBuilding() == building && n-- == 0)
            return candidate;
    ASSERT(!"CAN'T FIND CLIENT!");
    return nullptr;
}

void cClientsSet::UpdateClients(int dt)
{
    for (size_t i = 0; i < mPlacedClients.size();) {
        cClient* client = mPlacedClients[i];
        client->Update(dt);
        if (client->GetState() == CLIENT_STATE_RELEASED) {
            // The index stays put after an erase, as the next client has moved into this place.
            mPlacedClients.erase(mPlacedClients.begin() + std::ptrdiff_t(i));
            delete client;
        } else {
            ++i;
        }
    }
}

void cClientsSet::UpdateCandidates(int dt)
{
    for (cClient*& candidate : mCandidates) {
        candidate->Update(dt);
        if (candidate->GetState() == CLIENT_STATE_RELEASED) {
            delete candidate;
            // Emptied places are removed after the loop, so the list does not shift while it is
            // being walked.
            candidate = nullptr;
        }
    }
    mCandidates.erase(std::remove(mCandidates.begin(), mCandidates.end(), nullptr), mCandidates.end());
}

void cClientsSet::StopAll(bool keepUpgradeWish)
{
    for (cClient* client : mPlacedClients)
        client->Stop(keepUpgradeWish);
}
