// The tenant's life: moving in, the rent periods and offers, wishes and their waits, patience,
// gifts, and the leave.

#include "buildings/client.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "buildings/buildfactory.h"
#include "buildings/building.h"
#include "buildings/buildingwnd.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "framework/events.h"
#include "map/mapsmanager.h"
#include "tables/servicesmanager.h"

// The two percentages stay 0 until LoadBalance has run. Place would then give a client hearts of
// zero length, so the balance has to be read before the first client moves in.
int cClient::mInitPercents = 0;
int cClient::mIncreasePercents = 0;
float cClient::mBoostFactor = 0.0f;
bool cClient::mUpgradeBlocked = false;
bool cClient::mResourceBlocked = false;
bool cClient::mNoLeave = false;
int cClient::mUpgradeLimit = 12;
int cClient::mInstances = 0;

namespace {

constexpr int SERVICE_UPGRADE_FIRST = 10;
constexpr int SERVICE_UPGRADE_LAST = 12;
constexpr int SERVICE_POWER_FIRST = 13;
constexpr int SERVICE_POWER_LAST = 15;
constexpr int SERVICE_WATER_FIRST = 16;
constexpr int SERVICE_WATER_LAST = 18;

// 0..99.
int percentDraw()
{
    return rndNext15() * 100 / 32768;
}

// The period is left alone, so a stopped timer can be started again with its own mPeriod, as
// OnRentAsk and EndWish do.
void stopTimer(cTimer& timer)
{
    timer.mIsStopped = true;
    timer.mIsFired = false;
}

// The upgrade installed in the slot of a ladder's provider.
int installedUpgrade(const cBuilding* building, int ladderFirst)
{
    return building->GetService(GetServiceManager().GetServiceProvider(ladderFirst));
}

unsigned level()
{
    return getCurrentLevel();
}

unsigned mission()
{
    return getCurrentMission();
}

} // namespace

// The upper bound is left out unless both bounds are equal: for 2 and 5 the largest draw gives 2 +
// 32767 * 3 / 32768 = 4. The 64-bit product keeps wide bounds from overflowing.
int clientDrawCount(int min, int max)
{
    ASSERT(min <= max);
    const int64_t r = rndNext15();
    return int(min + r * (int64_t(max) - min) / 32768);
}

// Unlike in clientDrawCount, both ends can come up: r = 0 gives min and r = 32767 gives max.
int clientDrawWait(int min, int max)
{
    ASSERT(min <= max);
    const double r = rndNext15();
    return min + int(std::lround(r / 32767.0 * (double(max) - min)));
}

int clientDrawAskMax()
{
    return clientDrawCount(getMissionNumOfAskBeforeLeaveMin(level(), mission()),
                           getMissionNumOfAskBeforeLeaveMax(level(), mission()));
}

cClient::cClient(int type, const char* iconName) : mType(type), mIconName(iconName ? iconName : "")
{
    ++mInstances;
}

cClient::~cClient()
{
    --mInstances;
}

void cClient::LoadBalance(const char* file)
{
    const cBalanceReader balance(file);
    mInitPercents = balance.GetInt("gift", "initPercents");
    mIncreasePercents = balance.GetInt("gift", "increasePercents");
    mBoostFactor = balance.GetFloat("gift", "boostFactor");
}

// The flags are read only where a threshold is set, so a client already living in a building keeps
// its thresholds until a wish of its ends or an upgrade is installed.
void cClient::SetAskBlock(bool upgradeBlocked, bool resourceBlocked)
{
    mUpgradeBlocked = upgradeBlocked;
    mResourceBlocked = resourceBlocked;
}

// Update reads the flag on every call, so falling patience halts at once. The ask limit is fixed
// in cClientsSet::CreateClient, so clients created earlier keep theirs.
void cClient::SetNoLeave(bool noLeave)
{
    mNoLeave = noLeave;
}

void cClient::SetUpgradeLimit(int service)
{
    mUpgradeLimit = service;
}

