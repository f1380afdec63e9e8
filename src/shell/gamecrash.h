#pragma once
// What the player sees after a crash: the crash dumper notes a crash in the dying process, and the
// next start that arms it calls gameOnCrash with the dump's path.

constexpr const char* GAME_INI = "game.ini";
constexpr const char* CRASH_NOTICE =
    "If you see this message there is an error in the game. Please contact our support team: ";
constexpr const char* CRASH_MAIL_BODY =
    "Please, press \"Send\" to send us the e-mail that recorded the problem,\n"
    "which occurred in the game. You can view the attached file to make\n"
    "sure that no private information is sent. This file will help us to\n"
    "identify the problem and resolve it.";

// game.ini [test] support: the address the notice names and the dump is offered to.
const char* gameSupportAddress();

// game.ini [test] crash > 0: arms the dumper with the profile folder and the version text, which
// also delivers a previous run's crash to gameOnCrash.
void gameInstallCrashDumper();
void gameUninstallCrashDumper();

void gameOnCrash(const char* dumpPath);
