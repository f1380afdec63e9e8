#include "gui/hud/serviceupgradeinfo.h"

UIServiceUpgradeInfo* CreateServiceUpgradeInfo()
{
    return new UIServiceUpgradeInfo;
}
