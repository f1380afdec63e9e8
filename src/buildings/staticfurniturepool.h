#pragma once
// The shared pool of fixed interior pieces: filled once at loading, cleared at shut-down. The
// interiors take their walls, fittings and backgrounds from it and give them back when they close.

#include "buildings/furniture.h"
#include "framework/memorypool.h"

constexpr size_t STATIC_FURNITURE_POOL_SIZE = 200;

using tStaticFurniturePool = cMemoryPool<cStaticFurniture, STATIC_FURNITURE_POOL_SIZE>;

tStaticFurniturePool& getStaticFurniturePool();

// Fills the pool with its 200 pieces (once; a second call adds none).
void createStaticFurniturePool();
void clearStaticFurniturePool();
// A free piece of the pool; with the pool empty (reported) a piece of its own, which
// releaseStaticFurniture deletes.
cStaticFurniture* takeStaticFurniture();
void releaseStaticFurniture(cStaticFurniture* piece);
