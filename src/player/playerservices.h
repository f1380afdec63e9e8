#pragma once
// The player's stock of services (1..22) and furniture (1..30) bought in the shop and not yet used.
// It lives in the current player profile, which clears it and restores it from a mission's save.

#include "framework/array.h"
#include "framework/types.h"

constexpr int PLAYER_SERVICES_MAX = SERVICE_MAX - 1; // services 1..22
constexpr int PLAYER_FURNITURES_MAX = 30;            // furniture 1..30

class cPlayerServices {
public:
    cPlayerServices() = default;

    int GetService(int service) const;
    // The amount is added even when it is not positive (reported).
    void AddService(int amount, int service);
    int GetFurniture(int furniture) const;
    void AddFurniture(int amount, int furniture);
    void Clear();

private:
    cArray<int, PLAYER_SERVICES_MAX> mServices;
    cArray<int, PLAYER_FURNITURES_MAX> mFurnitures;
};
