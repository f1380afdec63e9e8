#pragma once
// Whatever can hold a building: the player, who owns plots, and the clients, who rent them.

class cOwner {
public:
    cOwner() = default;
    cOwner(const cOwner&) = default;
    cOwner& operator=(const cOwner&) = default;

    // The sprite that shows the owner.
    virtual const char* GetIconName() const = 0;
    virtual ~cOwner() = default;
};
