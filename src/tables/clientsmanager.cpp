/*
 * Loads the client table from a CSV file and answers questions about a client type. Load passes
 * the manager itself to loadTable as the builder: OnField stores one cell by its column title, and
 * OnRowEnd moves on to the next record. The free functions at the end all work on the single
 * shared manager.
 */
#include "tables/clientsmanager.h"

#include <cstring>

#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "tables/tablecells.h"
#include "framework/types.h"

cClientManager& GetClientManager()
{
    static cClientManager manager;
    return manager;
}

void cClientManager::Load(const char* file)
{
    // Despite its name this counts rows. Without the reset a second load would carry on after the
    // last row of the first.
    mFieldNum = 0;
    loadTable(file, this);
}

void cClientManager::OnRowEnd()
{
    ++mFieldNum;
}

// Keeps the terminator: at most 99 characters are copied.
void cClientManager::CopyText(char (&buffer)[CLIENT_BUFF_MAX], const char* value)
{
    // Both checks only report: an empty text is still copied, and one of 100 characters or more is
    // cut.
    ASSERT(value[ 0 ] != '\0');
    ASSERT(strlen( value ) < CLIENT_BUFF_MAX);
    cellText(buffer, value);
}

void cClientManager::OnField(const char* title, const char* value)
{
    if (!ASSERT(title != 0))
        return;
    if (!ASSERT(title[ 0 ] != '\0'))
        return;
    if (!ASSERT(value != 0))
        return;
    // Six records: the cells of a seventh row and beyond are reported and dropped.
    if (!ASSERT(mFieldNum < CLIENT_TYPES_MAX))
        return;

    sClientInfo& info = mInfos[size_t(mFieldNum)];
    if (isTitle(title, "ID")) {
        CopyText(info.mId, value);
    } else if (isTitle(title, "ICON_BUILDING")) {
        CopyText(info.mIconBuilding, value);
    } else if (isTitle(title, "WAIT_TIME_MAX")) {
        info.mWaitTimeMax = cellInt(value);
        // A time of zero or less is reported but stays in the record.
        ASSERT(0 < mInfos[ mFieldNum ].mWaitTimeMax);
    } else if (isTitle(title, "CAR")) {
        info.mCar = cellInt(value);
    } else if (isTitle(title, "MAN")) {
        info.mMan = cellInt(value);
    } else {
        // The string literal is never null, so its negation is false and this line reports
        // whenever it is reached.
        ASSERT(!"INCORRECT CLIENT TITLE!");
    }
}

const sClientInfo& cClientManager::GetInfo(int client) const
{
    // Handing out the first record keeps the returned reference valid for a bad type.
    if (!ASSERT(isClientDBG( client )))
        return mInfos[0];
    // Types count from 1 and records from 0: type 3 is mInfos[2].
    return mInfos[size_t(client - 1)];
}

void loadClients() { GetClientManager().Load(); }
const sClientInfo& getClientInfo(int client) { return GetClientManager().GetInfo(client); }
int getClientCar(int client) { return GetClientManager().GetInfo(client).mCar; }
int getClientMan(int client) { return GetClientManager().GetInfo(client).mMan; }
const char* getClientIcon(int client) { return GetClientManager().GetInfo(client).mIconBuilding; }
