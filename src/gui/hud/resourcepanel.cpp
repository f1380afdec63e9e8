#include "gui/hud/resourcepanel.h"

#include "gui/widgets/tip.h"

int UIFlipProgress::Draw()
{
    return UIProgress::Draw();
}

UIResourcePanel* CreateResourcePanel()
{
    auto* panel = new UIResourcePanel;
    panel->Build();
    return panel;
}

UIResourcePanel::UIResourcePanel() = default;
UIResourcePanel::~UIResourcePanel() = default;

void UIResourcePanel::Build() {}
void UIResourcePanel::OnResources(const int[4]) {}
void UIResourcePanel::SetMoney(int money) { mMoney = money; }
void UIResourcePanel::SetReason(int, int, bool) {}
void UIResourcePanel::SetLimit(int resource, int limit)
{
    if (resource >= 0 && resource < RESOURCES)
        mResources[resource].mLimit = limit;
}
void UIResourcePanel::UpdateButtonStates() {}
bool UIResourcePanel::IsOverButtons(int, int) { return false; }
bool UIResourcePanel::HitTest(int x, int y) { return IsOverButtons(x, y); }
int UIResourcePanel::Notify(UIWnd* child) { return UIWnd::Notify(child); }
int UIResourcePanel::OnMouseMove(int, int) { return 0; }
int UIResourcePanel::Update(int ms) { return UIWnd::Update(ms); }
int UIResourcePanel::Draw() { return 0; }
bool UIResourcePanel::OnEvent(cEvent* event)
{
    IObserver::OnEvent(event);
    return false;
}
UIWnd* UIResourcePanel::Button(int resource, int number) const
{
    if (resource < 0 || resource >= RESOURCES || number < 1 || number > RESOURCE_BUTTONS)
        return nullptr;
    return mButtons[resource][number - 1];
}
bool UIResourcePanel::IsButtonEnabled(int, int) const { return false; }
