/*
 * Lends fixed interior pieces from one shared pool and falls back to the heap when none is left.
 * Callers return both sorts through releaseStaticFurniture.
 */
#include "buildings/staticfurniturepool.h"

namespace {
bool gb_PoolFilled = false;
}

tStaticFurniturePool& getStaticFurniturePool()
{
    static tStaticFurniturePool pool;
    return pool;
}

void createStaticFurniturePool()
{
    if (gb_PoolFilled)
        return;
    gb_PoolFilled = true;
    tStaticFurniturePool& pool = getStaticFurniturePool();
    for (size_t i = 0; i < STATIC_FURNITURE_POOL_SIZE; ++i)
        pool.Add(new cStaticFurniture);
}

void clearStaticFurniturePool()
{
    getStaticFurniturePool().Clear();
    // Lowering the flag lets a later createStaticFurniturePool fill the pool again.
    gb_PoolFilled = false;
}

cStaticFurniture* takeStaticFurniture()
{
    cStaticFurniture* piece = getStaticFurniturePool().Take();
    return piece ? piece : new cStaticFurniture;
}

void releaseStaticFurniture(cStaticFurniture* piece)
{
    if (!piece)
        return;
    tStaticFurniturePool& pool = getStaticFurniturePool();
    // Ownership decides the way back: pool pieces are reused, heap pieces are deleted.
    if (pool.Owns(piece)) {
        pool.Release(piece);
        return;
    }
    delete piece;
}
