// The decor: loading, updating, the developer mode and the write-back.

#include "map/decor.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/report.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/sprite.h"
#include "framework/animationmanager.h"
#include "framework/geometry.h"
#include "framework/utils.h"
#include "map/ship.h"
#include "map/tractor.h"
#include "player/debugflags.h"

namespace {

constexpr uint32_t DECOR_BOUND_COLOUR = 0xFFFFFFFF;
constexpr int KEY_SPACE = 32;
constexpr int KEY_LBUTTON = 1;

std::string numbered(const char* head, int n)
{
    return head + std::to_string(n);
}

// A copy of the registry's animation, playing from its start.
void copyAnim(const cAnimation* source, cAnimation& target)
{
    target = source ? *source : cAnimation();
    resetAnim(&target);
}

} // namespace

void cDecor::sDecor::Draw(const sPoint& pt)
{
    drawAnim(pt, {1.0f, 1.0f}, &mAnim);
    if (GetDebugFlag(DF_map_ShowDecorBound))
        grRect(pt.x - mSize.x / 2, pt.y - mSize.y / 2, pt.x + mSize.x / 2, pt.y + mSize.y / 2, DECOR_BOUND_COLOUR, 0);
}

// Alternates between playing and pausing. The pause is counted by hand from zero, and the step
// that ends the animation adds nothing to it. With a pause of 500 ms and steps of 200 ms the count
// goes 200, 400, 600, so the prop restarts on the third step after the end. The result is 0 on
// every path, and cDecor::Update ignores it.
int cDecor::sDecor::Update(int dt)
{
    if (!mAnim.mSprite)
        return 0; // no picture: nothing plays
    if (!mAnim.mFinished)
    {
        updateAnim(&mAnim, dt);
        if (mAnim.mFinished)
        {
            mPause.mElapsed = 0;
            mPause.mIsFired = false;
        }
        return 0;
    }
    // With its pause timer stopped, a finished prop is not restarted.
    if (mPause.mIsStopped)
        return 0;
    mPause.mElapsed += dt;
    if (mPause.mElapsed >= mPause.mPeriod)
        resetAnim(&mAnim);
    return 0;
}

// Fills the pool up front so that rain reuses puddles; AddPuddle allocates one only when the pool
// has none to give.
cDecor::cDecor()
{
    for (int i = 0; i < PUDDLE_POOL_SIZE; ++i)
        mPool.Add(new cPuddle);
}

// Saving comes before the deletes because WriteBack reads the props themselves. The live puddles
// go back to the pool, which as a member still exists while this body runs.
cDecor::~cDecor()
{
    if (mIsEdited)
        WriteBack();
    for (cMapObject* o : mDecor)
        delete o;
    mDecor.clear();
    for (cPuddle* p : mPuddles)
        mPool.Release(p);
    mPuddles.clear();
}

void cDecor::SetAxes(const sVec2& ox, const sVec2& oy)
{
    mMapOX = ox;
    mMapOY = oy;
}

// The name list must be read first, because LoadProps checks each prop's number against it and
// takes the animation name from it. SetAxes has to be called before this, since tractors and ships
// get their velocity from mMapOX as they are created.
void cDecor::Load(const char* fname)
{
    if (!CHECK_TEXT(fname != 0, "fname != 0") || !CHECK_TEXT(fname[0] != '\0', "fname[ 0 ] != '\\0'"))
        return;
    std::snprintf(mFileName, sizeof(mFileName), "%s", fname);
    LoadList();
    LoadProps();
    LoadTractors();
    LoadShips();
}

// Reads the keys 1, 2, 3 and on, up to DECOR_LIST_MAX. The first empty one ends the list, so a gap
// hides the names after it. Key 1 lands at index 0, which is why numbers in the file are one
// higher than list indices.
void cDecor::LoadList()
{
    mDecorList.clear();
    for (int i = 1; i <= DECOR_LIST_MAX; ++i)
    {
        const char* id = iniGetString(mFileName, "List", std::to_string(i).c_str());
        if (isEmptyString(id))
            break;
        mDecorList.emplace_back(id);
    }
}

