#pragma once
// Passing traffic: a car that drives past its first destination on to its second one and
// disappears there.

#include "map/car.h"

class cCasualCar : public cCar {
public:
    bool FinishWorkAt(cBuilding*) override { return false; }
    void OnNodeReached() override;
    int Update(int ms) override;
};
