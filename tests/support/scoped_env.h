#pragma once
// Sets or clears an environment variable for the lifetime of the object; the old state comes back
// when it ends.

#include <cstdlib>
#include <string>

class cScopedEnv {
public:
    // A null value clears the variable.
    cScopedEnv(const char* name, const char* value) : mName(name)
    {
        const char* old = std::getenv(name);
        mHad = old != nullptr;
        if (old)
            mOld = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~cScopedEnv()
    {
        if (mHad)
            setenv(mName.c_str(), mOld.c_str(), 1);
        else
            unsetenv(mName.c_str());
    }
    cScopedEnv(const cScopedEnv&) = delete;
    cScopedEnv& operator=(const cScopedEnv&) = delete;

private:
    std::string mName, mOld;
    bool mHad = false;
};
