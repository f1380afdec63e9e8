#pragma once
// The widget factory: an INI "type" keyword, compared ignoring case, gives a new widget, not loaded
// and without parent; an unknown keyword gives none.

class UIWnd;

UIWnd* uiCreateWidget(const char* type);
