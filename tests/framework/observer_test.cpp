/*
 * Attaches counting observers to subjects, offers them events and checks who hears what. A subject
 * holds its observers in numbered slots and offers an event in slot order until one returns true;
 * observers know their subjects too, so either side can die first. Events draw their ids from one
 * global counter, and an observer reports an id equal to the last one it saw. Probes declared
 * after their subject are destroyed before it, so those tests end with DetachAll to avoid the
 * report of an observer deleted while attached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/events.h"
#include "framework/observer.h"
#include "support/report_capture.h"

namespace {

// Notes who heard which event; consumes when told to.
class cProbe : public IObserver {
public:
    explicit cProbe(std::vector<std::string>* log = nullptr, const char* name = "", bool consume = false)
        : mLog(log), mName(name), mConsume(consume)
    {
    }
    bool OnEvent(cEvent* event) override
    {
        // The base version keeps mLastEventId and reports a repeated id; a probe that skipped it
        // would leave those checks without effect.
        IObserver::OnEvent(event);
        ++mHeard;
        if (mLog)
            mLog->push_back(mName);
        if (mDetachOnEvent)
            mDetachOnEvent->Detach(mDetachTarget);
        return mConsume;
    }
    void OnAttach(ISubject* subject) override
    {
        ++mAttachCalls;
        mLastSubject = subject;
    }

    std::vector<std::string>* mLog;
    std::string mName;
    bool mConsume;
    int mHeard = 0;
    int mAttachCalls = 0;
    ISubject* mLastSubject = nullptr;
    ISubject* mDetachOnEvent = nullptr;
    IObserver* mDetachTarget = nullptr;
};

class cSubject : public ISubject {};

void offer(ISubject& subject)
{
    cMapEvent event(0);
    subject.Notify(&event);
}

TEST(Observer, SameObserverTwiceKeepsItsSlotAndOneOnAttach)
{
    cSubject subject;
    cProbe a;
    cProbe b;
    EXPECT_EQ(subject.Attach(&a), 0);
    EXPECT_EQ(subject.Attach(&b), 1);
    // A second Attach of the same observer returns its old slot, makes no OnAttach call and does
    // not cause a second delivery.
    EXPECT_EQ(subject.Attach(&a), 0);
    EXPECT_EQ(a.mAttachCalls, 1);
    EXPECT_EQ(a.mLastSubject, &subject);
    offer(subject);
    EXPECT_EQ(a.mHeard, 1);
    subject.DetachAll();
}

TEST(Observer, SixteenthObserverIsReportedAfterItsOnAttach)
{
    cSubject subject;
    cProbe probes[16];
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(subject.Attach(&probes[i]), i);
    {
        cReportCapture rc;
        // OnAttach runs even though no slot is left for the observer, so that call is no proof of
        // being attached; the returned -1 tells the truth.
        EXPECT_EQ(subject.Attach(&probes[15]), -1);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"CAN'T ATTACH OBSERVER!\""}));
    }
    EXPECT_EQ(probes[15].mAttachCalls, 1);
    offer(subject);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(probes[i].mHeard, 1) << i;
    EXPECT_EQ(probes[15].mHeard, 0);
    subject.DetachAll();
}

TEST(Observer, ConsumingObserverHidesLaterSlots)
{
    std::vector<std::string> log;
    cSubject subject;
    cProbe a(&log, "a");
    cProbe b(&log, "b", true);
    cProbe c(&log, "c");
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);
    offer(subject);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    subject.DetachAll();
}

TEST(Observer, LowestEmptySlotIsRefilledAndOfferFollowsSlots)
{
    std::vector<std::string> log;
    cSubject subject;
    cProbe a(&log, "a");
    cProbe b(&log, "b");
    cProbe c(&log, "c");
    cProbe d(&log, "d");
    subject.Attach(&a);
    subject.Attach(&b);
    subject.Attach(&c);
    subject.Detach(&a);
    // Slot 0 became free when a left, so d gets it and hears the event before b and c, though it
    // was attached last.
    EXPECT_EQ(subject.Attach(&d), 0);
    offer(subject);
    EXPECT_EQ(log, (std::vector<std::string>{"d", "b", "c"}));
    subject.DetachAll();
}

TEST(Observer, ObserverDetachedDuringTheOfferIsNotCalled)
{
    std::vector<std::string> log;
    cSubject subject;
    cProbe a(&log, "a");
    cProbe b(&log, "b");
    a.mDetachOnEvent = &subject;
    a.mDetachTarget = &b;
    subject.Attach(&a);
    subject.Attach(&b);
    // a is called first and removes b from slot 1, so the walk must read each slot when it gets
    // there, not a copy made at the start.
    offer(subject);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    subject.DetachAll();
}

TEST(Observer, NotifySetsTheSender)
{
    cSubject subject;
    cMapEvent event(4);
    EXPECT_EQ(event.mSender, nullptr);
    // The sender is set even when the subject has no observers.
    subject.Notify(&event);
    EXPECT_EQ(event.mSender, &subject);
}

TEST(Observer, EachConstructedEventTakesOneId)
{
    // eventNextId only looks at the counter, so the first event gets the value just read.
    uint32_t first = eventNextId();
    cMapEvent a(0);
    cClientEvent b(1);
    cFxEvent c;
    cCameraEvent d(2);
    cInterfaceEvent e(3);
    cMarketPlayerEvent f;
    EXPECT_EQ(a.mId, first);
    EXPECT_EQ(b.mId, first + 1);
    EXPECT_EQ(c.mId, first + 2);
    EXPECT_EQ(d.mId, first + 3);
    EXPECT_EQ(e.mId, first + 4);
    EXPECT_EQ(f.mId, first + 5);
    EXPECT_EQ(eventNextId(), first + 6);
}

TEST(Observer, IdsNeverTakeZeroOrAllOnes)
{
    uint32_t saved = eventNextId();
    // A counter set to 0 hands out 1, and after 0xFFFFFFFE comes 1 again: 0xFFFFFFFF and 0 are
    // skipped. The old value is restored at the end because the events of later tests draw from
    // the same counter.
    eventSetNextId(0);
    {
        cMapEvent a(0);
        EXPECT_EQ(a.mId, 1u);
    }
    eventSetNextId(0xFFFFFFFEu);
    {
        cMapEvent a(0);
        cMapEvent b(0);
        EXPECT_EQ(a.mId, 0xFFFFFFFEu);
        EXPECT_EQ(b.mId, 1u);
    }
    eventSetNextId(saved);
}

TEST(Observer, FirstEventOfAFreshObserverIsNotReported)
{
    uint32_t saved = eventNextId();
    eventSetNextId(0);
    cSubject subject;
    cProbe a;
    subject.Attach(&a);
    offer(subject); // would have id 0 with a counter starting at 0
    EXPECT_EQ(a.mLastEventId, 1u);
    subject.DetachAll();
    eventSetNextId(saved);
}

TEST(Observer, SameEventOfferedTwiceIsReportedAndStillHandled)
{
    cSubject outer;
    cSubject inner;
    cProbe a;
    outer.Attach(&a);
    inner.Attach(&a);
    cMapEvent event(0);
    outer.Notify(&event);
    {
        cReportCapture rc;
        // One event passed on through a second subject reaches a twice with the same id. The
        // report does not stop the delivery, and mSender then names the last subject that offered
        // it.
        inner.Notify(&event);
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{
                                  "event->mId < 0xffffffff && event->mId != mLastEventId"}));
    }
    EXPECT_EQ(a.mHeard, 2);
    EXPECT_EQ(event.mSender, &inner);
    outer.DetachAll();
    inner.DetachAll();
}

TEST(Observer, AttachObserversOfCopiesInSlotOrder)
{
    std::vector<std::string> log;
    cSubject source;
    cSubject target;
    cProbe a(&log, "a");
    cProbe b(&log, "b");
    cProbe c(&log, "c");
    source.Attach(&a);
    source.Attach(&b);
    source.Attach(&c);
    source.Detach(&a);
    target.Attach(&c); // already in the target: keeps its slot, no second OnAttach
    // source holds b in slot 1 and c in slot 2, slot 0 being empty. target has c in slot 0, so
    // only b is new and takes slot 1.
    target.AttachObserversOf(&source);
    EXPECT_EQ(target.mObservers[0], &c);
    EXPECT_EQ(target.mObservers[1], &b);
    EXPECT_EQ(c.mAttachCalls, 2); // once by the source, once by the target
    EXPECT_EQ(source.mObservers[1], &b); // the source keeps its observers
    offer(target);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "b"}));
    source.DetachAll();
    target.DetachAll();
}

TEST(Observer, MisuseIsReportedAndChangesNothing)
{
    cReportCapture rc;
    cSubject subject;
    cProbe a;
    cProbe stranger;
    subject.Attach(&a);
    EXPECT_EQ(subject.Attach(nullptr), -1);
    subject.Detach(nullptr);
    subject.Detach(&stranger);
    subject.AttachObserversOf(nullptr);
    EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"observer != 0", "observer != 0",
                                                    "!\"CAN'T FIND MAP OBSERVER!\"", "subject != 0"}));
    EXPECT_EQ(subject.mObservers[0], &a);
    for (int i = 1; i < ISubject::OBSERVERS_MAX; ++i)
        EXPECT_EQ(subject.mObservers[i], nullptr);
    subject.DetachAll();
}

TEST(Observer, DetachAllCallsNobody)
{
    cSubject subject;
    cProbe a;
    subject.Attach(&a);
    subject.DetachAll();
    offer(subject);
    EXPECT_EQ(a.mHeard, 0);
    EXPECT_EQ(a.mAttachCalls, 1);
}

TEST(Observer, ObserverDeletedWhileAttachedIsCaught)
{
    std::vector<std::string> log;
    cSubject subject;
    cSubject other;
    cProbe keep(&log, "keep");
    auto gone = std::make_unique<cProbe>(&log, "gone");
    subject.Attach(gone.get());
    subject.Attach(&keep);
    other.Attach(gone.get());
    {
        cReportCapture rc;
        // The dying observer sits in two subjects, yet a single report is made and both slots are
        // emptied. keep stays in slot 1, so the offer has to step over the empty slot 0.
        gone.reset();
        EXPECT_EQ(rc.Exprs(), (std::vector<std::string>{"!\"OBSERVER DELETED WHILE ATTACHED!\""}));
    }
    EXPECT_EQ(subject.mObservers[0], nullptr);
    EXPECT_EQ(other.mObservers[0], nullptr);
    // No call reaches the freed observer (the sanitizer would catch one).
    offer(subject);
    offer(other);
    EXPECT_EQ(log, (std::vector<std::string>{"keep"}));
    subject.DetachAll();
}

TEST(Observer, SubjectDyingFirstLeavesTheObserverClean)
{
    cProbe a;
    {
        cSubject subject;
        // subject dies at the end of this block while still holding a, so its end must also make a
        // forget it.
        subject.Attach(&a);
    }
    // a dies at the end of the test without a report and without touching the dead subject.
    cSubject later;
    later.Attach(&a);
    later.Detach(&a);
}

TEST(Observer, CopiedSubjectHoldsTheSameObservers)
{
    cProbe a;
    cSubject original;
    original.Attach(&a);
    // Copying a subject also ties the copy to its observers: after original.DetachAll the copy
    // still holds a.
    cSubject copy(original);
    EXPECT_EQ(copy.mObservers[0], &a);
    offer(copy);
    EXPECT_EQ(a.mHeard, 1);
    original.DetachAll();
    // The copy still holds the observer, and detaching it from the copy leaves nothing behind.
    copy.Detach(&a);
}

TEST(Observer, EventDefaults)
{
    cMapEvent map(MAP_EVENT_NO_PROVIDER);
    EXPECT_EQ(map.mKind, 5);
    // Not every default is zero: mProvider reads 5 here and mParam 2 in the interface and client
    // events, so a sender that sets only the kind passes those values on.
    EXPECT_EQ(map.mProvider, 5);
    EXPECT_EQ(map.mBuilding, nullptr);
    EXPECT_EQ(map.mCar, nullptr);
    EXPECT_EQ(map.mBuildingType + map.mService + map.mAction + map.mValue + map.mArg, 0);

    cInterfaceEvent ui(3);
    EXPECT_EQ(ui.mParam, 2);
    for (intptr_t w : ui.mPayload)
        EXPECT_EQ(w, 0);

    cClientEvent client(6);
    EXPECT_EQ(client.mParam, 2);
    EXPECT_EQ(client.mClientValue, 0);
    EXPECT_EQ(client.mBuildingType, 0);

    cCameraEvent camera(CAMERA_EVENT_SCROLL_END);
    EXPECT_EQ(camera.mRelX, 0.0f);
    EXPECT_EQ(camera.mRelY, 0.0f);
}

} // namespace
