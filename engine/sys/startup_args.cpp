/*
 * Scans the command line once into an sSysArgs, where mAction carries the outcome and mProblem the
 * text for a bad option. Parsing stores nothing globally: the caller passes the result to
 * sysSetArgs, and sysGetArgs then gives out a reference to that one stored copy. The usage text
 * and version line are built separately for the caller to print.
 */
#include "engine/sys/startup_args.h"

#include <cstring>

#include "engine/core/ini.h"

namespace {

sSysArgs& currentArgs()
{
    static sSysArgs args;
    return args;
}

// The value after option i; false, with the problem, when there is none.
bool takeValue(int argc, char** argv, int& i, std::string& value, sSysArgs& args, const char* problem)
{
    // An empty value counts as missing, but one that begins with dashes is accepted: "--root
    // --help" makes "--help" the folder.
    if (i + 1 >= argc || !argv[i + 1] || !argv[i + 1][0]) {
        args.mAction = SYS_ARGS_BAD;
        args.mProblem = problem;
        return false;
    }
    // i moves in the caller too, so its loop does not read the value as an option.
    value = argv[++i];
    return true;
}

} // namespace

const sSysArgs& sysGetArgs() { return currentArgs(); }

void sysSetArgs(const sSysArgs& args) { currentArgs() = args; }

sSysArgs sysParseArgs(int argc, char** argv)
{
    sSysArgs args;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i] ? argv[i] : "";
        if (std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0) {
            // Help ends the scan, so whatever follows it goes unchecked; an unknown option before
            // it has already returned.
            args.mAction = SYS_ARGS_HELP;
            return args;
        }
        if (std::strcmp(a, "--version") == 0) {
            // The scan goes on, so a later --help or a bad option replaces this action.
            args.mAction = SYS_ARGS_VERSION;
        } else if (std::strcmp(a, "--root") == 0) {
            if (!takeValue(argc, argv, i, args.mRoot, args, "--root needs a folder"))
                return args;
        } else if (std::strcmp(a, "--shots") == 0) {
            if (!takeValue(argc, argv, i, args.mShots, args, "--shots needs a folder"))
                return args;
        } else if (std::strcmp(a, "--map-view") == 0) {
            if (!takeValue(argc, argv, i, args.mMapView, args, "--map-view needs a level, e.g. 1-1"))
                return args;
        } else if (std::strcmp(a, "--casual") == 0) {
            args.mCasual = true;
        } else {
            args.mAction = SYS_ARGS_BAD;
            args.mProblem = std::string("unknown option ") + a;
            return args;
        }
    }
    return args;
}

std::string sysUsage()
{
    return "Usage: quarter [--root DIR] [--shots DIR] [--map-view L-M [--casual]] [--help] [--version]\n"
           "\n"
           "  --root DIR       read game.ini and data/ from the folder DIR\n"
           "  --shots DIR      save a picture of every screen as DIR/NN-<screen>.png\n"
           "  --help           show this text\n"
           "  --version        show the version\n"
           "  --map-view L-M   open the map of level L, mission M (1-1 to 9-3); Esc goes on\n"
           "  --casual         with --map-view: the casual mode's places\n"
           "\n"
           "Without --root the game reads its files from the program's folder when that holds\n"
           "game.ini, else from the working folder.\n"
           "The profile (profile.ini) and the error log (gerr.log) are kept in\n"
           "$XDG_DATA_HOME/FOLDER, or ~/.local/share/FOLDER without XDG_DATA_HOME, where FOLDER\n"
           "is game.ini [main] path, else [main] name.\n"
           "The game needs a display; SDL_VIDEODRIVER=dummy runs it without a window, for tests.\n";
}

std::string sysVersionLine()
{
    std::string version = iniGetString("data/version.ini", "version", "version");
    // The version is already held in a string of its own here. The path above is relative, so the
    // data folder must be entered before this call.
    iniFreeAll();
    return "quarter " + (version.empty() ? std::string("unknown") : version);
}
