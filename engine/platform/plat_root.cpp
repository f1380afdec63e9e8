/*
 * Chooses the folder the game runs from and makes it the working directory. A --root option wins,
 * then the executable's folder if it holds game.ini; otherwise the working directory is left
 * alone. platRootDir reports whatever directory is current, so it gives the chosen root only after
 * platEnterRoot.
 */
#include "engine/platform/plat.h"

#include <SDL.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool fileExists(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string rootOption(int argc, char** argv)
{
    // Stopping one short of the end means a trailing --root without a value is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (argv[i] && std::strcmp(argv[i], "--root") == 0 && argv[i + 1])
            return argv[i + 1];
    return {};
}

std::string executableFolder()
{
    char* base = SDL_GetBasePath();
    if (!base)
        return {};
    std::string folder = base;
    SDL_free(base);
    return folder;
}

} // namespace

std::string platFindRoot(int argc, char** argv)
{
    std::string root = rootOption(argc, argv);
    if (!root.empty())
        return root;
    std::string exe = executableFolder();
    // SDL's base path ends with a separator, so the file name is appended directly.
    if (!exe.empty() && fileExists(exe + "game.ini"))
        return exe;
    return {};
}

bool platEnterRoot(int argc, char** argv)
{
    std::string root = platFindRoot(argc, argv);
    if (root.empty())
        return true;
    return chdir(root.c_str()) == 0;
}

std::string platRootDir()
{
    std::string out;
    std::vector<char> buf(4096);
    // Doubles the buffer while the path does not fit, up to 2 MiB; any other error returns an
    // empty string.
    while (!getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE || buf.size() > (1u << 20))
            return out;
        buf.resize(buf.size() * 2);
    }
    out = buf.data();
    return out;
}