// The client and its building go with every event sent here, so mBuilding must be set first.
// OnRent builds its own event because it also fills in mBuildingType.
void cClient::Send(int kind, int param, int value)
{
    cClientEvent event(kind);
    event.mClient = this;
    event.mBuilding = mBuilding;
    event.mParam = param;
    event.mClientValue = value;
    Notify(&event);
}

// ---------------------------------------------------------------------------------------------
// Draws and what the building still offers

int cClient::UpgradeTry() const
{
    // CLIENT_NEVER works as a threshold because Update asks only when the wish count is above it,
    // and the count grows by one per finished rent.
    if (!isMissionAskUpgrade(level(), mission(), unsigned(mBuilding->GetType())))
        return CLIENT_NEVER;
    return clientDrawCount(getMissionUpgradeTryMin(level(), mission()), getMissionUpgradeTryMax(level(), mission()));
}

int cClient::ResourceUpgradeTry() const
{
    if (!isMissionAskResourceUpgrade(level(), mission(), unsigned(mBuilding->GetType())))
        return CLIENT_NEVER;
    return clientDrawCount(getMissionResourceUpgradeTryMin(level(), mission()),
                           getMissionResourceUpgradeTryMax(level(), mission()));
}

int cClient::WishWait(int kind) const
{
    if (kind == ASK_RESOURCE)
        return clientDrawWait(getMissionResourceUpgradeWaitMin(level(), mission()),
                              getMissionResourceUpgradeWaitMax(level(), mission()));
    return clientDrawWait(getMissionUpgradeWaitMin(level(), mission()), getMissionUpgradeWaitMax(level(), mission()));
}

// A next plain upgrade within the tutorial's limit: only then is a plain wish worth a threshold.
bool cClient::HasNextUpgrade() const
{
    const int next = mBuilding->GetNextUpgradeLevel();
    return next != SERVICE_NONE && next <= mUpgradeLimit;
}

// The plain threshold once the upgrade is installed: the building slot may still show the one
// before, so the next upgrade is worked out from the one reached.
int cClient::UpgradeThresholdAfter(int upgrade) const
{
    // mService still holds the wish being fulfilled, so OnUpgradeDone must call this before it
    // clears that entry.
    if (mUpgradeBlocked || upgrade >= mUpgradeLimit || mService[ASK_UPGRADE] == SERVICE_UPGRADE_LAST)
        return CLIENT_NEVER;
    const bool plain = upgrade >= SERVICE_UPGRADE_FIRST && upgrade < SERVICE_UPGRADE_LAST;
    // Upgrades 10 and 11 give next levels 2 and 3. In a building type whose maximum is 2, upgrade
    // 11 gives 3 > 2, and no more plain wishes follow.
    const int nextLevel = upgrade - SERVICE_UPGRADE_FIRST + 2;
    if (!plain || nextLevel > getBuildingUpgradeMax(mBuilding->GetType()))
        return CLIENT_NEVER;
    return UpgradeTry();
}

// Another power or water upgrade after the service just installed.
bool cClient::CanUpgradeResource(int service) const
{
    // A ladder is finished when either the slot or the new service is its last step. With service
    // 15 just installed, power counts as done even if the slot still reads 14, and only water
    // below 18 keeps the wishes going.
    const bool power = installedUpgrade(mBuilding, SERVICE_POWER_FIRST) != SERVICE_POWER_LAST &&
                       service != SERVICE_POWER_LAST;
    const bool water = installedUpgrade(mBuilding, SERVICE_WATER_FIRST) != SERVICE_WATER_LAST &&
                       service != SERVICE_WATER_LAST;
    return power || water;
}

// An even draw decides when both ladders have a step left. With neither left it asserts and
// returns RESOURCE_NONE, which AskWish takes as the end of this kind of wish.
int cClient::ChooseResource()
{
    const bool power = mBuilding->GetNextResourceUpgrade(RESOURCE_POWER) != SERVICE_NONE;
    const bool water = mBuilding->GetNextResourceUpgrade(RESOURCE_WATER) != SERVICE_NONE;
    if (power && water)
        return percentDraw() < 50 ? RESOURCE_POWER : RESOURCE_WATER;
    if (power)
        return RESOURCE_POWER;
    if (water)
        return RESOURCE_WATER;
    ASSERT(!"INCORRECT RESOURCE!");
    return RESOURCE_NONE;
}

