#pragma once
// A pool of ready-made objects handed out and taken back without allocation. The pool owns every
// object its nodes hold; T needs a virtual destructor and a Reset() called on release.

#include <cstddef>

#include "engine/core/report.h"

template <class T, size_t POOL_SIZE> class cMemoryPool {
public:
    cMemoryPool() = default;
    ~cMemoryPool()
    {
        for (sNode& node : mNodes)
        {
            delete node.mObject;
            node.mObject = nullptr;
        }
    }
    cMemoryPool(const cMemoryPool&) = delete;
    cMemoryPool& operator=(const cMemoryPool&) = delete;

    // Stores the object in the first empty node, ready to hand out. The pool owns it from here:
    // with no empty node it is reported and deleted.
    void Add(T* obj)
    {
        if (!ASSERT(obj != 0))
            return;
        for (sNode& node : mNodes)
        {
            if (!node.mObject)
            {
                node.mObject = obj;
                node.mIsFree = true;
                return;
            }
        }
        reportAssert("n < POOL_SIZE - 1", __FILE__, __LINE__);
        delete obj;
    }

    // The first free object, or null (reported) when every one is taken.
    T* Take()
    {
        for (sNode& node : mNodes)
        {
            if (node.mObject && node.mIsFree)
            {
                node.mIsFree = false;
                return node.mObject;
            }
        }
        reportAssert("n < POOL_SIZE - 1", __FILE__, __LINE__);
        return nullptr;
    }

    // Gives the object back and resets it; an object of no node is reported and deleted.
    void Release(T* obj)
    {
        for (size_t n = 0; n < POOL_SIZE; ++n)
        {
            if (obj && mNodes[n].mObject == obj)
            {
                ASSERT(!mNodes[ n ].mIsFree);
                mNodes[n].mIsFree = true;
                obj->Reset();
                return;
            }
        }
        reportAssert("n < POOL_SIZE", __FILE__, __LINE__);
        delete obj;
    }

    // Deletes every object; the free marks stay as they are.
    void Clear()
    {
        for (sNode& node : mNodes)
        {
            delete node.mObject;
            node.mObject = nullptr;
        }
    }

    // Whether a node of the pool holds the object (taken or free).
    bool Owns(const T* obj) const
    {
        for (const sNode& node : mNodes)
            if (obj && node.mObject == obj)
                return true;
        return false;
    }

    int FreeCount() const
    {
        int n = 0;
        for (const sNode& node : mNodes)
            n += node.mObject && node.mIsFree ? 1 : 0;
        return n;
    }

private:
    struct sNode {
        T* mObject = nullptr;
        bool mIsFree = true;
    };

    sNode mNodes[POOL_SIZE];
};
