/*
 * Answers questions about services, providers and groups from tables the manager already holds,
 * and offers them again as free functions that forward to GetServiceManager(). Service and
 * provider ids count from 1, so a lookup checks the id and then subtracts one to reach its row. A
 * rejected id is reported and answered with an empty record, an empty string, a none value or 0.
 * Costs are also split by game mode, so the tables must be loaded and the mode chosen before costs
 * are asked for.
 */
#include "tables/servicesmanager.h"

#include "engine/core/report.h"

namespace {

// The lookups hand these out by reference for rejected ids, so they need static lifetime; a local
// would dangle after the return.
const sServiceCost NO_COST = {};
const sServiceInfo NO_SERVICE = {};
const sProviderInfo NO_PROVIDER = {};

} // namespace

// Null after the report for a service outside 1..22.
const sServiceInfo* cServiceManager::Service(int service) const
{
    if (!ASSERT(isServiceDBG( service )))
        return nullptr;
    return &mServicesInfo[size_t(service - 1)];
}

// Null after the report for a provider outside 1..10.
const sProviderInfo* cServiceManager::Provider(int provider) const
{
    if (!ASSERT(SERVICE_PROVIDER_NONE < provider && provider < SERVICE_PROVIDER_MAX))
        return nullptr;
    return &mProvidersInfo[size_t(provider - 1)];
}

const sServiceInfo& cServiceManager::ServiceInfo(int service) const
{
    const sServiceInfo* info = Service(service);
    return info ? *info : NO_SERVICE;
}

const sProviderInfo& cServiceManager::ProviderInfo(int provider) const
{
    const sProviderInfo* info = Provider(provider);
    return info ? *info : NO_PROVIDER;
}

// No separate flag exists: a cost of 0 in the current game mode means the building does not offer
// the service, so the answer can change with the mode.
bool cServiceManager::IsServiceAllowed(int building, int srv) const
{
    if (!ASSERT(isBuildingDBG( building )) || !ASSERT(isServiceDBG( srv )))
        return false;
    return mCosts[size_t(mGameMode)][size_t(srv - 1)][size_t(building - 1)].mCost != 0;
}

const sServiceCost& cServiceManager::GetServiceCost(int building, int service) const
{
    if (!ASSERT(isBuildingDBG( building )) || !ASSERT(isServiceDBG( service )))
        return NO_COST;
    // The index order is mode, service, building, the reverse of the parameters: building 3 with
    // service 2 reads [mode][1][2].
    return mCosts[size_t(mGameMode)][size_t(service - 1)][size_t(building - 1)];
}

const char* cServiceManager::GetServiceIniSection(int service) const
{
    if (!ASSERT(SERVICE_NONE < service && service < SERVICE_MAX))
        return "";
    // Special furniture queues this one; its section is fixed whatever the table says.
    if (service == SERVICE_TV)
        return "TV";
    return mServicesInfo[size_t(service - 1)].mIniSection;
}

const char* cServiceManager::GetServiceDragAnim(int service) const
{
    const sServiceInfo* info = Service(service);
    return info ? info->mDragAnim : "";
}

int cServiceManager::GetServiceProvider(int service) const
{
    // "No service" is a normal question here, so it is answered before Service() would report it.
    if (service == SERVICE_NONE)
        return SERVICE_PROVIDER_NONE;
    const sServiceInfo* info = Service(service);
    return info ? info->mProvider : SERVICE_PROVIDER_NONE;
}

// Follows two tables: the service's row names its provider, and the provider's row holds the
// group. A service of provider 3 reads mProvidersInfo[2].mGroup.
int cServiceManager::GetServiceData(int service) const
{
    const sServiceInfo* info = Service(service);
    if (!info)
        return 0;
    const int provider = info->mProvider;
    // Without this check a row with no provider would turn provider - 1 into a huge unsigned
    // index.
    if (!ASSERT(provider != SERVICE_PROVIDER_NONE))
        return 0;
    return mProvidersInfo[size_t(provider - 1)].mGroup;
}

const char* cServiceManager::GetProviderIniSection(int provider) const
{
    const sProviderInfo* info = Provider(provider);
    return info ? info->mIniSection : "";
}

int cServiceManager::GetProviderWorker(int provider) const
{
    if (!ASSERT(isServiceProviderDBG( provider)))
        return 0;
    return mProvidersInfo[size_t(provider - 1)].mWorker;
}

int cServiceManager::GetProviderServicesCount(int provider) const
{
    const sProviderInfo* info = Provider(provider);
    return info ? int(info->mServices.size()) : 0;
}

// The provider counts from 1 but the index from 0, so callers loop from 0 to
// GetProviderServicesCount() - 1. An empty list rejects any index.
int cServiceManager::GetProviderService(int provider, int index) const
{
    const sProviderInfo* info = Provider(provider);
    if (!info)
        return SERVICE_NONE;
    const int count = int(info->mServices.size());
    if (!ASSERT(0 <= index && index < count))
        return SERVICE_NONE;
    return info->mServices[size_t(index)];
}

const char* cServiceManager::GetGroupName(int group) const
{
    if (!ASSERT(0 <= group && group < GetProvidersCount()))
        return "";
    // Groups count from 0, so nothing is subtracted. The pointer is valid only while the stored
    // string stays unchanged.
    return mGroupNames[size_t(group)].c_str();
}

void loadServices() { GetServiceManager().Load(); }
void setServicesGameMode(int mode) { GetServiceManager().SetGameMode(mode); }
bool isServiceAllowed(int building, int service) { return GetServiceManager().IsServiceAllowed(building, service); }
int getServiceCost(int building, int service) { return GetServiceManager().GetServiceCost(building, service).mCost; }
const char* getServiceIniSection(int service) { return GetServiceManager().GetServiceIniSection(service); }
const char* getServiceDragAnim(int service) { return GetServiceManager().GetServiceDragAnim(service); }
// Gives the service's provider id.
int getServiceRecordInt(int service) { return GetServiceManager().GetServiceProvider(service); }
int getServiceData(int service) { return GetServiceManager().GetServiceData(service); }
const char* getProviderIniSection(int provider) { return GetServiceManager().GetProviderIniSection(provider); }
int getProviderWorker(int provider) { return GetServiceManager().GetProviderWorker(provider); }
int getProviderServicesCount(int provider) { return GetServiceManager().GetProviderServicesCount(provider); }
int getProviderService(int provider, int index) { return GetServiceManager().GetProviderService(provider, index); }
int getProvidersCount() { return GetServiceManager().GetProvidersCount(); }
