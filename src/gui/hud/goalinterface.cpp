#include "gui/hud/goalinterface.h"

UIGoalIcon::~UIGoalIcon()
{
    releaseAnimSprite(&mPicture);
}

int UIGoalIcon::Update(int) { return 0; }
int UIGoalIcon::Draw() { return 0; }
void UIGoalIcon::SetComplete(bool complete) { mComplete = complete ? 1 : 0; }
void UIGoalIcon::LoadIcon(const char*, const char*) {}
void UIGoalIcon::SetPicture(const cAnimation*) {}
void UIGoalIcon::AddGoalText(const char*, const char*) {}

UIMoneyGoalIcon::UIMoneyGoalIcon() = default;
void UIMoneyGoalIcon::UpdateProgress(cMapTargets*) {}

UIBuildingGoalIcon::UIBuildingGoalIcon(int type, int kind, int) : mType(type), mKind(static_cast<uint8_t>(kind)) {}
void UIBuildingGoalIcon::UpdateProgress(cMapTargets*) {}

UIGoalInterface::UIGoalInterface() = default;

UIGoalInterface::~UIGoalInterface()
{
    for (int i = 0; i < mIcons.Size(); ++i)
        delete mIcons[i];
}

void UIGoalInterface::Build(const char*, cMapTargets*, int, int) {}
void UIGoalInterface::UpdateIcons(cMapTargets*) {}
int UIGoalInterface::CountActive() const { return 0; }
void UIGoalInterface::SelectActive(int) {}
int UIGoalInterface::GetCurrentTab() const { return 0; }
int UIGoalInterface::Update(int) { return 0; }
int UIGoalInterface::Draw() { return 0; }

UIGoalIcon* UIGoalInterface::Icon(int index) const
{
    return index >= 0 && index < mIcons.Size() ? mIcons[index] : nullptr;
}