// Reads the sections Decor1, Decor2 and on. One without an anim value ends the run, whereas one
// whose number is outside the list is skipped and reading goes on.
void cDecor::LoadProps()
{
    for (int i = 1; i <= DECOR_PROPS_MAX; ++i)
    {
        const std::string section = numbered("Decor", i);
        const char* s = section.c_str();
        if (isEmptyString(iniGetString(mFileName, s, "anim")))
            break;
        const int y = iniGetInt(mFileName, s, "y");
        const int x = iniGetInt(mFileName, s, "x");
        const int depth = iniGetInt(mFileName, s, "depth");
        const int time = iniGetInt(mFileName, s, "time");
        const int anim = iniGetInt(mFileName, s, "anim");
        // A data error: the prop has no animation to show.
        if (!CHECK_TEXT(anim >= 1 && anim <= static_cast<int>(mDecorList.size()),
                        "anim >= 1 && anim <= mDecorList.size()"))
            continue;
        // The file counts from 1 and the list from 0: anim 3 takes mDecorList[2], the prop keeps 2
        // as its list index, and WriteBack stores 3 again.
        AddDecor({x, y}, getAnimation(mDecorList[anim - 1].c_str()), depth, time, s, anim - 1);
    }
}

bool cDecor::CheckAxes() const
{
    const bool ox = CHECK_TEXT(mMapOX.x != 0 && mMapOY.y != 0, "mMapOX.x != 0 && mMapOY.y != 0");
    const bool oy = CHECK_TEXT(mMapOY.x != 0 && mMapOY.y != 0, "mMapOY.x != 0 && mMapOY.y != 0");
    return ox && oy;
}

void cDecor::LoadTractors()
{
    for (int i = 1; i <= DECOR_TRACTORS_MAX; ++i)
    {
        const std::string section = numbered("Tractor", i);
        const char* s = section.c_str();
        const char* left = iniGetString(mFileName, s, "animLeft");
        if (isEmptyString(left))
            break;
        const cAnimation* animLeft = getAnimation(left);
        const cAnimation* animRight = getAnimation(iniGetString(mFileName, s, "animRight"));
        // A missing animation does not skip the tractor: copyAnim leaves an empty one in that
        // slot.
        ASSERT(animLeft != 0);
        ASSERT(animRight != 0);
        CheckAxes();
        const float vel = iniGetFloat(mFileName, s, "vel");
        auto* tractor = new cTractor;
        copyAnim(animLeft, tractor->mAnims[0]);
        copyAnim(animRight, tractor->mAnims[1]);
        // The speed is laid along the map's OX axis: a vel of 2 with an OX of (0.5, 0.25) gives
        // the velocity (1, 0.5).
        tractor->Setup(iniGetInt(mFileName, s, "orient"), {iniGetInt(mFileName, s, "x"), iniGetInt(mFileName, s, "y")},
                       {vel * mMapOX.x, vel * mMapOX.y}, iniGetInt(mFileName, s, "pathLength"));
        tractor->mLayer = static_cast<uint32_t>(iniGetInt(mFileName, s, "depth"));
        mDecor.push_back(tractor);
    }
}

void cDecor::LoadShips()
{
    // The order of the keys fixes the slots of mAnims: 0 left, 1 right, 2 up, 3 down. The texts in
    // checks run in step with them, so both arrays have to change together.
    static const char* const keys[4] = {"animLeft", "animRight", "animUp", "animDown"};
    static const char* const checks[4] = {"animLeft != 0", "animRight != 0", "animUp != 0", "animDown != 0"};
    for (int i = 1; i <= DECOR_SHIPS_MAX; ++i)
    {
        const std::string section = numbered("Ship", i);
        const char* s = section.c_str();
        if (isEmptyString(iniGetString(mFileName, s, "animLeft")))
            break;
        auto* ship = new cShip;
        for (int k = 0; k < 4; ++k)
        {
            const cAnimation* anim = getAnimation(iniGetString(mFileName, s, keys[k]));
            CHECK_TEXT(anim != 0, checks[k]);
            copyAnim(anim, ship->mAnims[k]);
        }
        CheckAxes();
        const float vel = iniGetFloat(mFileName, s, "vel");
        // A straight ship moves along x alone; otherwise the speed follows the map's OX axis, as a
        // tractor's does.
        const sVec2 velocity =
            iniGetInt(mFileName, s, "isStraight") != 0 ? sVec2{vel, 0.0f} : sVec2{vel * mMapOX.x, vel * mMapOX.y};
        ship->Setup(iniGetInt(mFileName, s, "orient"), {iniGetInt(mFileName, s, "x"), iniGetInt(mFileName, s, "y")},
                    velocity, iniGetInt(mFileName, s, "pathLength"), iniGetInt(mFileName, s, "type"));
        ship->mLayer = static_cast<uint32_t>(iniGetInt(mFileName, s, "depth"));
        mDecor.push_back(ship);
    }
}

