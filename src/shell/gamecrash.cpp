/*
 * Arms the crash dumper from game.ini and tells the player about a crash it delivers. The crash
 * setting works in steps: 0 or less arms nothing, above 0 arms the dumper and shows the notice,
 * and exactly 1 also passes the dump to sendCrashMail.
 */
#include "shell/gamecrash.h"

#include <string>

#include "engine/core/ini.h"
#include "engine/core/msgbox.h"
#include "engine/core/profile.h"
#include "framework/crashdumper.h"
#include "shell/gameoverlays.h"

namespace {

// Holds the result of the installation, so uninstalling does nothing if that failed, never ran or
// was already undone.
bool gb_CrashDumperArmed = false;

} // namespace

const char* gameSupportAddress() { return iniGetString(GAME_INI, "test", "support"); }

void gameInstallCrashDumper()
{
    const int crash = iniGetInt(GAME_INI, "test", "crash");
    if (crash <= 0)
        return;
    const std::string dir = profileGetDir();
    gb_CrashDumperArmed =
        installCrashDumper(dir.c_str(), gameVersionText().c_str(), crashDumpKind(crash), gameOnCrash);
}

void gameUninstallCrashDumper()
{
    if (!gb_CrashDumperArmed)
        return;
    uninstallCrashDumper();
    gb_CrashDumperArmed = false;
}

void gameOnCrash(const char* dumpPath)
{
    const std::string address = gameSupportAddress();
    const std::string text = std::string(CRASH_NOTICE) + address;
    sysMessageBox(text.c_str(), "", MSGBOX_ERROR);
    if (iniGetInt(GAME_INI, "test", "crash") == 1)
        sendCrashMail(address.c_str(), CRASH_MAIL_BODY, dumpPath);
}