// ---------------------------------------------------------------------------------------------
// Moving in and out

void cClient::Place(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    mBuilding = building;
    const int rentTime = getBuildingRentTime(building->GetType());
    mRentAskTimer.mPeriod = rentTime;
    // Half a rent period, so the look for a new wish falls in the middle of the period, before the
    // next offer.
    mAskTimer.mPeriod = rentTime / 2;

    mWishThreshold[ASK_UPGRADE] = !mUpgradeBlocked && HasNextUpgrade() ? UpgradeTry() : CLIENT_NEVER;
    const bool resource = installedUpgrade(building, SERVICE_POWER_FIRST) != SERVICE_POWER_LAST ||
                          installedUpgrade(building, SERVICE_WATER_FIRST) != SERVICE_WATER_LAST;
    mWishThreshold[ASK_RESOURCE] = !mResourceBlocked && resource ? ResourceUpgradeTry() : CLIENT_NEVER;

    const int rentTry = clientDrawCount(getMissionRentTryMin(level(), mission()), getMissionRentTryMax(level(), mission()));
    // Example: rentTry 3, a rent time of 20000 ms and an ask period of 10000 ms give 2 * 3 *
    // (20000 + 5000) = 150000 ms for full hearts.
    mPatience = 2 * rentTry * (rentTime + getMissionRentAskPeriod(level(), mission()) / 2);
    if (!CHECK_TEXT(mPatience > 0, "mPatience > 0"))
        mPatience = 1;
    const float start = float(mInitPercents) / 100.0f;
    // The duration is scaled with the starting value, so hearts always drain at one whole per
    // mPatience. With 150000 ms and 60 percent they run from 0.6 to 0 in 90000 ms.
    mHearts.Set(int(std::lround(double(mPatience) * start)), start, 0.0f, false);
    // Only a patience that runs out while the client lives here sends it away.
    mMustLeave = 0;
}

void cClient::OnRent(cBuilding* building)
{
    if (!ASSERT(building != 0))
        return;
    // The building must be set before Notify: on this event cClientsSet reads it to drop the
    // building's other candidates.
    mBuilding = building;
    cClientEvent event(CLIENT_EVENT_RENT);
    event.mClient = this;
    event.mBuilding = building;
    event.mBuildingType = building->GetType();
    Notify(&event);
    Place(building);
}

// Nothing is deleted here. The set sees the released state after the client's next Update and
// deletes it then, so the caller can still finish with the pointer.
void cClient::OnReleased(cBuilding* building)
{
    ASSERT(building != 0);
    ASSERT(mBuilding == building);
    Send(CLIENT_EVENT_RELEASED);
    mState = CLIENT_STATE_RELEASED;
}

void cClient::StartLeave(cBuilding* building, bool leaveNow)
{
    if (!ASSERT(building != 0))
        return;
    ASSERT(building == mBuilding);
    if (leaveNow)
        Send(CLIENT_EVENT_LEAVE_NOW);
    // With both rent timers stopped no offer can start or run out while the client is on its way.
    stopTimer(mRentAskTimer);
    stopTimer(mRentWaitTimer);
    if (building->mIsClientAsking)
        Send(CLIENT_EVENT_UPGRADE_WISH_OVER);
    // A building that holds the client tells it twice; the wish is over only once.
    if (mResource != RESOURCE_NONE)
        Send(CLIENT_EVENT_RESOURCE_WISH_OVER, mResource);
    mResource = RESOURCE_NONE;
    mWish = WISH_NONE;
    mState = CLIENT_STATE_LEAVING;
}

void cClient::LeaveBuilding()
{
    mBuilding->StartClientLeave(false);
}

