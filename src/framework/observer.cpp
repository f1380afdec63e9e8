/*
 * Delivers events from a subject to the observers in its slots and keeps both sides of each link
 * in step. Link and Unlink change the slot and the observer's own list together, so whichever side
 * dies first can undo the link. Event ids come from one counter, and an observer compares each id
 * with the last it saw to catch a repeat.
 */
#include "framework/observer.h"

#include <algorithm>

#include "engine/core/report.h"

namespace {

uint32_t gb_NextEventId = 1;

uint32_t takeEventId()
{
    // Going through eventNextId skips the reserved ids: after 0xFFFFFFFE is issued the counter
    // holds 0xFFFFFFFF, and the next event gets 1.
    uint32_t id = eventNextId();
    gb_NextEventId = id + 1;
    return id;
}

void eraseOne(std::vector<ISubject*>& list, ISubject* subject)
{
    auto it = std::find(list.begin(), list.end(), subject);
    if (it != list.end())
        list.erase(it);
}

} // namespace

uint32_t eventNextId()
{
    if (gb_NextEventId == 0 || gb_NextEventId == EVENT_ID_INVALID)
        return 1;
    return gb_NextEventId;
}

void eventSetNextId(uint32_t id)
{
    gb_NextEventId = id;
}

// ---------------------------------------------------------------------------------------------
// cEvent

cEvent::cEvent() : mId(takeEventId())
{
}

cEvent::~cEvent()
{
    mSender = nullptr;
}

// ---------------------------------------------------------------------------------------------
// IObserver

IObserver& IObserver::operator=(const IObserver& other)
{
    // The attachment list is left alone, because this observer still sits in the slots of its own
    // subjects.
    mLastEventId = other.mLastEventId;
    return *this;
}

bool IObserver::OnEvent(cEvent* event)
{
    ASSERT(event->mId < 0xffffffff && event->mId != mLastEventId);
    mLastEventId = event->mId;
    return false;
}

bool IObserver::TakeEvent(cEvent* event)
{
    // Compared before the base call, which overwrites mLastEventId. That call is qualified so it
    // cannot dispatch back into an override that uses TakeEvent.
    const bool fresh = event->mId < 0xffffffff && event->mId != mLastEventId;
    IObserver::OnEvent(event);
    return fresh;
}

IObserver::~IObserver()
{
    if (mAttachedTo.empty())
        return;
    ASSERT(!"OBSERVER DELETED WHILE ATTACHED!");
    // Take this observer out of every subject so no later Notify calls into freed memory.
    while (!mAttachedTo.empty()) {
        ISubject* subject = mAttachedTo.back();
        mAttachedTo.pop_back();
        // The slot is cleared directly since the list entry is already popped. Attach never gives
        // an observer a second slot, so the first match ends the search.
        for (IObserver*& slot : subject->mObservers) {
            if (slot == this) {
                slot = nullptr;
                break;
            }
        }
    }
}

void IObserver::OnAttach(ISubject*)
{
}

// ---------------------------------------------------------------------------------------------
// ISubject

ISubject::ISubject(const ISubject& other)
{
    for (int i = 0; i < OBSERVERS_MAX; ++i)
        if (other.mObservers[i])
            Link(i, other.mObservers[i]);
}

ISubject& ISubject::operator=(const ISubject& other)
{
    if (this == &other)
        return *this;
    // Old links go first so no observer keeps a stale entry for this subject; on self-assignment
    // this would empty the source too.
    DetachAll();
    for (int i = 0; i < OBSERVERS_MAX; ++i)
        if (other.mObservers[i])
            Link(i, other.mObservers[i]);
    return *this;
}

ISubject::~ISubject()
{
    DetachAll();
}

void ISubject::Link(int slot, IObserver* observer)
{
    mObservers[slot] = observer;
    observer->mAttachedTo.push_back(this);
}

void ISubject::Unlink(int slot)
{
    // The list entry goes first, while the slot still points to the observer.
    eraseOne(mObservers[slot]->mAttachedTo, this);
    mObservers[slot] = nullptr;
}

int ISubject::Attach(IObserver* observer)
{
    if (!ASSERT(observer != 0))
        return -1;
    for (int i = 0; i < OBSERVERS_MAX; ++i)
        if (mObservers[i] == observer)
            return i;
    // Runs before a free slot is sought, so it is also called when the subject proves full; a
    // repeated attach returns earlier without it.
    observer->OnAttach(this);
    for (int i = 0; i < OBSERVERS_MAX; ++i) {
        if (!mObservers[i]) {
            Link(i, observer);
            return i;
        }
    }
    ASSERT(!"CAN'T ATTACH OBSERVER!");
    return -1;
}

void ISubject::Detach(IObserver* observer)
{
    if (!ASSERT(observer != 0))
        return;
    for (int i = 0; i < OBSERVERS_MAX; ++i) {
        if (mObservers[i] == observer) {
            Unlink(i);
            return;
        }
    }
    ASSERT(!"CAN'T FIND MAP OBSERVER!");
}

void ISubject::DetachAll()
{
    for (int i = 0; i < OBSERVERS_MAX; ++i)
        if (mObservers[i])
            Unlink(i);
}

void ISubject::AttachObserversOf(ISubject* subject)
{
    if (!ASSERT(subject != 0))
        return;
    // Our own Attach may be a composite's; a source slot emptied meanwhile is skipped.
    for (int i = 0; i < OBSERVERS_MAX; ++i)
        if (subject->mObservers[i])
            Attach(subject->mObservers[i]);
}

void ISubject::Notify(cEvent* event)
{
    event->mSender = this;
    // Slots are read as the loop reaches them: an observer detached by an earlier one is skipped.
    for (int i = 0; i < OBSERVERS_MAX; ++i) {
        // An observer attached to a later slot during the loop still receives this event.
        IObserver* observer = mObservers[i];
        if (observer && observer->OnEvent(event))
            return;
    }
}
