#pragma once
// The client table: for each of the six client types its id, the icon shown for it, the car and
// the man it arrives with, and the longest time it waits (data/clients.csv, row r = type r + 1).

#include "framework/array.h"
#include "framework/csvparser.h"

constexpr int CLIENT_TYPES_MAX = 6;
constexpr int CLIENT_BUFF_MAX = 100;

constexpr const char* CLIENTS_FILE = "data/clients.csv";

struct sClientInfo {
    char mId[CLIENT_BUFF_MAX] = {};
    char mIconBuilding[CLIENT_BUFF_MAX] = {};
    int mCar = 0;          // car type, a row of data/cars.csv
    int mMan = 0;          // man type, a row of data/men.csv
    int mWaitTimeMax = 0;  // ms
};

class cClientManager : public cCSVBuilder {
public:
    void Load(const char* file = CLIENTS_FILE);

    void OnRowEnd() override;
    void OnField(const char* title, const char* value) override;

    // Client type 1..6; another type is reported and type 1's record is given.
    const sClientInfo& GetInfo(int client) const;

private:
    void CopyText(char (&buffer)[CLIENT_BUFF_MAX], const char* value);

    cArray<sClientInfo, CLIENT_TYPES_MAX> mInfos;
    int mFieldNum = 0;
};

// The one table, built on first use.
cClientManager& GetClientManager();

void loadClients();
const sClientInfo& getClientInfo(int client);
int getClientCar(int client);
int getClientMan(int client);
const char* getClientIcon(int client);