// ---------------------------------------------------------------------------------------------
// The update

void cClient::Update(int dt)
{
    if (!ASSERT(InvariantDBG()))
        return;
    // A held client stands still altogether: rent, wishes and patience all wait until it is let
    // go.
    if (mState == CLIENT_STATE_RELEASED || mIsHeld)
        return;
    if (mState == CLIENT_STATE_STOPPED) {
        // After the level's end an offer that stands still runs out, so the won level can wind
        // down; no new one starts.
        if (mRentWaitTimer.Update(dt))
            OnRentWaitOver();
        return;
    }
    if (mWish != WISH_NONE) {
        // Losing power or water ends the wish as not missed, so its count starts again from 0 with
        // a fresh threshold.
        if (!mBuilding->HasResources())
            EndWish(0);
        if (mWishTimer.Update(dt))
            EndWish(1);
    }
    // The rent period runs only while no offer is out and no wish is open, so a new wish cannot
    // cut into either.
    if (mWish == WISH_NONE && !mRentAskTimer.mIsStopped && mAskTimer.Update(dt)) {
        // The count has to pass the threshold, not just reach it: with threshold 2 the wish comes
        // after the third finished rent.
        const bool upgrade = mWishCount[ASK_UPGRADE] > mWishThreshold[ASK_UPGRADE];
        const bool resource = mWishCount[ASK_RESOURCE] > mWishThreshold[ASK_RESOURCE];
        if (upgrade && resource)
            AskWish(ASK_CHOOSE_RESOURCE, percentDraw() >= 50 ? ASK_RESOURCE : ASK_UPGRADE, false);
        else if (upgrade || resource)
            AskWish(ASK_CHOOSE_RESOURCE, upgrade ? ASK_UPGRADE : ASK_RESOURCE, false);
    }
    if (mState == CLIENT_STATE_LIVING) {
        const bool hard = !mBuilding->HasResources() || mBuilding->mIsBroken || mBuilding->mIsRepairPlanned;
        mHeartsSpeed = hard ? mBoostFactor : 1.0f;
        // Hard conditions change the speed of time for the hearts, not their length: with a boost
        // of 2.0, a step of 40 ms costs 80 ms of patience.
        if (!mNoLeave && mHearts.Update(int(std::lround(mHeartsSpeed * float(dt)))))
            mMustLeave = 1;
        // A rent already on offer is settled first. If the patience ends meanwhile, mMustLeave
        // stays set and AfterRent or a later Update acts on it.
        if (mMustLeave && mRentWaitTimer.mIsStopped) {
            LeaveBuilding();
            return;
        }
    }
    if (mRentAskTimer.Update(dt))
        OnRentAsk();
    if (mRentWaitTimer.Update(dt))
        OnRentWaitOver();
}

// ---------------------------------------------------------------------------------------------
// Rent

void cClient::OnRentAsk()
{
    if (mState == CLIENT_STATE_STOPPED)
        return;
    stopTimer(mRentAskTimer);
    // When the building does not allow an offer, this period brings no rent: a whole new period
    // starts, and the wish counts do not grow.
    if (mBuilding->CanClientAsk()) {
        Send(CLIENT_EVENT_RENT_ASK, 2, mRentWaitTimer.mPeriod);
        mRentWaitTimer.Start(mRentWaitTimer.mPeriod, false);
    } else {
        RestartAskTimer(0);
    }
}

void cClient::RestartAskTimer(int offset)
{
    if (!ASSERT(InvariantDBG()))
        return;
    if (mState == CLIENT_STATE_STOPPED)
        return;
    stopTimer(mRentWaitTimer);
    const int period = mRentAskTimer.mPeriod;
    mRentAskTimer.Start(period, false);
    // The offset may be negative or longer than a period: with period 20000, -5000 becomes 15000
    // and 45000 becomes 5000. The assertion's result also guards the division against a period of
    // 0.
    if (ASSERT(period > 0))
        mRentAskTimer.mElapsed = (offset % period + period) % period;
    // Callers that close a wish must clear mWish before this call, or the timer that looks for the
    // next wish stays stopped.
    if (mWish == WISH_NONE)
        mAskTimer.Start(mAskTimer.mPeriod, false);
}

