/*
 * Passes the command line to sysMain, whose result becomes the exit status.
 */
#include "engine/sys/startup.h"

int main(int argc, char** argv) { return sysMain(argc, argv); }