// Builds a prop and puts it in mDecor, which owns it, so the caller must not delete the returned
// pointer. A null section adds nothing and returns null. The animation may be null: the prop is
// still added, with an empty picture and size.
cDecor::sDecor* cDecor::AddDecor(const sPoint& pos, const cAnimation* anim, int depth, int time,
                                 const char* sectionDBG, int listIndex)
{
    if (!CHECK_TEXT(sectionDBG != 0, "sectionDBG != 0"))
        return nullptr;
    CHECK_TEXT(sectionDBG[0] != '\0', "sectionDBG[ 0 ] != '\\0'");
    auto* prop = new sDecor;
    prop->mPos = pos;
    copyAnim(anim, prop->mAnim);
    const CSprite* sprite = prop->mAnim.Sprite();
    prop->mSize = sprite ? sPoint{sprite->mWidth, sprite->mHeight} : sPoint{};
    prop->mOrigin = {0, prop->mSize.y};
    prop->mLayer = static_cast<uint32_t>(depth);
    prop->mPause.Start(time, false);
    // WriteBack saves the prop under this section name, so two props sharing one would overwrite
    // each other's values.
    std::snprintf(prop->mSection, sizeof(prop->mSection), "%s", sectionDBG);
    prop->mListIndex = listIndex;
    mDecor.push_back(prop);
    return prop;
}

cMapObject* cDecor::GetObject(size_t index) const
{
    if (!CHECK_TEXT(index < mDecor.size(), "index < mDecor.size()"))
        return nullptr;
    return mDecor[index];
}

void cDecor::Update(int dt)
{
    for (cMapObject* o : mDecor)
        o->Update(dt);
    // The index moves on only past a puddle that stays: erase shifts the next one into slot i, and
    // stepping over it would cost that puddle its update. Erasing, rather than swapping with the
    // last, keeps the order of appearance.
    for (size_t i = 0; i < mPuddles.size();)
    {
        if (!mPuddles[i]->Update(dt))
        {
            ++i;
            continue;
        }
        mPool.Release(mPuddles[i]); // one from outside the pool is reported and deleted
        mPuddles.erase(mPuddles.begin() + static_cast<long>(i));
    }
}

void cDecor::AddPuddle(const sPoint& world)
{
    const int base = cPuddle::LifeTime();
    // Taken as a signed 16-bit number, h lies in -32768..32767 and shifts the life by up to a
    // fifth either way. For a base of 1000, -32768 gives 800 and 16384 gives 1100.
    const int h = static_cast<int16_t>(static_cast<uint16_t>(rndStep() >> 16));
    const int life = base + static_cast<int>(std::lround(base * 0.2 * h / 32768.0));
    cPuddle* puddle = mPool.Take();
    if (!puddle)
        puddle = new cPuddle;
    // A draw below 32768 gives a kind from 1 to PUDDLE_KINDS. The multiplication has to come
    // before the integer division, or each such draw would give 1.
    const int kind = 1 + PUDDLE_KINDS * rndNext15() / 32768;
    char name[32];
    std::snprintf(name, sizeof(name), "Road_Puddle_%d", kind);
    puddle->Start(life, getAnimation(name));
    puddle->SetPos(world);
    mPuddles.push_back(puddle);
}

