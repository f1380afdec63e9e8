#include "level/shop.h"

UIShop::UIShop()
{
    SetName("Shop");
}

bool UIShop::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    return false;
}
