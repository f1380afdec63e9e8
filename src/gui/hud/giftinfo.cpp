#include "gui/hud/giftinfo.h"

UIGiftInfo* CreateGiftInfo()
{
    return new UIGiftInfo;
}
