/*
 * Builds the service catalogue from four files that share one pair of callbacks. LoadFile picks
 * the parser through mScript and resets the counters; OnField sends each cell to that parser, with
 * mFieldNum as the row and mColumn as the position in it. Service rows give the services their
 * numbers, and provider rows then find services by id and write the provider's number back into
 * them. CopyProvidersToCosts must come last, because it spreads those links over the cost records.
 */
#include "tables/servicesmanager.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/tablecells.h"

namespace {

// "SERVICE1", "SERVICE2" ...: the word anywhere (case-sensitive) and a digit as eighth character.
bool isServiceColumn(const char* title)
{
    // The digit test keeps SERVICE_PROVIDER out, whose eighth character is an underscore. The
    // length test comes first so that index 7 lies inside the text.
    return strstr(title, "SERVICE") != nullptr && strlen(title) > 7 &&
           title[7] >= '0' && title[7] <= '9';
}

} // namespace

cServiceManager& GetServiceManager()
{
    static cServiceManager manager;
    return manager;
}

void cServiceManager::Load()
{
    LoadFile(SERVICES_FILE, SERVICE_SCRIPT_SERVICES);
    LoadFile(SERVICE_COST_ARCADE_FILE, SERVICE_SCRIPT_COSTS, GAME_MODE_ARCADE);
    LoadFile(SERVICE_COST_CASUAL_FILE, SERVICE_SCRIPT_COSTS, GAME_MODE_CASUAL);
    LoadFile(PROVIDERS_FILE, SERVICE_SCRIPT_PROVIDERS);
    CopyProvidersToCosts();
}

void cServiceManager::LoadFile(const char* file, int script, int parseMode)
{
    mScript = script;
    mParseGameMode = parseMode;
    mFieldNum = 0;
    mColumn = 0;
    loadTable(file, this);
}

void cServiceManager::CopyProvidersToCosts()
{
    // Types 17 and 18 keep 0: the queries read only the cost.
    for (int mode = 0; mode < GAME_MODE_MAX; ++mode)
        for (int s = 1; s <= SERVICES_AMOUNT; ++s)
            for (int b = 1; b <= 16; ++b) {
                // The price already read from the cost file stays as it is. A service that no
                // provider lists passes on SERVICE_PROVIDER_NONE.
                sServiceCost& cost = mCosts[size_t(mode)][size_t(s - 1)][size_t(b - 1)];
                cost.mProvider = mServicesInfo[size_t(s - 1)].mProvider;
                cost.mService = mServicesInfo[size_t(s - 1)].mService;
            }
}

void cServiceManager::OnRowEnd()
{
    ++mFieldNum;
    mColumn = 0;
}

void cServiceManager::OnField(const char* title, const char* value)
{
    switch (mScript) {
    case SERVICE_SCRIPT_SERVICES:
        ParseServiceField(title, value);
        break;
    case SERVICE_SCRIPT_COSTS:
        ParseCostField(title, value);
        break;
    case SERVICE_SCRIPT_PROVIDERS:
        ParseProviderField(title, value);
        break;
    default:
        ASSERT(!"INCORRECT SERVICE SCRIPT!");
        break;
    }
    // This runs even when the parser has dropped the cell, so the cost columns stay in step with
    // the building types.
    ++mColumn;
}

void cServiceManager::ParseServiceField(const char* title, const char* value)
{
    // Rows past service 22 have no record: reported and dropped.
    if (!ASSERT(mFieldNum < SERVICE_MAX - 1))
        return;
    if (!title || !value)
        return;
    sServiceInfo& info = mServicesInfo[size_t(mFieldNum)];
    if (isTitle(title, "SERVICE")) {
        ASSERT(value != 0 && value[ 0 ] != '\0');
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mId, value);
        // Row 0 is service 1. The number is stored together with the id, so a record found by its
        // id has a valid number.
        info.mService = mFieldNum + 1;
    } else if (isTitle(title, "INI_SECTION")) {
        ASSERT(value != 0 && value[ 0 ] != '\0');
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mIniSection, value);
    } else if (isTitle(title, "DRAG_ANIM")) {
        // The drag animation is optional: an empty cell keeps the current text without a report.
        if (value[0] == '\0')
            return;
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mDragAnim, value);
    }
}

