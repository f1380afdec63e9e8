#pragma once
// The event bus: subjects offer events to up to 15 observers in slot order; an event is a stack
// record carrying a serial id from one global counter.
//
// A subject does not own its observers. The owner of an observer detaches it (or empties the
// subject) before the observer dies; each observer also remembers the subjects it sits in, so one
// that dies while still attached is reported and taken out of their slots instead of being called
// through a dangling pointer later.

#include <cstdint>
#include <vector>

class ISubject;

class cEvent {
public:
    cEvent();
    virtual ~cEvent();

    uint32_t mId;
    ISubject* mSender = nullptr;
};

// Ids run from 1; 0 (a fresh observer's last id) and 0xFFFFFFFF are never issued.
constexpr uint32_t EVENT_ID_INVALID = 0xFFFFFFFFu;

// The id the next event will take.
uint32_t eventNextId();
// Tests only: puts the counter at a value (an invalid one is moved to 1 when it is taken).
void eventSetNextId(uint32_t id);

class IObserver {
public:
    IObserver() = default;
    // A copy sits in no subject; only the last id is copied.
    IObserver(const IObserver& other) : mLastEventId(other.mLastEventId) {}
    IObserver& operator=(const IObserver& other);

    // The base checks that each event is handled once and keeps its id; true means consumed.
    virtual bool OnEvent(cEvent* event);
    virtual ~IObserver();
    virtual void OnAttach(ISubject* subject);
    // The base check for an override: true when the event is new to this observer; a repeat is
    // reported and must not be handled a second time.
    bool TakeEvent(cEvent* event);

    uint32_t mLastEventId = 0;

private:
    friend class ISubject;
    std::vector<ISubject*> mAttachedTo;
};

class ISubject {
public:
    static constexpr int OBSERVERS_MAX = 15;

    ISubject() = default;
    // A copy holds the same observers as the original.
    ISubject(const ISubject& other);
    ISubject& operator=(const ISubject& other);

    // Slot index, or -1 when the observer is null or the subject is full.
    virtual int Attach(IObserver* observer);
    virtual void Detach(IObserver* observer);
    virtual ~ISubject();

    // Empties every slot without calling anybody.
    void DetachAll();
    // Attaches every observer of the source, in its slot order, through this subject's Attach.
    void AttachObserversOf(ISubject* subject);
    // Offers the event in slot order; stops at the first observer that consumes it.
    void Notify(cEvent* event);

    IObserver* mObservers[OBSERVERS_MAX] = {};

private:
    void Link(int slot, IObserver* observer);
    void Unlink(int slot);
};
