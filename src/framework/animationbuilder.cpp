/*
 * Collects the cells of one table row into a cAnimationInfo and hands it to the registry at the
 * row's end. An ID cell opens the entry, later cells fill it through SetField, and OnRowEnd passes
 * it to Add. The ID column must therefore come before the others: a cell that arrives with no open
 * entry is reported and dropped. A row whose ID is empty or starts with ';' is ignored up to its
 * end.
 */
#include "framework/animationbuilder.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/errorbox.h"
#include "engine/core/file.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "framework/animationmanager.h"
#include "framework/hash.h"

namespace {

constexpr int DEFAULT_TIME_MS = 10000;
// An hour either way, and the sprite's 16-bit frame count: the time arithmetic of a playing animation (its
// reset, its frame time, its end) stays inside int.
constexpr int TIME_MAX_MS = 3600 * 1000;
constexpr int FRAMES_MAX = 0xFFFF;

bool isTitle(const char* title, const char* name) { return cmpNoCase(title, name) == 0; }

// Keeps at most max - 1 characters, as the fixed fields of the table did.
std::string bounded(const char* value, int max)
{
    // With max 20, a value of 25 characters keeps its first 19; a shorter one is copied whole, as
    // strnlen stops at the terminator.
    return std::string(value, strnlen(value, static_cast<size_t>(max - 1)));
}

void checkFileExists(const char* file)
{
    FileHandle f = fileOpen(file, FILE_READ);
    if (!f) {
        ErrorMessageBox("Sprite %s not found!", file);
        return;
    }
    fileClose(f);
}

} // namespace

cAnimBuilder::cAnimBuilder(cAnimationManagerImpl* manager) : mManager(manager) { ASSERT(manager != 0); }

cAnimBuilder::~cAnimBuilder() { delete mInfo; }

void cAnimBuilder::OnField(const char* title, const char* value)
{
    if (!title || title[0] == 0) {
        reportAssert("title[ 0 ] != 0", __FILE__, __LINE__);
        return;
    }
    if (!value)
        value = "";
    // Only reports: the cell is still processed, and SetField cuts a FILE value to 149 characters.
    if (strlen(value) >= cAnimationInfo::BUFF_MAX)
        reportAssert("strlen( value ) < BUFF_MAX", __FILE__, __LINE__);
    if (mSkipRow)
        return;
    if (isTitle(title, "ID")) {
        if (value[0] == 0 || value[0] == ';')
            mSkipRow = true; // a comment row
        else
            StartEntry(value);
        return;
    }
    if (!mInfo) {
        reportAssert("cAnimBuilder::mInfo != 0", __FILE__, __LINE__);
        return;
    }
    SetField(title, value);
}

void cAnimBuilder::StartEntry(const char* id)
{
    if (!ASSERT(0 == mInfo)) {
        delete mInfo; // an entry whose row never ended
        mInfo = nullptr;
    }
    mInfo = new cAnimationInfo;
    mInfo->mHash = hashString(id, static_cast<int>(strlen(id)));
    // The text is kept as written and Find compares it exactly, so case matters in an ID though
    // not in a column title.
    mInfo->mId = id;
    mInfo->mAnim = new cAnimation;
}

void cAnimBuilder::SetField(const char* title, const char* value)
{
    cAnimation* anim = mInfo->mAnim;
    // the flags only ask for zero or not, so any int does
    auto number = [value] { return strToIntClamped(value); };
    if (isTitle(title, "FILE")) {
        mInfo->mFile = bounded(value, cAnimationInfo::BUFF_MAX);
        checkFileExists(mInfo->mFile.c_str());
    } else if (isTitle(title, "TIME")) {
        const int time = strToIntClamped(value, -TIME_MAX_MS, TIME_MAX_MS);
        // Only 0 takes the default; 4000000 has already been clamped to 3600000 here.
        anim->mTimeTotal = time != 0 ? time : DEFAULT_TIME_MS;
    } else if (isTitle(title, "FRAMES")) {
        const int frames = strToIntClamped(value, -FRAMES_MAX, FRAMES_MAX);
        anim->mFrames = frames != 0 ? frames : 1;
    } else if (isTitle(title, "ADD")) {
        if (number() != 0)
            setAnimAdditive(anim, true);
    } else if (isTitle(title, "NO_CENTER")) {
        // The column is inverted: 1 clears the centred flag, 0 leaves it set as in a new record.
        anim->Set(ANIM_CENTERED, number() == 0);
    } else if (isTitle(title, "LOOP")) {
        anim->Set(ANIM_LOOP, number() != 0);
    } else if (isTitle(title, "ONDEMAND")) {
        if (number() != 0)
            mInfo->mOnDemand = true;
    } else if (isTitle(title, "GROUP")) {
        ASSERT(strlen( value ) < cAnimationInfo::GROUP_BUFF_MAX);
        mInfo->mGroup = bounded(value, cAnimationInfo::GROUP_BUFF_MAX);
    }
}

void cAnimBuilder::OnRowEnd()
{
    if (mSkipRow) {
        // The skip lasts one row; no entry was opened for it, so there is nothing to add.
        mSkipRow = false;
        return;
    }
    if (!mInfo) {
        reportAssert("cAnimBuilder::mInfo != 0", __FILE__, __LINE__);
        return;
    }
    // Add takes ownership, so mInfo is cleared below; otherwise the destructor would delete an
    // entry the registry holds.
    if (mManager)
        mManager->Add(mInfo);
    else
        delete mInfo;
    mInfo = nullptr;
}
