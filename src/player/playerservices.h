#pragma once
// The player's stock of services (1..22) and furniture (1..30) bought in the shop and not yet used.
// It lives in the current player profile, which clears it and restores it from a mission's save.
// A bad id is reported and the operation does nothing (a read gives 0).

#include <memory>

#include "framework/array.h"
#include "framework/types.h"

constexpr int PLAYER_SERVICES_MAX = SERVICE_MAX - 1; // services 1..22
constexpr int PLAYER_FURNITURES_MAX = 30;            // furniture 1..30

// A copy of all the counters, taken when the pop-up opens so that leaving it can undo the changes.
struct sPlayerServicesMemento {
    sPlayerServicesMemento() = default;
    sPlayerServicesMemento(const sPlayerServicesMemento&) = default;
    // Copies the whole record; a copy onto itself is reported and changes nothing.
    sPlayerServicesMemento& operator=(const sPlayerServicesMemento& other);

    int mServices[PLAYER_SERVICES_MAX] = {};
    int mFurnitures[PLAYER_FURNITURES_MAX] = {};
};

class cPlayerServices {
public:
    cPlayerServices() = default;

    int GetService(int service) const;
    // The amount is added even when it is not positive (reported).
    void AddService(int amount, int service);
    // Takes one; a stock below 0 is reported and kept.
    void RemoveService(int service);
    void SetService(int service, int value);

    int GetFurniture(int furniture) const;
    void AddFurniture(int amount, int furniture);
    void RemoveFurniture(int furniture);
    void SetFurniture(int furniture, int value);

    void Clear();

    // The caller owns the memento.
    std::unique_ptr<sPlayerServicesMemento> CreateMemento() const;
    void RestoreMemento(const sPlayerServicesMemento* memento);

private:
    cArray<int, PLAYER_SERVICES_MAX> mServices;
    cArray<int, PLAYER_FURNITURES_MAX> mFurnitures;
};
