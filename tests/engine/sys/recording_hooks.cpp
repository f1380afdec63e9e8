/*
 * Stands in for the game in the engine tests: the four game hooks append their calls to one
 * ordered list held by a single static recorder. The init and frame hooks then run the behaviour a
 * test has set in mOnInit and mOnFrame. recorderReset assigns a fresh recorder, so it has to come
 * before a test sets those two. It also restores the default system hooks before pointing the
 * sound and dump hooks at the list. Messages, Hooks and Count only read the list.
 */
#include "recording_hooks.h"

#include <algorithm>
#include <ostream>

#include "engine/sys/gamehooks.h"
#include "engine/sys/syshooks.h"

std::ostream& operator<<(std::ostream& os, const sRec& r)
{
    return os << r.mWhat << "(" << r.mA << ", " << r.mB << ", " << r.mC << ")";
}

sRecorder& recorder()
{
    static sRecorder r;
    return r;
}

sRecorder& recorderReset()
{
    sRecorder& r = recorder();
    r = sRecorder{};
    sSysHooks& h = sysHooks();
    h = sysDefaultHooks();
    h.mGrDBGOut = [] { recorder().mCalls.push_back({"grdbg"}); };
    h.mSndDBGOut = [] { recorder().mCalls.push_back({"snddbg"}); };
    h.mSndActivate = [](int a) { recorder().mCalls.push_back({"snd", a}); };
    return r;
}

std::vector<sRec> sRecorder::Messages() const
{
    std::vector<sRec> out;
    std::copy_if(mCalls.begin(), mCalls.end(), std::back_inserter(out),
                 [](const sRec& r) { return r.mWhat == "msg"; });
    return out;
}

std::vector<sRec> sRecorder::Hooks() const
{
    std::vector<sRec> out;
    std::copy_if(mCalls.begin(), mCalls.end(), std::back_inserter(out), [](const sRec& r) {
        return r.mWhat == "init" || r.mWhat == "frame" || r.mWhat == "done";
    });
    return out;
}

int sRecorder::Count(const std::string& what) const
{
    return static_cast<int>(std::count_if(mCalls.begin(), mCalls.end(),
                                          [&](const sRec& r) { return r.mWhat == what; }));
}

void gameInit()
{
    sRecorder& r = recorder();
    r.mCalls.push_back({"init"});
    if (r.mOnInit)
        r.mOnInit();
}

int gameFrame()
{
    sRecorder& r = recorder();
    // Numbers start at 0: the first call records and passes on frame 0.
    int frame = r.mFrames++;
    r.mCalls.push_back({"frame", frame});
    return r.mOnFrame ? r.mOnFrame(frame) : 1;
}

void gameMessage(int message, int wparam, int lparam)
{
    recorder().mCalls.push_back({"msg", message, wparam, lparam});
}

void gameDone() { recorder().mCalls.push_back({"done"}); }
