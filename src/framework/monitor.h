#pragma once
// Serialises access to shared resources: each resource key has a queue of waiters; the front one
// holds the resource, the others wait in arrival order. The waiter type carries two flags that
// the monitor sets when a waiter's turn comes: WaitFlag cleared, GoFlag set.

#include <deque>
#include <vector>

#include "engine/core/report.h"

template <class W, bool W::*WaitFlag, bool W::*GoFlag> class cMonitor {
public:
    void AddResource(const void* key) { mEntries.push_back(sEntry{key, {}}); }

    // True when the waiter must wait behind another; false when it holds the resource at once.
    bool Enter(const void* key, W* waiter)
    {
        sEntry* entry = Find(key);
        if (!entry)
        {
            ASSERT(!"CAN'T FIND RESOURCE");
            return false;
        }
        entry->mWaiters.push_back(waiter);
        return entry->mWaiters.size() > 1;
    }

    // The holder leaves; the next waiter, if any, takes the resource.
    void Leave(const void* key)
    {
        sEntry* entry = Find(key);
        if (!entry)
        {
            ASSERT(!"CAN'T FIND RESOURCE");
            return;
        }
        if (entry->mWaiters.empty())
            return;
        entry->mWaiters.pop_front();
        if (entry->mWaiters.empty())
            return;
        W* next = entry->mWaiters.front();
        if (next)
        {
            next->*WaitFlag = false;
            next->*GoFlag = true;
        }
    }

private:
    struct sEntry {
        const void* mKey;
        std::deque<W*> mWaiters;
    };

    sEntry* Find(const void* key)
    {
        for (sEntry& e : mEntries)
            if (e.mKey == key)
                return &e;
        return nullptr;
    }

    std::vector<sEntry> mEntries;
};
