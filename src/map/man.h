#pragma once
// A person on foot: a worker of a service car or the client of a client car. He walks a short path
// of points from his car to the building, stays there (a worker puffs smoke while he works) and,
// when called, walks it back to the point where he left the car. His car updates him; the map
// draws him from the objects set.

#include <cstdint>

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/timer.h"
#include "map/mapobject.h"
#include "map/mapobjectsmanager.h"

class cCar;

enum eManMode : int {
    MAN_MODE_WALK_OUT = 0,
    MAN_MODE_AT_BUILDING = 1,
    MAN_MODE_WALK_BACK = 2,
    MAN_MODE_TO_START = 3,
    MAN_MODE_AT_CAR = 4,
};

// A puff lands this far (0..14) right of and below the man.
constexpr int MAN_SMOKE_SPREAD = 15;
// Later puffs come fx_smoke_period + 0..999 ms apart; the first one -500..499 around it.
constexpr int MAN_SMOKE_LATER_SPREAD = 1000;
constexpr int MAN_SMOKE_FIRST_SPREAD = 500;

class cMan : public cMapObject {
public:
    // A man of type 0 with no animations, speed 0 and no car: the factory fills mType, mAnims
    // (slots as eManAnim) and mSpeed; the car gives mCar and the path.
    cMan() = default;
    ~cMan() override;
    cMan(const cMan&) = delete;
    cMan& operator=(const cMan&) = delete;

    // Back in his pool: not walking, no path.
    void Reset();
    // Copies up to PATH_POINTS_MAX points (world pixels); more are reported and left out.
    void SetPath(const sPoint* points, int count);
    // From mPos along the path; an empty path puts him at the building where he stands.
    void StartWalk();
    // Walks the path backwards, then straight to where he started.
    void ReturnToCar();
    void SetCarrying(bool carrying) { mIsCarrying = carrying; }
    // Velocity and animation slot for a heading; a zero heading stands him still.
    void SetDirection(const sVec2& v);
    void NextWaypoint();

    void Draw(const sPoint& screen) override;
    // 1 while he is at the building or back at the car, else 0.
    int Update(int ms) override;

    int32_t mType = 0;
    cCar* mCar = nullptr;
    int32_t mCurAnim = 0;
    cAnimation mAnims[MAN_ANIMS_MAX];
    sVec2 mPosF;
    sVec2 mStart;
    sVec2 mVelocityV;
    float mSpeed = 0.0f;
    int32_t mMode = MAN_MODE_WALK_OUT;
    sPoint mPath[PATH_POINTS_MAX];
    int32_t mPathCount = 0;
    int32_t mPathIndex = 0;
    bool mIsCarrying = false;
    cTimer mSmokeTimer;

private:
    void RestartCurrentAnim();
    // Moves one step toward the target; true once closer than one step (then he stands on it).
    bool StepTo(const sVec2& target, bool snap);
    int UpdateAtBuilding(int ms);
    void PostSmoke();
};

// The params value fx_smoke_period; 0 (reported) before the params are loaded.
int manSmokePeriod();