// Tells props from the tractors and ships in the same list, which are not written back. A null
// object gives false.
bool cDecor::IsProp(const cMapObject* object)
{
    return dynamic_cast<const sDecor*>(object) != nullptr;
}

int cDecor::PropsCount() const
{
    int n = 0;
    for (const cMapObject* o : mDecor)
        n += IsProp(o) ? 1 : 0;
    return n;
}

// A click with nothing grabbed takes the object under the cursor; the next click puts it at the
// cursor and lets go, while space lets go without moving it. Digits add a prop at the cursor, and
// direction keys nudge the grabbed object. Tractors and ships can be moved too, but only a prop
// sets mIsEdited, because only props are saved.
void cDecor::OnKey(int key, const sPoint& p)
{
    if (key == KEY_SPACE)
    {
        mIsGrabbed = false;
        return;
    }
    if (key == KEY_LBUTTON && !mIsGrabbed)
    {
        // Searched from the front, so where objects overlap the earliest in mDecor is taken.
        for (size_t i = 0; i < mDecor.size(); ++i)
        {
            const cMapObject* o = mDecor[i];
            if (isPointInRect(p, o->mPos.x, o->mPos.y, o->mSize.x, o->mSize.y))
            {
                mCurDecor = static_cast<int>(i);
                mIsGrabbed = true;
                return;
            }
        }
        return;
    }
    if (key == KEY_LBUTTON)
    {
        // The cast turns a negative index into a huge one, so this single comparison covers both
        // ends of the range.
        if (CHECK_TEXT(static_cast<size_t>(mCurDecor) < mDecor.size(), "mCurDecor < mDecor.size()"))
        {
            mDecor[mCurDecor]->SetPos(p);
            mIsEdited |= IsProp(mDecor[mCurDecor]);
        }
        mIsGrabbed = false;
        return;
    }
    if (key >= '1' && key <= '9')
    {
        // Key '1' is list index 0, so the digits reach the first nine names.
        const size_t index = static_cast<size_t>(key - '1');
        if (!CHECK_TEXT(index < mDecorList.size(), "index < mDecorList.size()"))
            return;
        // Numbered after the props alone, so that the file's props stay in one run.
        const std::string section = numbered("Decor", PropsCount() + 1);
        // With five props present the new one becomes Decor6, however many tractors and ships are
        // in the list.
        AddDecor(p, getAnimation(mDecorList[index].c_str()), DECOR_ADDED_DEPTH, 0, section.c_str(),
                 static_cast<int>(index));
        mIsEdited = true;
        return;
    }
    if (!mIsGrabbed || !CHECK_TEXT(static_cast<size_t>(mCurDecor) < mDecor.size(), "mCurDecor < mDecor.size()"))
        return;
    const sPoint step = keyToDirection(key);
    // A key without a direction leaves here, before the object is touched or the decor marked as
    // edited.
    if (step.x == 0 && step.y == 0)
        return;
    cMapObject* o = mDecor[mCurDecor];
    o->SetPos({o->mPos.x + step.x, o->mPos.y + step.y});
    mIsEdited |= IsProp(o);
}

// Saves all props, not just the moved ones, each to its own section. Without a file name, when
// nothing was loaded, there is nowhere to write.
void cDecor::WriteBack()
{
    if (mFileName[0] == '\0')
        return;
    iniBeginBatch();
    for (const cMapObject* o : mDecor)
    {
        const auto* prop = dynamic_cast<const sDecor*>(o);
        if (!prop)
            continue;
        iniWriteInt(mFileName, prop->mSection, "depth", static_cast<int>(prop->mLayer));
        iniWriteInt(mFileName, prop->mSection, "anim", prop->mListIndex + 1);
        iniWriteInt(mFileName, prop->mSection, "x", prop->mPos.x);
        iniWriteInt(mFileName, prop->mSection, "y", prop->mPos.y);
    }
    // The outcome is checked once for the whole batch. The destructor is the only caller and
    // deletes the props next, so a failure can only be logged.
    if (!iniEndBatch())
        logPrintf("Decor not saved: %s\n", mFileName);
}
