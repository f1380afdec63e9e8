#pragma once
// The command line: the data root option, the usage and the version.

#include <string>

enum eSysArgsAction {
    SYS_ARGS_RUN,     // start the game
    SYS_ARGS_HELP,    // print the usage to stdout, exit 0
    SYS_ARGS_VERSION, // print the version to stdout, exit 0
    SYS_ARGS_BAD,     // print the problem and the usage to stderr, exit 2
};

struct sSysArgs {
    eSysArgsAction mAction = SYS_ARGS_RUN;
    std::string mRoot;    // the value of --root, empty without one
    std::string mProblem; // for SYS_ARGS_BAD: what was wrong
    std::string mMapView; // the value of --map-view (a level "L-M"), empty without one
    bool mCasual = false; // --casual: the map view in the casual mode
    std::string mShots;   // the value of --shots: the folder of the screenshots, empty without one
};

// Options: --root DIR, --shots DIR, --map-view L-M, --casual, --help (-h), --version. Anything else is refused.
sSysArgs sysParseArgs(int argc, char** argv);
// The options this run was started with.
const sSysArgs& sysGetArgs();
void sysSetArgs(const sSysArgs& args);
// The options, the data root rule and where the profile and the error log are kept.
std::string sysUsage();
// "quarter " and data/version.ini [version] version of the data root ("unknown" without one).
std::string sysVersionLine();
