#pragma once
// A sprite with a caption: the base of every drawn widget kind. Enter while active, or a left
// click inside, presses it; the matching release makes it active again and notifies the parent
// with the widget itself: that is a click.

#include "engine/ui/uiwnd.h"

class UIWndSprite : public UIWnd
{
public:
    int OnKeyDown(int key, int position) override;
    int OnKeyUp(int key, int position) override;
    int Draw() override;

protected:
    // The current state's sprite at (x, y) at its own size, mirrored by the state's flip bits.
    void DrawStateSprite();
    // The caption anchored at x (xalign < 0) or the horizontal centre, and the vertical centre.
    void DrawCaption();
    // Every child, first to last, over the list as it stood when the walk began.
    void DrawChildren();
    // The caption's anchor x: x when xalign is negative, else the horizontal centre.
    int CaptionX() const;
    // The packed position's point lies inside the widget.
    bool PointInside(int position) { return HitTest(uiPointX(position), uiPointY(position)); }
};
