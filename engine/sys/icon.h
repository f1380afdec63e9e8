#pragma once
// The window icon, loaded from an image file (there are no icon resources).

constexpr int SYS_ICON_SMALL = 0;
constexpr int SYS_ICON_BIG = 1;
constexpr const char* SYS_ICON_FILE = "data/icon.tga";

// Sets the main window's icon from the image file; the platform keeps one icon for both sizes, so
// which only names the caller's intent. Nothing happens when the file does not load.
void sysSetIcon(const char* fileName, int which);