void cClient::OnRentWaitOver()
{
    stopTimer(mRentWaitTimer);
    Send(CLIENT_EVENT_RENT_WAIT_OVER, 2, mRentWaitTimer.mPeriod);
    AfterRent();
}

void cClient::AfterRent()
{
    if (!ASSERT(InvariantDBG()))
        return;
    // A client stopped by the level's end gets no new rent period here, which is what lets its
    // last offer run out for good.
    if (mState != CLIENT_STATE_LIVING)
        return;
    // A wish put off by OnGift comes before leaving and before the next period. If it opens, the
    // rent period stays stopped until that wish is over, and this rent is not added to the wish
    // counts.
    if (mPendingWish != WISH_NONE) {
        const int pending = mPendingWish;
        mPendingWish = WISH_NONE;
        if (AskWish(ASK_CHOOSE_RESOURCE, pending, false))
            return;
    }
    if (mMustLeave) {
        LeaveBuilding();
        return;
    }
    RestartAskTimer(0);
    ++mWishCount[ASK_UPGRADE];
    ++mWishCount[ASK_RESOURCE];
}

// ---------------------------------------------------------------------------------------------
// Wishes

void cClient::StopTimers()
{
    stopTimer(mRentAskTimer);
    stopTimer(mRentWaitTimer);
    stopTimer(mAskTimer);
}

// True means a wish is now open, even if the building did not let the client announce it. In that
// case no event goes out, and mIsClientAsking or mResource stays unset, so the end of the wish is
// silent too.
bool cClient::AskWish(int mode, int kind, bool hold)
{
    if (!ASSERT(InvariantDBG()))
        return false;
    if (kind == ASK_UPGRADE) {
        const int next = mBuilding->GetNextUpgradeLevel();
        // Nothing left to ask for: no wish, and none later.
        if (next == SERVICE_NONE) {
            mWishThreshold[ASK_UPGRADE] = CLIENT_NEVER;
            return false;
        }
        if (mBuilding->CanClientAsk()) {
            mService[ASK_UPGRADE] = next;
            ASSERT(mService[ ASK_UPGRADE ] != SERVICE_NONE);
            mBuilding->mIsClientAsking = 1;
            Send(CLIENT_EVENT_ASK_UPGRADE);
        }
    } else if (kind == ASK_RESOURCE) {
        if (mBuilding->CanClientAsk()) {
            const int resource = mode == ASK_CHOOSE_RESOURCE ? ChooseResource() : mode;
            if (resource == RESOURCE_NONE) {
                mWishThreshold[ASK_RESOURCE] = CLIENT_NEVER;
                return false;
            }
            // mResource is set only for an announced wish. EndWish, StartLeave and
            // OnResourceUpgradeDone rely on it to send the matching end event.
            mResource = resource;
            mService[ASK_RESOURCE] = mBuilding->GetNextResourceUpgrade(resource);
            Send(CLIENT_EVENT_ASK_RESOURCE, mResource);
        }
    } else {
        return false;
    }
    // A wish the building did not allow still waits out its time.
    mWish = kind;
    if (hold)
        mWishTimer.mIsStopped = true;
    else
        mWishTimer.Set(WishWait(kind), 0.0f, 1.0f, false);
    // Rent stands still while a wish is open. EndWish or the installed upgrade starts the period
    // again.
    StopTimers();
    return true;
}

