#include "gui/hud/fallingcaption.h"

// Nothing is ever started here, so nothing ever finishes.
bool cFallingCaption::Update(int)
{
    return false;
}
