#pragma once
// Modal message boxes go through one replaceable sink: the platform layer installs a real box,
// headless runs and tests record the box and answer at once.

enum eMsgBoxKind { MSGBOX_INFO = 0, MSGBOX_WARNING = 1, MSGBOX_ERROR = 2 };

using MsgBoxSink = int (*)(const char* text, const char* caption, int kind);

// Shows a box without owner window and returns the button pressed (1 is OK).
int sysMessageBox(const char* text, const char* caption, int kind);
// Replaces the sink (null restores the default, which logs and answers OK); returns the previous one.
MsgBoxSink msgboxSetSink(MsgBoxSink sink);
