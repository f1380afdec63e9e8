#pragma once
// Deferred deletion of widgets. A widget removed while any widget handler runs (its own update,
// draw, input or notify among them) is unlinked at once by its parent but deleted only when the
// frame or message that removed it has ended: the frame and message hooks call uiFlushDeleted
// after the root's call returns. Outside any handler a removed widget is deleted at once.

#include <vector>

class UIWnd;

// The widgets waiting for deletion. Owns them: its destructor deletes what is left.
class cUIDeleteQueue
{
public:
    cUIDeleteQueue() = default;
    ~cUIDeleteQueue();
    cUIDeleteQueue(const cUIDeleteQueue&) = delete;
    cUIDeleteQueue& operator=(const cUIDeleteQueue&) = delete;

    // Queues a widget once; null is ignored.
    void Add(UIWnd* wnd);
    bool Has(const UIWnd* wnd) const;
    int Count() const { return static_cast<int>(mPending.size()); }
    // Deletes every queued widget, also those queued by the destructors it runs; returns how many.
    int Flush();

private:
    std::vector<UIWnd*> mPending;
};

cUIDeleteQueue& uiDeleteQueue();

// Held while a widget handler runs; every handler of the engine's widgets holds one, and code that
// calls into a widget tree from outside may hold one too.
class cUIDispatch
{
public:
    cUIDispatch();
    ~cUIDispatch();
    cUIDispatch(const cUIDispatch&) = delete;
    cUIDispatch& operator=(const cUIDispatch&) = delete;
};

// Number of widget handlers running now.
int uiDispatchDepth();
// Deletes a widget now, or queues it while a handler runs.
void uiDeleteWidget(UIWnd* wnd);
// Empties the queue; does nothing while a handler runs. Returns the number of widgets deleted.
int uiFlushDeleted();
