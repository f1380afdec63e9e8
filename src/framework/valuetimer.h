#pragma once
// A float moved linearly from one value to another over a duration, with the timing of cTimer.
// Owners read mValue, mFrom and mTo directly.

class cValueTimer {
public:
    float mValue = 0.0f;
    float mFrom = 0.0f;
    float mTo = 0.0f;
    float mStep = 0.0f; // change per ms
    int mElapsed = 0;
    int mDuration = 0;
    bool mIsFired = false;
    bool mIsLoop = false;
    bool mIsStopped = true;
    bool mIsReverse = false; // at the end swap from and to and run again

    // Prepared at from, not running.
    void Init(int duration, float from, float to, bool loop);
    // Prepared at from and running.
    void Set(int duration, float from, float to, bool loop);
    // True on the update that reaches the duration; the value then stands exactly at to (or the
    // timer turns round when reverse is set). A looping timer without reverse keeps growing past
    // to after each firing.
    bool Update(int ms);
    // Runs back the other way from where the value stands.
    void Reverse();

private:
    static float StepFor(int duration, float from, float to);
};
