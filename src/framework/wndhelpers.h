#pragma once
// Widget tests shared by the screens.

#include "engine/core/vec2.h"

class UIWnd;

// The widget's name equals name under the widget name rule (15 characters, case ignored); null
// is reported and gives false.
bool isWndNamed(const UIWnd* wnd, const char* name);
// isWndNamed(wnd, "EnergyUpgrade").
bool isEnergyUpgradeWnd(const UIWnd* wnd);
// (x + w / 2, y + h / 2) of the widget's rectangle, integer halves; null is reported and gives (0, 0).
sPoint getWndCenter(const UIWnd* wnd);