void cClient::EndWish(int missed)
{
    // Without an open wish this only starts a new rent period; nothing is counted against the
    // client.
    if (mWish == WISH_NONE) {
        mRentAskTimer.Start(mRentAskTimer.mPeriod, false);
        return;
    }
    // Copied because LeaveBuilding may lead back into StartLeave, which clears mWish.
    const int kind = mWish;
    // Only wishes that end unfulfilled are counted, since an installed upgrade closes its wish
    // without coming through here. With mAskMax 3 the fourth such wish makes the client leave.
    ++mAskCount;
    const bool leaves = mAskCount > mAskMax;
    if (leaves) {
        LeaveBuilding();
    } else {
        if (missed == 0) {
            mWishCount[kind] = 0;
            mWishThreshold[kind] = kind == ASK_UPGRADE ? UpgradeTry() : ResourceUpgradeTry();
        } else {
            // A missed wish returns soon: with threshold 4 the count goes back to 3, and after two
            // more finished rents it is 5 and passes again.
            mWishCount[kind] = std::max(0, mWishThreshold[kind] - missed);
        }
        // Checked for either kind of wish, so the plain threshold is also closed when the building
        // ran out of plain upgrades in the meantime.
        if (mUpgradeBlocked || !HasNextUpgrade())
            mWishThreshold[ASK_UPGRADE] = CLIENT_NEVER;
        if (mResourceBlocked)
            mWishThreshold[ASK_RESOURCE] = CLIENT_NEVER;
    }
    if (kind == ASK_UPGRADE) {
        // Clearing the flag along with the event keeps a later OnUpgradeDone from reporting the
        // same end twice.
        if (mBuilding->mIsClientAsking) {
            mBuilding->mIsClientAsking = 0;
            Send(CLIENT_EVENT_UPGRADE_WISH_OVER);
        }
    } else if (mResource != RESOURCE_NONE) {
        Send(CLIENT_EVENT_RESOURCE_WISH_OVER, mResource);
        mResource = RESOURCE_NONE;
    }
    mWish = WISH_NONE;
    mWishTimer.mIsStopped = true;
    // A client on its way out offers no more rent.
    if (!leaves)
        mRentAskTimer.Start(mRentAskTimer.mPeriod, false);
}

void cClient::OnUpgradeDone(int upgrade)
{
    if (!ASSERT(InvariantDBG()))
        return;
    mWishCount[ASK_UPGRADE] = 0;
    mWishThreshold[ASK_UPGRADE] = UpgradeThresholdAfter(upgrade);
    // The wish may already have ended on its own; it is over only once.
    if (mBuilding->mIsClientAsking) {
        mBuilding->mIsClientAsking = 0;
        Send(CLIENT_EVENT_UPGRADE_WISH_OVER);
    }
    // Cleared before RestartAskTimer, which starts the look for new wishes only when none is open.
    mWish = WISH_NONE;
    mWishTimer.mIsStopped = true;
    mService[ASK_UPGRADE] = SERVICE_NONE;
    RestartAskTimer(0);

    float factor = float(mIncreasePercents) / 100.0f;
    if (!CHECK_TEXT(factor > 0.0f, "increasePercents > 0"))
        factor = 1.0f;
    mPatience = int(std::lround(double(mPatience) * factor));
    if (!CHECK_TEXT(mPatience > 0, "mPatience > 0"))
        mPatience = 1;
    // The time left is kept while the whole grows: with factor 1.2, 0.9 of 100000 ms becomes 0.75
    // of 120000 ms, both 90000 ms. Hearts that would fall below half are lifted to 0.5.
    const float value = std::max(GetHearts() / factor, 0.5f);
    mHearts.Set(int(std::lround(double(mPatience) * value)), value, 0.0f, false);

    if (mPendingWish != WISH_NONE && mWishThreshold[ASK_UPGRADE] != CLIENT_NEVER) {
        const int pending = mPendingWish;
        mPendingWish = WISH_NONE;
        AskWish(ASK_CHOOSE_RESOURCE, pending, false);
    }
}