void cServiceManager::ParseCostField(const char* title, const char* value)
{
    if (!ASSERT(value != 0) || !ASSERT(title != 0))
        return;
    if (mColumn == 0)
        return;
    // Rows past service 22 and columns past building type 18 have no record: reported and dropped.
    if (!ASSERT(mFieldNum < SERVICE_MAX - 1) || !ASSERT(mColumn <= SERVICE_BUILDINGS_MAX))
        return;
    // Costs are placed by position, not title: row 4, column 3 is the price of service 5 for
    // building type 3.
    sServiceCost& cost = mCosts[size_t(mParseGameMode)][size_t(mFieldNum)][size_t(mColumn - 1)];
    cost.mCost = cellInt(value);
}

void cServiceManager::ParseProviderField(const char* title, const char* value)
{
    // Rows past provider 10 have no record: reported and dropped.
    if (!ASSERT(mFieldNum < SERVICE_PROVIDER_MAX - 1))
        return;
    if (!title || !value)
        return;
    sProviderInfo& info = mProvidersInfo[size_t(mFieldNum)];
    if (isTitle(title, "SERVICE_PROVIDER")) {
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mId, value);
    } else if (isTitle(title, "GROUP")) {
        // An empty cell leaves the group unchanged. Each new name raises GetProvidersCount, which
        // counts distinct groups, not provider rows.
        if (value[0] != '\0')
            info.mGroup = FindOrAddGroup(value);
    } else if (isTitle(title, "INI_SECTION")) {
        ASSERT(value != 0 && value[ 0 ] != '\0');
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mIniSection, value);
    } else if (isTitle(title, "WORKER")) {
        ASSERT(value != 0 && value[ 0 ] != '\0');
        ASSERT(strlen( value ) < BUFF_MAX);
        info.mWorker = cellInt(value);
    } else if (isServiceColumn(title)) {
        ParseProviderService(info, value);
    } else if (isTitle(title, "BUILDING_ANIM")) {
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mBuildingAnim, value);
    } else if (isTitle(title, "GATE_ANIM")) {
        ASSERT(strlen( value ) < BUFF_MAX);
        cellText(info.mGateAnim, value);
    } else if (isTitle(title, "DISTANCE_TO_GATE")) {
        // strtod reads the leading number and ignores what follows; text without a number gives 0.
        info.mDistanceToGate = float(strtod(value, nullptr));
    }
}

void cServiceManager::ParseProviderService(sProviderInfo& info, const char* value)
{
    // A provider may list fewer services than there are columns, so an empty cell is skipped
    // silently, while a null one is reported.
    if (!ASSERT(value != 0) || value[0] == '\0')
        return;
    ASSERT(strlen( value ) < BUFF_MAX);
    char id[BUFF_MAX];
    cellText(id, value);
    // An unknown id is reported by the lookup; the cell is dropped.
    const sServiceInfo* found = FindService(id);
    if (!found)
        return;
    // FindService returns a read-only record, so the writable one is reached again through its
    // number, which is at least 1 here because id and number are stored together.
    sServiceInfo* srv = &mServicesInfo[size_t(found->mService - 1)];
    info.mServices.push_back(srv->mService);
    // A service listed by two providers keeps the later one.
    srv->mProvider = mFieldNum + 1;
    ASSERT(SERVICE_PROVIDER_NONE < srv->mProvider && srv->mProvider < SERVICE_PROVIDER_MAX);
}

int cServiceManager::FindOrAddGroup(const char* value)
{
    ASSERT(strlen( value ) < GROUP_NAME_MAX);
    return findOrAddName<GROUP_NAME_MAX>(mGroupNames, value);
}

const sServiceInfo* cServiceManager::FindService(const char* id) const
{
    // Records not yet filled have an empty id, so an empty search text would match one of them if
    // it were let through.
    if (!ASSERT(id != 0) || !ASSERT(id[ 0 ] != '\0'))
        return nullptr;
    for (int s = 0; s < SERVICES_AMOUNT; ++s)
        if (cmpNoCase(mServicesInfo[size_t(s)].mId, id) == 0)
            return &mServicesInfo[size_t(s)];
    ASSERT(!"CAN'T FIND SERVICE!");
    return nullptr;
}
