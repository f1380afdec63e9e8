/*
 * Decides whether a widget is deleted now or later, using a counter that each cUIDispatch raises
 * for its lifetime. Neither the counter nor the queue has a lock, so both belong to a single
 * thread.
 */
#include "engine/ui/uidelete.h"

#include "engine/ui/uiwnd.h"

#include <algorithm>

namespace {

int gb_DispatchDepth = 0;

} // namespace

cUIDeleteQueue::~cUIDeleteQueue() { Flush(); }

void cUIDeleteQueue::Add(UIWnd* wnd)
{
    if (wnd && !Has(wnd))
        mPending.push_back(wnd);
}

bool cUIDeleteQueue::Has(const UIWnd* wnd) const
{
    return std::find(mPending.begin(), mPending.end(), wnd) != mPending.end();
}

int cUIDeleteQueue::Flush()
{
    int deleted = 0;
    while (!mPending.empty()) {
        std::vector<UIWnd*> batch;
        // Destructors may queue more widgets; swapping the list out first keeps them from changing
        // the vector being walked, and the outer loop picks up the additions.
        batch.swap(mPending);
        for (UIWnd* wnd : batch)
            delete wnd;
        deleted += static_cast<int>(batch.size());
    }
    return deleted;
}

cUIDeleteQueue& uiDeleteQueue()
{
    static cUIDeleteQueue queue;
    return queue;
}

cUIDispatch::cUIDispatch() { ++gb_DispatchDepth; }
cUIDispatch::~cUIDispatch() { --gb_DispatchDepth; }

int uiDispatchDepth() { return gb_DispatchDepth; }

void uiDeleteWidget(UIWnd* wnd)
{
    if (!wnd)
        return;
    // Outside a handler, a widget that is already queued is left to the queue, which would
    // otherwise delete it again.
    if (gb_DispatchDepth > 0)
        uiDeleteQueue().Add(wnd);
    else if (!uiDeleteQueue().Has(wnd))
        delete wnd;
}

int uiFlushDeleted()
{
    if (gb_DispatchDepth > 0)
        return 0;
    return uiDeleteQueue().Flush();
}
