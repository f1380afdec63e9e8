#pragma once
// The table files of tests/fixtures/tables and the building ids they name, for the table tests
// that load without the building factory.

#include <string>

#include "engine/core/report.h"
#include "engine/core/strutil.h"

inline std::string tableFixture(const std::string& name)
{
    return std::string(QUARTER_FIXTURES_DIR) + "/tables/" + name;
}

// The building ids of the shipped tables; an unknown id is reported as the factory reports it.
inline int fixtureBuilding(const char* id)
{
    static const char* const IDS[] = {"HOUSE1", "HOUSE2", "HOUSE3", "HOUSE4", "HOUSE5", "HOUSE6",
                                      "HOUSE7", "HOUSE8", "SHOP", "WAREHOUSE", "GARAGE", "BANK",
                                      "RESTAURANT", "REPAIRSTATION", "MAJORITY", "LANDMARK", "POWER", "WATER"};
    for (int i = 0; i < 18; ++i)
        if (cmpNoCase(id, IDS[i]) == 0)
            return i + 1;
    reportAssert("!\"CAN'T FIND BUILDING BY ID!\"", __FILE__, __LINE__);
    return 0;
}
