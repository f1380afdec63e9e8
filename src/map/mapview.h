#pragma once
// The developer map view. Its loader puts one level's map into a map window in the level loader's
// order, without the rest of the level; the map tests open fixture levels through it too.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/owner.h"
#include "engine/ui/uiwnd.h"
#include "map/maparrows.h"
#include "map/maphudowner.h"

class cMap;
class cMapViewKeys;

struct sMapLevelLoad {
    int mNodes = 0;
    int mPlots = 0;
    int mSpecials = 0;
    int mCameraX = 0;
    int mCameraY = 0;
    std::string mProblem; // why the level did not load
};

// The previous mission's buildings as the profile gives them: node, type and skip flag per entry.
struct sSavedBuildings {
    std::vector<int> mNodes;
    std::vector<int> mTypes;
    std::vector<unsigned char> mSkip;
};

// Level 0..8 and mission 0..2 of the maps table; every hidden place is shown. False, with the
// reason in out.mProblem, when the table has no row for the level or its road has no node.
bool loadMapLevel(cMap& map, const char* mapsFile, int gameMode, int level, int mission, sMapLevelLoad& out,
                  const sSavedBuildings* saved = nullptr);

// "L-M" as the HUD writes a level: L 1..9 and M 1..3; level and mission come back from 0.
bool parseMapViewLevel(const char* text, int& level, int& mission);

constexpr int MAP_VIEW_LAUNCH_PERIOD = 2000; // ms between casual cars
constexpr int MAP_VIEW_CARS_MAX = 12;
constexpr int MAP_VIEW_KEY_ESCAPE = 27;

// The map view has no HUD: nothing on screen lies under one.
class cNoHudOwner : public IMapHudOwner {
public:
    bool IsOverHud(const sPoint&) const override { return false; }
};

// A screen holding one level's map: it scrolls, hovers and launches passing cars, and its arrows
// point at what needs attention off the view; Esc closes it.
class UIMapView : public UIWnd {
public:
    UIMapView();
    ~UIMapView() override;

    // Loads the level into a map of data/interface/main.ini [map] and logs one line. False, with
    // the error box shown, when the level does not load.
    bool Open(int level, int mission, bool casual, const char* mapsFile);
    // The same from the text "L-M"; a text of no level shows the error box too.
    bool Open(const char* levelText, bool casual, const char* mapsFile);
    // The line the view logged on opening.
    const std::string& GetSummary() const { return mSummary; }

    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int OnMouseMove(int buttons, int position) override;
    int Update(int ms) override;
    int Draw() override;

    bool IsClosed() const { return mIsClosed; }
    // Called once when Esc closes the view; the caller decides what comes next.
    void SetOnClose(std::function<void()> onClose) { mOnClose = std::move(onClose); }
    cMap* GetMap() const { return mMap; }
    // Passing cars launched so far.
    int GetLaunched() const { return mLaunched; }
    // The dispatch keys, null until a level is open.
    cMapViewKeys* GetKeys() const { return mKeys.get(); }
    cMapArrows& GetArrows() { return mArrows; }

private:
    void LaunchCasualCar();
    void AttachArrows();

    std::function<void()> mOnClose;
    cMap* mMap = nullptr; // a child
    // Before the player, so that the player (a subject of the arrows) goes first.
    cNoHudOwner mNoHud;
    cMapArrows mArrows;
    cPlayer mPlayer;
    int mCasualCarType = -1;
    int mLaunchElapsed = 0;
    int mLaunched = 0;
    bool mIsClosed = false;
    std::string mSummary;
    std::unique_ptr<cMapViewKeys> mKeys;
};
