/*
 * Finds the type keyword in a small table and calls the function beside it. A further kind needs
 * its header and a row in the table; the caller receives a raw pointer and has to see to the
 * widget's deletion.
 */
#include "engine/ui/uifactory.h"

#include "engine/core/strutil.h"
#include "engine/ui/uianimwnd.h"
#include "engine/ui/uieditie.h"
#include "engine/ui/uiprogress.h"
#include "engine/ui/uiswitchselect.h"
#include "engine/ui/uitext.h"

namespace {

struct sWidgetKind {
    const char* mKeyword;
    UIWnd* (*mCreate)();
};

// Gives classes of different types the one function signature the table holds; T must derive from
// UIWnd and be constructible without arguments.
template <class T> UIWnd* create() { return new T; }

const sWidgetKind kKinds[] = {
    {"sprite", create<UIWndSprite>},   {"ieButton", create<UIWndButtonIE>},
    {"text", create<UITextStatic>},    {"switch", create<UISwitch>},
    {"progress", create<UIProgress>},  {"switchselect", create<UISwitchSelect>},
    {"ieEdit", create<UIEditIE>},      {"AnimWnd", create<UIAnimWnd>},
};

} // namespace

UIWnd* uiCreateWidget(const char* type)
{
    if (!type)
        return nullptr;
    for (const sWidgetKind& kind : kKinds)
        if (cmpNoCase(type, kind.mKeyword) == 0)
            return kind.mCreate();
    return nullptr;
}
