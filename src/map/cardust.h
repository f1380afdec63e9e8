#pragma once
// The dust a working car raises: a smoke puff every 100 ms within 50 pixels of it.

class cCar;
class cTimer;

constexpr int CAR_DUST_PERIOD = 100;

// Starts the timer of the puffs.
void startDust(cTimer& timer);
// Advances the timer; each time it fires, a smoke puff goes through the car at its integer
// position moved by randomJitter, and the timer starts again.
void emitDust(cCar* car, cTimer& timer, int ms);
