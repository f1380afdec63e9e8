#pragma once
// The "Error" box for data problems the player can meet.

// Formats printf-style, cut to 255 characters, and shows a modal box captioned "Error" with one
// OK button and no owner window; returns when the box is closed.
void ErrorMessageBox(const char* format, ...) __attribute__((format(printf, 1, 2)));

// "File \"%s\" not found!" for a file that is missing, shown once per file name in a run, so a
// missing screen file gives one box however many of its parts ask for it. True when shown.
bool ErrorMissingFileBox(const char* file);
// "Sprite \"%s\" in \"%s\" not found!" for a sprite an INI file names; when the file itself is
// missing, the file's box instead (once, as above).
void ErrorMissingSpriteBox(const char* name, const char* file);
