#pragma once
// The developer overlays of the frame: frame rate, version and pointer position, each behind its
// developer flag.

#include <string>

// data/version.ini [version] version, read at start-up.
constexpr const char* VERSION_INI = "data/version.ini";
const std::string& gameVersionText();
void loadGameVersionText(const char* file = VERSION_INI);

// The frame-rate counter: after more than 100 frames the rate is measured again.
struct sFpsCounter {
    int mFrames = 0;
    int mLastTime = 0;
    int mRate = 0;
    // Counts one frame at the time now (ms); returns the rate to show.
    int Tick(int now);
};

void drawDeveloperOverlays();
