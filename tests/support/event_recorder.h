/*
 * Flattens each event into one plain record, so a test can compare values after the event itself
 * is gone. OnEvent passes the event to Record, which finds its class by dynamic_cast and copies
 * the matching fields, and appends the result to mEvents; Kinds and the accessors read that list.
 * Pointers are copied as they are and not owned, so afterwards they serve to compare identity, and
 * may be followed only while their object lives. Clear between two phases of a test keeps their
 * events apart.
 */
#pragma once
// An observer that keeps every event offered to it, in order, with its kind and fields, and
// consumes none. Attach it to a subject and compare Kinds() or the records afterwards.

#include <cstdint>
#include <vector>

#include "framework/events.h"
#include "framework/observer.h"

// One layout for all classes of event: fields that the class does not use keep their zero or null
// defaults, so a zero can mean either unset or a real zero. Check mClass first.
struct sRecordedEvent {
    enum eClass { MAP, CLIENT, FX, INTERFACE, MARKET, CAMERA, OTHER };

    eClass mClass = OTHER;
    uint32_t mId = 0;
    ISubject* mSender = nullptr;
    // The number belongs to the enumeration of the event's own class, so equal kinds of two
    // classes are unrelated; Kinds() therefore filters by class.
    int mKind = 0;
    // Map events.
    cBuilding* mBuilding = nullptr;
    int mBuildingType = 0;
    int mService = 0;
    int mAction = 0;
    int mProvider = 0;
    cCar* mCar = nullptr;
    int mValue = 0;
    int mArg = 0;
    // Client events (also mBuilding, mBuildingType).
    cClient* mClient = nullptr;
    int mParam = 0;
    int mClientValue = 0;
    // Fx events.
    int mX = 0;
    int mY = 0;
    void* mObject = nullptr;
    // Interface events (mParam too), market events (mValue, mBuilding too).
    intptr_t mPayload[cInterfaceEvent::PAYLOAD_SIZE] = {};
    cMarketPlayer* mPlayer = nullptr;
    int mValues[cMarketPlayerEvent::VALUES_SIZE] = {};
    int mChange = 0;
    int mIncrease = 0;
    // Camera events.
    float mRelX = 0.0f;
    float mRelY = 0.0f;
};

class cEventRecorder : public IObserver {
public:
    // The base class handles the event first, then the copy is stored. Returning false leaves the
    // event unconsumed, so recording does not keep it from others.
    bool OnEvent(cEvent* event) override
    {
        IObserver::OnEvent(event);
        mEvents.push_back(Record(event));
        return false;
    }

    const std::vector<sRecordedEvent>& Events() const { return mEvents; }
    size_t Count() const { return mEvents.size(); }
    // At() throws for an index out of range, while Last() needs at least one recorded event.
    const sRecordedEvent& At(size_t i) const { return mEvents.at(i); }
    const sRecordedEvent& Last() const { return mEvents.back(); }
    void Clear() { mEvents.clear(); }

    // The kinds of the events of one class, in order.
    std::vector<int> Kinds(sRecordedEvent::eClass of = sRecordedEvent::MAP) const
    {
        std::vector<int> kinds;
        for (const sRecordedEvent& e : mEvents)
            if (e.mClass == of)
                kinds.push_back(e.mKind);
        return kinds;
    }

private:
    static sRecordedEvent Record(const cEvent* event)
    {
        // Id and sender are taken for every event; the chain below then fills in the rest from the
        // first class that matches.
        sRecordedEvent r;
        r.mId = event->mId;
        r.mSender = event->mSender;
        if (auto* e = dynamic_cast<const cMapEvent*>(event)) {
            r.mClass = sRecordedEvent::MAP;
            r.mKind = e->mKind, r.mBuilding = e->mBuilding, r.mBuildingType = e->mBuildingType;
            r.mService = e->mService, r.mAction = e->mAction, r.mProvider = e->mProvider;
            r.mCar = e->mCar, r.mValue = e->mValue, r.mArg = e->mArg;
        } else if (auto* e = dynamic_cast<const cClientEvent*>(event)) {
            r.mClass = sRecordedEvent::CLIENT;
            r.mKind = e->mKind, r.mClient = e->mClient, r.mBuilding = e->mBuilding;
            r.mBuildingType = e->mBuildingType, r.mParam = e->mParam, r.mClientValue = e->mClientValue;
        } else if (auto* e = dynamic_cast<const cFxEvent*>(event)) {
            r.mClass = sRecordedEvent::FX;
            r.mKind = e->mKind, r.mX = e->mX, r.mY = e->mY, r.mObject = e->mObject;
        } else if (auto* e = dynamic_cast<const cInterfaceEvent*>(event)) {
            r.mClass = sRecordedEvent::INTERFACE;
            r.mKind = e->mKind, r.mParam = e->mParam;
            for (int i = 0; i < cInterfaceEvent::PAYLOAD_SIZE; ++i)
                r.mPayload[i] = e->mPayload[i];
        } else if (auto* e = dynamic_cast<const cMarketPlayerEvent*>(event)) {
            r.mClass = sRecordedEvent::MARKET;
            r.mKind = e->mKind, r.mValue = e->mValue, r.mBuilding = e->mBuilding, r.mPlayer = e->mPlayer;
            for (int i = 0; i < cMarketPlayerEvent::VALUES_SIZE; ++i)
                r.mValues[i] = e->mValues[i];
            r.mChange = e->mChange, r.mIncrease = e->mIncrease;
        } else if (auto* e = dynamic_cast<const cCameraEvent*>(event)) {
            r.mClass = sRecordedEvent::CAMERA;
            r.mKind = e->mKind, r.mRelX = e->mRelX, r.mRelY = e->mRelY;
        }
        // An event of none of these classes arrives here as OTHER with kind 0, so it still counts
        // in Count() and shows up in Kinds(OTHER).
        return r;
    }

    std::vector<sRecordedEvent> mEvents;
};
