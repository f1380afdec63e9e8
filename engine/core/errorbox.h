#pragma once
// The "Error" box for data problems the player can meet.

// Formats printf-style, cut to 255 characters, and shows a modal box captioned "Error" with one
// OK button and no owner window; returns when the box is closed.
void ErrorMessageBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
