// The decor's objects and puddles.

#include "map/decor.h"

#include "map/mapobject.h"

cDecor::~cDecor()
{
    for (cMapObject* o : mObjects)
        delete o;
    for (cMapObject* p : mPuddles)
        delete p;
}

void cDecor::SetAxes(const sVec2& ox, const sVec2& oy)
{
    mOX = ox;
    mOY = oy;
}

void cDecor::Update(int dt)
{
    for (cMapObject* o : mObjects)
        o->Update(dt);
    for (cMapObject* p : mPuddles)
        p->Update(dt);
}

void cDecor::AddPuddle(const sPoint& point)
{
    auto* puddle = new cMapAnimObject;
    puddle->mPos = point;
    mPuddles.push_back(puddle);
}

void cDecor::OnEditKey(int, const sPoint&) {}
