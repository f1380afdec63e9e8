#pragma once
// The developer's screenshots (--shots DIR): the back buffer as DIR/NN-<screen>[-<child>].png
// each time the view changes, once the new view has stood 1200 ms of game time. Shooting never
// changes what the game does.

#include <string>

class UIWnd;

constexpr float GAME_SHOT_DELAY_MS = 1200.0f;

// What is on the screen: the root's top screen (with its page, for paged screens) and its modal
// child: the menus' dialog, the game menu's overlay, the level's pop-up, shop, goals or
// statistics window.
struct sShotView {
    const UIWnd* mScreen = nullptr;
    int mPage = 0;
    const UIWnd* mChild = nullptr;
    bool operator==(const sShotView&) const = default;
};

// The demangled class name of a window; empty for none.
std::string uiClassName(const UIWnd* wnd);

sShotView gameShotView(const UIWnd* root);
// "<screen>" or "<screen>-<child>", the class names; empty for no screen.
std::string gameShotName(const sShotView& view);

class cScreenShots {
public:
    // Starts over: shots go to dir (created when missing) from 01; an empty dir shoots nothing.
    void SetFolder(const std::string& dir);
    // After a frame of dt ms is drawn: shoots the view once it has stood long enough. The file name
    // written, else empty.
    std::string Frame(const UIWnd* root, float dt);
    int Count() const { return mCount; }

private:
    std::string mDir;
    bool mFolderMade = false;
    sShotView mView;
    std::string mName;
    float mStood = 0.0f;
    bool mShot = false;
    int mCount = 0;
};

// The program's shooter; start-up gives it the --shots folder.
cScreenShots& gameScreenShots();
