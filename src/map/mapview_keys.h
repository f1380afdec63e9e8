#pragma once
// The map view's dispatch keys: R a storm, O a remover to the first lying tree, C a client to a
// random shown plot (he leaves after a while), S a repair car with its workers to the special
// buildings in turn, whose work the view starts when the car's workers are in.

#include <memory>
#include <vector>

#include "framework/observer.h"

class cActiveCar;
class cBuilding;
class cClient;
class cMap;

constexpr int MAP_VIEW_KEY_RAIN = 'R';
constexpr int MAP_VIEW_KEY_REMOVER = 'O';
constexpr int MAP_VIEW_KEY_CLIENT = 'C';
constexpr int MAP_VIEW_KEY_SERVICE = 'S';
constexpr int MAP_VIEW_CLIENT_STAY = 8000;  // ms a client stays before he leaves
constexpr int MAP_VIEW_WORK_TIME = 3000;    // ms of the work a service car brings
constexpr int MAP_VIEW_SERVICE_SLOT = 4;
constexpr int MAP_VIEW_SERVICE_ACTION = 9;
constexpr int MAP_VIEW_SERVICE = 21;

class cMapViewKeys : public IObserver {
public:
    explicit cMapViewKeys(cMap* map);
    ~cMapViewKeys() override;
    cMapViewKeys(const cMapViewKeys&) = delete;
    cMapViewKeys& operator=(const cMapViewKeys&) = delete;

    // True when the key is one of the four.
    bool OnKey(int key);
    void Update(int ms);
    bool OnEvent(cEvent* event) override;

    int GetClientsSent() const { return mClientsSent; }
    int GetServicesSent() const { return mServicesSent; }

private:
    struct sVisit {
        std::unique_ptr<cClient> mClient;
        cBuilding* mBuilding = nullptr;
        int mType = 1;
        int mLeftMs = MAP_VIEW_CLIENT_STAY;
        bool mHasLeft = false;
    };

    // A car at its building whose work starts once its workers are in.
    struct sArrival {
        cBuilding* mBuilding = nullptr;
        cActiveCar* mCar = nullptr;
        int mAction = 0;
    };

    void SendRemover();
    void SendClient();
    void SendService();

    cMap* mMap;
    std::vector<sVisit> mVisits;
    std::vector<sArrival> mArrivals;
    int mNextSpecial = 0;
    int mClientsSent = 0;
    int mServicesSent = 0;
};