void cClient::OnResourceUpgradeDone(int service)
{
    if (!ASSERT(InvariantDBG()))
        return;
    // The wish may already have ended on its own; it is over only once.
    if (mResource != RESOURCE_NONE)
        Send(CLIENT_EVENT_RESOURCE_WISH_OVER, mResource);
    mResource = RESOURCE_NONE;
    mWishCount[ASK_RESOURCE] = 0;
    mWishThreshold[ASK_RESOURCE] = !mResourceBlocked && CanUpgradeResource(service) ? ResourceUpgradeTry() : CLIENT_NEVER;
    if (mPendingWish != WISH_NONE) {
        const int pending = mPendingWish;
        mPendingWish = WISH_NONE;
        // AskWish has already set the new wish and stopped the timers, so the reset below must not
        // run after it.
        if (AskWish(ASK_CHOOSE_RESOURCE, pending, false))
            return;
    }
    mWish = WISH_NONE;
    mWishTimer.mIsStopped = true;
    RestartAskTimer(0);
}

void cClient::OnGift(float amount)
{
    if (!ASSERT(InvariantDBG()))
        return;
    const float value = std::min(GetHearts() + amount, 1.0f);
    mHearts.Set(int(std::lround(double(value) * mPatience)), value, 0.0f, false);
    // A gift that brings the hearts to at least 0.95 also prompts a plain upgrade wish, if the
    // building has one left: 0.7 + 0.3 does, 0.7 + 0.2 does not.
    if (value < 0.95f || mBuilding->GetNextUpgradeLevel() == SERVICE_NONE)
        return;
    if (mWish == WISH_NONE && mRentWaitTimer.mIsStopped) {
        mPendingWish = WISH_NONE;
        AskWish(ASK_CHOOSE_RESOURCE, ASK_UPGRADE, false);
    } else {
        // An open wish or a rent on offer is not interrupted. AfterRent or one of the two upgrade
        // handlers takes up the pending wish later.
        mPendingWish = ASK_UPGRADE;
    }
}

void cClient::Stop(bool keepUpgradeWish)
{
    if (mState == CLIENT_STATE_RELEASED || mState == CLIENT_STATE_LEAVING)
        return;
    // Set before the calls below, so that AfterRent, reached through OnRentWaitOver, does not
    // begin another period.
    mState = CLIENT_STATE_STOPPED;
    if (!keepUpgradeWish) {
        EndWish(0);
        if (!mRentWaitTimer.mIsStopped)
            OnRentWaitOver();
        // Comes after EndWish, which starts the rent period again even when no wish was open.
        stopTimer(mRentAskTimer);
    } else if (mWish == ASK_RESOURCE) {
        EndWish(0);
    }
    stopTimer(mAskTimer);
}

// ---------------------------------------------------------------------------------------------
// Queries and the tutorial's and the saves' setters

bool cClient::CanAsk(int kind) const
{
    if (mState != CLIENT_STATE_LIVING || mRentAskTimer.mIsStopped || mWish != WISH_NONE || !mBuilding ||
        !mBuilding->CanClientAsk())
        return false;
    if (kind == ASK_UPGRADE)
        return mBuilding->GetNextUpgradeLevel() != SERVICE_NONE;
    return mBuilding->GetNextResourceUpgrade(RESOURCE_POWER) != SERVICE_NONE;
}

bool cClient::ShowWish()
{
    if (mState != CLIENT_STATE_LIVING || mWish == WISH_NONE || !mBuilding || !mBuilding->mBuildingWnd)
        return false;
    mBuilding->mBuildingWnd->RestartAskPulse();
    return true;
}

// The result may equal the whole period, which RestartAskTimer wraps to 0.
int cClient::GetRandomRentPhase() const
{
    const double r = rndNext15();
    return int(std::lround(r / 32767.0 * mRentAskTimer.mPeriod));
}

// The hearts go back to the value they were last set to, which need not be full.
void cClient::RestartHearts()
{
    mHearts.Set(mHearts.mDuration, mHearts.mFrom, mHearts.mTo, false);
}

// Here time is the length of full hearts: 100000 ms at 0.4 leaves 40000 ms. mPatience keeps its
// old value.
void cClient::SetHearts(int time, float fraction)
{
    mHearts.Set(int(std::lround(double(time) * fraction)), fraction, 0.0f, false);
}
