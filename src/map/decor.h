#pragma once
// The level's decor: animated props that play and pause, tractors, ships and the rain's puddles,
// read from the level's decor file. A developer mode grabs, nudges and adds props; their places
// are written back to the file when the decor goes, if any moved.

#include <string>
#include <vector>

#include "engine/core/vec2.h"
#include "framework/animation.h"
#include "framework/memorypool.h"
#include "framework/timer.h"
#include "map/mapobject.h"
#include "map/puddle.h"

constexpr int DECOR_NAME_MAX = 100;
constexpr int DECOR_LIST_MAX = 100;
constexpr int DECOR_PROPS_MAX = 100;
constexpr int DECOR_TRACTORS_MAX = 10;
constexpr int DECOR_SHIPS_MAX = 10;
constexpr int PUDDLE_POOL_SIZE = 100;
constexpr int DECOR_ADDED_DEPTH = 10;

class cDecor {
public:
    // An animated prop: plays its animation, waits its pause, plays again.
    class sDecor : public cMapObject {
    public:
        void Draw(const sPoint& screen) override;
        int Update(int dt) override;

        char mSection[DECOR_NAME_MAX] = {};
        int mListIndex = 0;
        cTimer mPause;
        cAnimation mAnim;
    };

    cDecor();
    ~cDecor();
    cDecor(const cDecor&) = delete;
    cDecor& operator=(const cDecor&) = delete;

    void SetAxes(const sVec2& ox, const sVec2& oy);
    void Load(const char* fname);
    void Update(int dt);
    // The developer mode: a key with the world point under the cursor.
    void OnKey(int key, const sPoint& world);
    void OnEditKey(int key, const sPoint& world) { OnKey(key, world); }
    // A rain puddle at the world point, for about puddleLifeTime.
    void AddPuddle(const sPoint& world);

    sDecor* AddDecor(const sPoint& pos, const cAnimation* anim, int depth, int time, const char* sectionDBG,
                     int listIndex);
    // Takes the object.
    void AddObject(cMapObject* object) { mDecor.push_back(object); }
    cMapObject* GetObject(size_t index) const;
    size_t GetObjectsCount() const { return mDecor.size(); }
    const std::vector<cMapObject*>& GetObjects() const { return mDecor; }
    const std::vector<cPuddle*>& GetPuddles() const { return mPuddles; }
    int FreePuddles() const { return mPool.FreeCount(); }
    bool IsEdited() const { return mIsEdited; }

    sVec2 mMapOX;
    sVec2 mMapOY;
    std::vector<std::string> mDecorList;
    char mFileName[DECOR_NAME_MAX] = {};
    int mCurDecor = 0;
    bool mIsGrabbed = false;

private:
    void LoadList();
    void LoadProps();
    void LoadTractors();
    void LoadShips();
    bool CheckAxes() const;
    static bool IsProp(const cMapObject* object);
    int PropsCount() const;
    void WriteBack();

    std::vector<cMapObject*> mDecor; // owned: props, tractors, ships, then props added
    std::vector<cPuddle*> mPuddles;  // the live ones, in order of appearance
    cMemoryPool<cPuddle, PUDDLE_POOL_SIZE> mPool;
    bool mIsEdited = false; // a prop moved or added in the developer mode
};
