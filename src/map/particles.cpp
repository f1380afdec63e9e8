// The layer particle systems.

#include "map/particles.h"

void cParticleSystem::Update(int)
{
    ++mUpdates;
}

void cParticleSystem::Draw(short, short, float, float, float, float) {}

void cParticleSystem::Clear()
{
    mLive = 0;
}

cParticleSystem& getLayerParticles(int layer)
{
    static cParticleSystem systems[2];
    return systems[layer == 1 ? 1 : 0];
}
