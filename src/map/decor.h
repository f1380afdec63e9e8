#pragma once
// The level's decor: still and moving objects on the field and the rain's puddles.

#include <vector>

#include "engine/core/vec2.h"

class cMapObject;

class cDecor {
public:
    cDecor() = default;
    ~cDecor();
    cDecor(const cDecor&) = delete;
    cDecor& operator=(const cDecor&) = delete;

    void SetAxes(const sVec2& ox, const sVec2& oy);
    void Update(int dt);
    // The developer decor editor: a key with the world point under the cursor.
    void OnEditKey(int key, const sPoint& world);

    // Takes the object.
    void AddObject(cMapObject* object) { mObjects.push_back(object); }
    // A puddle at a world point; for now a still object standing there.
    void AddPuddle(const sPoint& point);
    const std::vector<cMapObject*>& GetObjects() const { return mObjects; }
    const std::vector<cMapObject*>& GetPuddles() const { return mPuddles; }

    sVec2 mOX;
    sVec2 mOY;

private:
    std::vector<cMapObject*> mObjects; // owned
    std::vector<cMapObject*> mPuddles; // owned
};
