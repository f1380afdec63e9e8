/*
 * Converts between the ids of buildings, services and resources, and between level-file style
 * letters or text ids and types. The functions keep no state apart from the button name buffer and
 * the building lookup hook, which must be set before text ids can be resolved.
 */
#include "framework/types.h"

#include "engine/core/report.h"
#include "framework/charbuff.h"

int upgradeServiceToLevel(int service)
{
    if (service == SERVICE_NONE)
        return 0;
    if (!isServiceUpgrade(service))
    {
        ASSERT(!"INCORRENT UPGRADE SERVICE!");
        return 0;
    }
    // The ladders start at 10, 13 and 16, so the remainder is the step within one: 14 gives 4 % 3
    // + 1 = 2.
    return (service - 10) % 3 + 1;
}

int upgradeServiceToResource(int service)
{
    if (service >= 13 && service <= 15)
        return RESOURCE_POWER;
    if (service >= 16 && service <= 18)
        return RESOURCE_WATER;
    ASSERT(!"CAN'T FIND RESOURCE!");
    return RESOURCE_NONE;
}

int buildingToService(int building)
{
    if (!ASSERT(isBuildingService( building )))
        return RESOURCE_NONE;
    return building == 17 ? RESOURCE_POWER : RESOURCE_WATER;
}

int serviceIndexToBuilding(int index)
{
    // Index 0 gives 17 and index 1 gives 18; the index is not range-checked.
    return index + 17;
}

int buildingToProviderIndex(int building)
{
    // No type maps to slot 3.
    switch (building)
    {
    case 11: return 0;
    case 10: return 1;
    case 12: return 2;
    case 14: return 4;
    default: return PROVIDER_SLOT_NONE;
    }
}

int serviceToQueueIndex(int service)
{
    switch (service)
    {
    case 4:
    case 5:
    case 6:
    case 8:
    case 9: return 0;
    case 10: return 2;
    default: return 1;
    }
}

bool isFurnitureSpecial(int furniture)
{
    // Only reports; an id out of range still reaches the comparison, which gives false.
    ASSERT(isFurnitureDBG( furniture ));
    return furniture >= 21 && furniture <= 23;
}

int letterToGroundType(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a';
    ASSERT(!"INCORRECT GROUND TYPE!");
    return 0;
}

int letterToBuildingType(char letter)
{
    if (letter >= 'a' && letter <= 'z')
    {
        const int type = letter - 'a' + 1;
        ASSERT(isBuildingDBG( type ));
        return type;
    }
    ASSERT(!"INCORRECT GROUND TYPE!");
    return 0;
}

const char* resourceButtonName(int resource, int number)
{
    static cCharBuff<40> name;
    // Without this, a resource that matches neither branch would return the previous call's name.
    name.Clear();
    if (resource == RESOURCE_POWER)
        name.Printf("PowerButton%d", number);
    else if (resource == RESOURCE_WATER)
        name.Printf("WaterButton%d", number);
    return name.c_str();
}

namespace {
tBuildingLookup gb_BuildingLookup = nullptr;
}

void setBuildingLookup(tBuildingLookup lookup) { gb_BuildingLookup = lookup; }

int lookupBuildingId(const char* id)
{
    if (gb_BuildingLookup)
        return gb_BuildingLookup(id);
    ASSERT(!"CAN'T FIND BUILDING BY ID!");
    return BUILDING_NONE;
}
