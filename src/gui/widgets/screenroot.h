#pragma once
// The root of every screen. Its children are the screens, the last one active; there is no state
// machine: each screen switches to the next through these functions.
//
//   Replace everything:  ShowMenu(next).
//   Move on:             CloseMenu(this); gb_RootWnd->AddChild(next). Only the global root may be
//                        used after CloseMenu: the screen itself is gone (its memory lives until the
//                        end of the frame or message, but nothing of it may be touched).
//   Overlay:             gb_RootWnd->AddChild(overlay); CloseMenu(overlay) resumes the one below.
//   Dialogs:             children of the screen that opens them, removed by that screen.
//   End the program:     CloseAllMenus(); the frame hook then finds the root empty.

class UIWnd;

extern UIWnd* gb_RootWnd;

// Removes (and deletes) every screen, then adds menu when it is not null. Returns 1.
int ShowMenu(UIWnd* menu);
// Removes (and deletes) menu; the screen now on top gets the resume call. Returns 1.
int CloseMenu(UIWnd* menu);
// Removes every screen.
void CloseAllMenus();
