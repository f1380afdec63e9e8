#pragma once
// Recording game hooks for the engine tests: every hook call and every sound or dump hook call
// goes into one ordered list; behaviours are set per test.

#include <functional>
#include <string>
#include <vector>

struct sRec {
    std::string mWhat; // "init", "frame", "done", "msg", "snd", "grdbg", "snddbg"
    int mA = 0;
    int mB = 0;
    int mC = 0;
    bool operator==(const sRec&) const = default;
};

std::ostream& operator<<(std::ostream& os, const sRec& r);

struct sRecorder {
    std::vector<sRec> mCalls;
    std::function<void()> mOnInit;
    // Returns the frame hook's result; the default ends the program on the first frame.
    std::function<int(int frame)> mOnFrame;
    int mFrames = 0;

    std::vector<sRec> Messages() const;
    // Only the calls of the four hooks other than gameMessage.
    std::vector<sRec> Hooks() const;
    int Count(const std::string& what) const;
};

// Clears the recorder and installs the sound and dump hooks that record into it.
sRecorder& recorderReset();
sRecorder& recorder();

inline sRec msg(int m, int w, int l) { return {"msg", m, w, l}; }
