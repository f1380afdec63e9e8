#pragma once
// A profile store under a fresh XDG_DATA_HOME for the player, profile and level-save tests, and a
// counter of the times profile.ini is replaced on disk.

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/profile.h"
#include "player/playerprofile.h"
#include "support/file_text.h"
#include "support/report_capture.h"
#include "support/scoped_env.h"

// Counts the renames onto profile.ini in the folder since construction: every save of the file
// is one (it is written to a temporary and renamed over the old one).
class cProfileWrites {
public:
    explicit cProfileWrites(const std::string& dir)
    {
        mFd = ::inotify_init1(IN_NONBLOCK);
        if (mFd >= 0)
            ::inotify_add_watch(mFd, dir.c_str(), IN_MOVED_TO);
    }
    ~cProfileWrites()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    cProfileWrites(const cProfileWrites&) = delete;
    cProfileWrites& operator=(const cProfileWrites&) = delete;

    bool Works() const { return mFd >= 0; }
    // Renames seen so far (the count keeps growing).
    int Count()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(mFd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && std::string(e->name) == "profile.ini")
                    ++mCount;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return mCount;
    }

private:
    int mFd = -1;
    int mCount = 0;
};

class ProfileEnv : public testing::Test {
protected:
    void SetUp() override
    {
        mRoot = makeTempDir("player");
        mXdgEnv.emplace("XDG_DATA_HOME", (mRoot + "/xdg").c_str());
        writeAll(mRoot + "/game.ini", "[main]\r\nname=Quarter Test\r\n");
        mStore.InitPath((mRoot + "/game.ini").c_str());
    }
    void TearDown() override { mXdgEnv.reset(); }

    std::string Profile() const { return readAll(mStore.File()); }
    // Replaces profile.ini and drops the cached copy.
    void SetProfile(const std::string& text)
    {
        mCache.FreeAll();
        writeAll(mStore.File(), text);
    }

    static std::string Fixture(const char* name)
    {
        return std::string(QUARTER_FIXTURES_DIR) + "/profile/" + name;
    }

    std::string mRoot;
    std::optional<cScopedEnv> mXdgEnv;
    cIniCache mCache;
    cProfileStore mStore{&mCache};
    std::string mSounds = Fixture("sounds.ini");
    std::string mBalance = Fixture("balance.ini");
    cPlayerProfile mProfile{&mStore, mSounds.c_str(), mBalance.c_str()};
};
