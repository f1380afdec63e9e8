#pragma once
// The screen between the global map (or a restart) and a played level: the quarter's picture and
// the mission's goals over a fade, the level window made and loaded in six stages with a bar, a
// key to go on, a fade out, and then the level window takes the screen's place on the root.

#include "gui/widgets/basemenu.h"
#include "gui/widgets/fade.h"

class cGame;
class cMapTargets;
class UIGoals;

constexpr const char* QUARTER_LOADING_INI = "data/menu/quarterLoading/loading.ini";
constexpr int QUARTER_LOADING_STAGES = 6;
constexpr int QUARTER_LOADING_TRACKS = 3;

// The level music for the generator's 15-bit value h: Music1..Music3.
const char* quarterLoadingTrack(int h);

class UIQuarterLoading : public UIBaseMenu
{
public:
    enum ePhase { PHASE_FADE_IN, PHASE_LOADING, PHASE_PRESS_ANY_KEY, PHASE_FADE_OUT };

    UIQuarterLoading(int level, int mode, int mission);
    // Deletes what the screen still owns: the targets and goals window before the level window
    // exists, the level window (which owns both) until the hand-over.
    ~UIQuarterLoading() override;

    int OnKeyDown(int key, int position) override;
    int Notify(UIWnd* wnd) override;
    int Update(int ms) override;
    int Draw() override;

    int mPhase = PHASE_FADE_IN;
    int mStage = 0;
    int mLevel = 0;
    int mMission = 0;
    cGame* mGame = nullptr;
    UIGoals* mGoals = nullptr;
    cMapTargets* mTargets = nullptr;
    cFade mFade;
    bool mGaveUp = false; // the level could not be loaded: the screen has closed

private:
    void Build(int mode);
    void LoadNextStage();
    void StartFadeOut();
    void StartLevel();
    void GiveUp();
};

UIWnd* CreateQuarterLoading(int level, int mode, int mission);
