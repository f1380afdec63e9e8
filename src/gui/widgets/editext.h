#pragma once
// The name field of the new-player dialog: a text field that refuses the characters a player's
// name may not hold, and a blank at the start.

#include "engine/ui/uieditie.h"

// The 30 refused characters.
bool isNameCharRefused(int character);

class UIEditExt : public UIEditIE
{
public:
    int OnChar(int character, int flags) override;
};
