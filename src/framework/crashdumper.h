#pragma once
// The crash dumper: armed at start-up, it writes a text dump into the given folder when the game
// dies of a fatal signal, named dir + "/dump" + name + ".<digit>.dmp" with the digit 0..9 (at most
// ten dumps side by side). The after-dump callback cannot run in the dying process; the next start
// that arms the dumper finds the note of that crash and calls the callback with the dump path.

#include <string>

// Called with the dump path after a crash (whether or not the dump could be written).
using CrashCallback = void (*)(const char* dumpPath);

// game.ini [test] crash -> dump kind: 1, 2, 3 give 0, 1, 2; any larger value 0.
int crashDumpKind(int crash);

// Arms the dumper; true when armed. type 1 and 2 stay, anything else becomes 0. A previous run's
// crash note is taken first: its failure to write is reported and the callback gets its path.
bool installCrashDumper(const char* dir, const char* name, int type, CrashCallback callback = nullptr);
// Disarms the dumper (the handlers that were in place come back) and forgets the callback.
void uninstallCrashDumper();
// Writes a dump now, from normal code, and calls the callback; true when one was written.
bool writeCrashDump(int signal);
// The path the next dump is tried at; empty when not armed.
std::string crashDumpPath();
// The crash note of a dumper armed with dir and name.
std::string crashNotePath(const char* dir, const char* name);

// Offers the dump to support. There is no mail transport here: the offer is logged, nothing sent;
// nothing at all without a dump path.
void sendCrashMail(const char* address, const char* noteText, const char* dumpPath);
