#pragma once
// The service catalogue: the 22 services buildings can receive, the 10 providers whose cars bring
// them, and the price of every service for every building type in each game mode.

#include <string>
#include <vector>

#include "framework/array.h"
#include "framework/array2d.h"
#include "framework/csvparser.h"
#include "framework/types.h"

constexpr int SERVICES_AMOUNT = SERVICE_MAX - 1;            // services 1..22
constexpr int SERVICE_PROVIDERS_AMOUNT = SERVICE_PROVIDER_MAX - 1; // providers 1..10
constexpr int SERVICE_BUILDINGS_MAX = 18;                   // cost columns: building types 1..18
constexpr int SERVICE_TV = 19;                              // its section is always "TV"

constexpr const char* SERVICES_FILE = "data/services.csv";
constexpr const char* SERVICE_COST_ARCADE_FILE = "data/serviceCost_arcade.csv";
constexpr const char* SERVICE_COST_CASUAL_FILE = "data/serviceCost_casual.csv";
constexpr const char* PROVIDERS_FILE = "data/providers.csv";

// Which parser the cells of the file being read go to.
enum eServiceScript : int {
    SERVICE_SCRIPT_SERVICES = 0,
    SERVICE_SCRIPT_COSTS = 1,
    SERVICE_SCRIPT_PROVIDERS = 2,
};

struct sServiceInfo {
    static constexpr int BUFF_MAX = 100;
    int mService = SERVICE_NONE;
    int mProvider = SERVICE_PROVIDER_NONE;
    char mIniSection[BUFF_MAX] = {};
    char mId[BUFF_MAX] = {};
    char mDragAnim[BUFF_MAX] = {};
};

struct sProviderInfo {
    static constexpr int BUFF_MAX = 100;
    std::vector<int> mServices;
    char mId[BUFF_MAX] = {};
    int mGroup = 0;
    char mIniSection[BUFF_MAX] = {};
    int mWorker = 0;
    char mBuildingAnim[BUFF_MAX] = {};
    char mGateAnim[BUFF_MAX] = {};
    float mDistanceToGate = 0.0f;
};

struct sServiceCost {
    int mProvider = SERVICE_PROVIDER_NONE;
    int mService = SERVICE_NONE;
    int mCost = 0;
};

class cServiceManager : public cCSVBuilder {
public:
    static constexpr int BUFF_MAX = 100;
    // A group name keeps at most 49 characters.
    static constexpr int GROUP_NAME_MAX = 50;

    cServiceManager() = default;
    cServiceManager(const cServiceManager&) = delete;
    cServiceManager& operator=(const cServiceManager&) = delete;

    // The four shipped files in their order (services first: the providers look their ids up),
    // then the providers are copied into the cost records.
    void Load();
    // One file through the given parser; the costs go to the table of parseMode.
    void LoadFile(const char* file, int script, int parseMode = GAME_MODE_ARCADE);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    void SetGameMode(int mode) { mGameMode = mode; }
    int GameMode() const { return mGameMode; }

    // The first of services 1..22 whose id equals the id ignoring case; null (reported) for none.
    const sServiceInfo* FindService(const char* id) const;

    bool IsServiceAllowed(int building, int srv) const;
    const sServiceCost& GetServiceCost(int building, int service) const;
    const char* GetServiceIniSection(int service) const;
    const char* GetServiceDragAnim(int service) const;
    // 0 for service 0 without a report.
    int GetServiceProvider(int service) const;
    // The group of the service's provider; 0 (reported) for a service no provider lists.
    int GetServiceData(int service) const;
    const char* GetProviderIniSection(int provider) const;
    int GetProviderWorker(int provider) const;
    int GetProviderServicesCount(int provider) const;
    int GetProviderService(int provider, int index) const;
    int GetProvidersCount() const { return int(mGroupNames.size()); }
    const char* GetGroupName(int group) const;

    // The records as loaded, for the data check.
    const sServiceInfo& ServiceInfo(int service) const;
    const sProviderInfo& ProviderInfo(int provider) const;

private:
    void ParseServiceField(const char* title, const char* value);
    void ParseCostField(const char* title, const char* value);
    void ParseProviderField(const char* title, const char* value);
    void ParseProviderService(sProviderInfo& info, const char* value);
    int FindOrAddGroup(const char* value);
    void CopyProvidersToCosts();

    const sServiceInfo* Service(int service) const;
    const sProviderInfo* Provider(int provider) const;

    int mScript = SERVICE_SCRIPT_SERVICES;
    int mFieldNum = 0;
    int mColumn = 0;
    cArray<sProviderInfo, SERVICE_PROVIDERS_AMOUNT> mProvidersInfo;
    cArray<sServiceInfo, SERVICES_AMOUNT> mServicesInfo;
    // [mode][service - 1][building type - 1]
    cArray<cArray2D<sServiceCost, SERVICES_AMOUNT, SERVICE_BUILDINGS_MAX>, GAME_MODE_MAX> mCosts;
    std::vector<std::string> mGroupNames;
    int mParseGameMode = GAME_MODE_ARCADE;
    int mGameMode = GAME_MODE_ARCADE;
};

// The one catalogue, built on first use and destroyed at program exit.
cServiceManager& GetServiceManager();

void loadServices();
void setServicesGameMode(int mode);
bool isServiceAllowed(int building, int service);
int getServiceCost(int building, int service);
const char* getServiceIniSection(int service);
const char* getServiceDragAnim(int service);
int getServiceRecordInt(int service);
int getServiceData(int service);
const char* getProviderIniSection(int provider);
int getProviderWorker(int provider);
int getProviderServicesCount(int provider);
int getProviderService(int provider, int index);
int getProvidersCount();
