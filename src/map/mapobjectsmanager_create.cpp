// The one factory of cars and men: the class of a car type's kind, and every object with the
// copies of its registry animations, its speed and its type.

#include "map/mapobjectsmanager.h"

#include "buildings/buildfactory_anim.h"
#include "engine/core/report.h"
#include "map/casualcar.h"
#include "map/clientcar.h"
#include "map/demolishcar.h"
#include "map/man.h"
#include "map/obstacleremovercar.h"
#include "map/servicecar.h"

namespace {

// A copy of the registry animation of that name; none for an empty or unknown name.
cAnimation animCopy(const char* name)
{
    const cAnimation* anim = findAnimationByName(name);
    return anim ? *anim : cAnimation{};
}

// Where the men get out and the truck that opens for them.
cActiveCar* withMenParts(cActiveCar* aCar, const sCarInfo& info)
{
    if (!ASSERT(aCar != 0))
        return nullptr;
    aCar->mMenEmitPos = {info.mMenEmitPosX, info.mMenEmitPosY};
    if (const cAnimation* open = findAnimationByName(info.mAnims[CAR_ANIM_OPEN_TRUCK]))
        aCar->mOpenAnim = *open;
    return aCar;
}

cCar* newCarOfKind(const sCarInfo& info)
{
    switch (info.mType) {
    case CAR_SERVICE: return withMenParts(new cServiceCar, info);
    case CAR_CLIENT: return withMenParts(new cClientCar, info);
    case CAR_CASUAL: return new cCasualCar;
    case CAR_DEMOLISH: return new cDemolishCar;
    case CAR_OBSTACLE_REMOVER: return new cObstacleRemoverCar;
    default: return nullptr;
    }
}

} // namespace

cCar* cMapObjectsManager::CreateCar(unsigned type) const
{
    if (!ASSERT(type < mCarInfos.size()))
        return nullptr;
    const sCarInfo& info = *mCarInfos[type];
    ASSERT(mCarInfos[ type ]->mType != CAR_NONE);
    cCar* car = newCarOfKind(info);
    if (!ASSERT(car != 0))
        return nullptr;
    for (int d = 0; d < ANIM_MAX; ++d)
        car->SetAnimation(d, animCopy(info.mAnims[CAR_ANIM_LEFT_UP + d]), animCopy(info.mAnims[CAR_GLOW_LEFT_UP + d]));
    car->mVelocity = info.mVelocity;
    car->mType = int32_t(type);
    return car;
}

cMan* cMapObjectsManager::CreateMan(unsigned type) const
{
    if (!ASSERT(type < mManInfos.size()))
        return nullptr;
    const sManInfo& info = *mManInfos[type];
    auto* man = new cMan;
    for (int s = 0; s < MAN_ANIMS_MAX; ++s)
        if (const cAnimation* anim = findAnimationByName(info.mAnims[s]))
            man->mAnims[s] = *anim;
    man->mSpeed = info.mVelocity;
    man->mType = int32_t(type);
    return man;
}

cCar* createCar(int carType) { return GetMapObjectsManager().CreateCar(unsigned(carType)); }
cMan* createMan(int manType) { return GetMapObjectsManager().CreateMan(unsigned(manType)); }
