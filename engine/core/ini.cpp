/*
 * Looks up and edits INI values directly in the raw text of cached files. A read finds or loads
 * the file's slot, locates section and key as offsets through cIniText, and copies the value into
 * a shared ring buffer. A write replaces a range of the text with Splice and hands the slot to
 * Store, which saves at once or, inside a batch, marks it for EndBatch. Slots are kept in load
 * order and a load shifts them all, so slot pointers and offsets must not be kept across a later
 * load or edit.
 */
#include "engine/core/ini.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/file.h"
#include "engine/core/ini_text.h"
#include "engine/core/log.h"
#include "engine/core/report.h"
#include "engine/core/strutil.h"
#include "engine/core/translation.h"
#include "engine/platform/plat_fs.h"

namespace {

const char kEmpty[] = "";
const char16_t kEmptyW[] = u"";
// One element of each ring buffer is kept for the terminator, which leaves 2047 8-bit characters
// or 1023 UTF-16 units.
constexpr int kNarrowMax = INI_RING_BYTES - 1;
constexpr int kWideMax = INI_RING_BYTES / 2 - 1;

const char* orEmpty(const char* s) { return s ? s : ""; }

// Make a new one after each Splice, which frees the buffer that the slot had before.
cIniText textOf(const sIniSlot& s) { return cIniText(s.mText, s.mSize, s.mWide != 0); }

void freeSlot(sIniSlot& s)
{
    memFree(s.mText);
    s = sIniSlot{};
}

// "\r\n" when text inserted at pos would continue an unfinished last line.
std::string lineBreakBefore(const sIniSlot& s, int pos)
{
    // Only an insertion at the very end can meet an unfinished line: for the text "x=1", pos 3
    // gives a line break and pos 0 gives nothing.
    if (pos != s.mSize || s.mSize == 0)
        return {};
    const char last = s.mText[s.mSize - 1];
    return last == '\n' || last == '\r' ? std::string() : std::string("\r\n");
}

} // namespace

cIniCache::~cIniCache() { FreeAll(); }

// Searches the newest slot first because repeated loads can leave several slots for one file, and
// the latest holds the current text. Letter case is ignored and null counts as the empty name.
// mUsed is tested because a free slot also has an empty name and would match it.
sIniSlot* cIniCache::Find(const char* file)
{
    for (int i = INI_SLOTS - 1; i >= 0; --i)
        if (mSlots[i].mUsed && cmpNoCase(mSlots[i].mName.c_str(), orEmpty(file)) == 0)
            return &mSlots[i];
    return nullptr;
}

// Drops the oldest slot, shifts the others down and reads the file into the last one, even when it
// is already cached. A missing file gets a slot too, with null text and size 0, so later lookups
// find it in memory and a write can start from it.
sIniSlot* cIniCache::Load(const char* file)
{
    if (mSlots[0].mDirty)
        Save(mSlots[0]); // pushed out during a batch: its changes would go with it
    freeSlot(mSlots[0]);
    for (int i = 0; i + 1 < INI_SLOTS; ++i)
        mSlots[i] = std::move(mSlots[i + 1]);
    sIniSlot& s = mSlots[INI_SLOTS - 1];
    // The move copied the raw text pointer, so this slot and the one before it now refer to the
    // same buffer. Resetting without freeing leaves the earlier slot as the owner.
    s = sIniSlot{};
    s.mName = orEmpty(file);
    s.mUsed = true;
    s.mSize = fileLoad(file, &s.mText);
    const auto* b = reinterpret_cast<const unsigned char*>(s.mText);
    // The size is tested first because b is null when nothing was loaded.
    s.mWide = s.mSize >= 2 && b[0] == 0xFF && b[1] == 0xFE ? 1 : 0;
    return &s;
}

sIniSlot* cIniCache::Slot(const char* file)
{
    sIniSlot* s = Find(file);
    return s ? s : Load(file);
}

sIniSlot* cIniCache::SlotForRead(const char* file)
{
    if (!mDebug)
        return Slot(file);
    // Unsaved batch changes are newer than the disk: keep reading them.
    sIniSlot* s = Find(file);
    return s && s->mDirty ? s : Load(file);
}

unsigned char* cIniCache::NextRing()
{
    // The buffers go out in the order 1, 2, 3, 0, so the fifth call overwrites what the first one
    // returned.
    mRingIndex = (mRingIndex + 1) % INI_RING;
    return mRing[mRingIndex];
}

// Takes a ring buffer only when the key is found; a missing section or key gives a constant empty
// string.
const char* cIniCache::GetString(const char* file, const char* section, const char* key)
{
    const sIniSlot& s = *SlotForRead(file);
    const cIniText t = textOf(s);
    const cIniText::sSection sec = t.FindSection(orEmpty(section));
    if (sec.mBody < 0)
        return kEmpty;
    const int value = t.FindKey(sec.mBody, orEmpty(key));
    if (value < 0)
        return kEmpty;
    const int start = t.ValueStart(value);
    const int end = t.LineEnd(start);
    char* out = reinterpret_cast<char*>(NextRing());
    int n = 0;
    for (int i = start; i < end && n < kNarrowMax; ++i)
        out[n++] = static_cast<char>(t.At(i) & 0xFF);
    out[n] = 0;
    return out;
}

int cIniCache::GetInt(const char* file, const char* section, const char* key)
{
    const long v = std::strtol(GetString(file, section, key), nullptr, 10);
    // strtol can return more than an int holds, so "3000000000" becomes 2147483647.
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

float cIniCache::GetFloat(const char* file, const char* section, const char* key)
{
    return std::strtof(GetString(file, section, key), nullptr);
}

const char16_t* cIniCache::GetText(const char* file, const char* section, const char* key)
{
    const char* value = GetString(file, section, key);
    if (isTranslationKey(value))
        return translationGet(*this, value);
    // The value read above already lies in a ring buffer, so its UTF-16 copy needs the next one. A
    // plain value that was found therefore uses two of the four buffers.
    char16_t* out = reinterpret_cast<char16_t*>(NextRing());
    u16fromstr(value, out, kWideMax + 1);
    return out;
}

const char16_t* cIniCache::GetWString(const char* file, const char* key)
{
    if (!key || !key[0])
        return kEmptyW;
    // This goes through Slot, so the debug setting does not reload the file here.
    const sIniSlot& s = *Slot(file);
    const cIniText t = textOf(s);
    const int value = t.FindKey(0, key);
    if (value < 0)
        return kEmptyW;
    const int start = t.ValueStart(value);
    const int end = t.LineEnd(start);
    char16_t* out = reinterpret_cast<char16_t*>(NextRing());
    int n = 0;
    // An 8-bit value ends at its first 0 byte, as a C string would.
    for (int i = start; i < end && n < kWideMax && (s.mWide || t.At(i) != 0); ++i)
        out[n++] = static_cast<char16_t>(t.At(i));
    out[n] = 0;
    return out;
}

std::vector<std::string> cIniCache::SectionNames(const char* file)
{
    const cIniText t = textOf(*Slot(file));
    // Names are collected in file order, and a section that occurs twice is listed twice.
    std::vector<std::string> names;
    int pos = 0;
    while (pos < t.Len() && (t.At(pos) == ' ' || t.At(pos) == '\t'))
        ++pos;
    for (; pos < t.Len(); pos = t.NextLine(pos)) {
        const int close = t.HeaderClose(pos);
        if (close < 0)
            continue;
        std::string name;
        for (int i = pos + 1; i < close; ++i)
            name += static_cast<char>(t.At(i) & 0xFF);
        names.push_back(name);
    }
    return names;
}

bool cIniCache::HasSection(const char* file, const char* section)
{
    return textOf(*Slot(file)).FindSection(orEmpty(section)).mBody >= 0;
}

bool cIniCache::HasKey(const char* file, const char* section, const char* key)
{
    const cIniText t = textOf(*Slot(file));
    const cIniText::sSection sec = t.FindSection(orEmpty(section));
    return sec.mBody >= 0 && t.FindKey(sec.mBody, orEmpty(key)) >= 0;
}

int cIniCache::FirstStrangeLine(const char* file)
{
    const sIniSlot& s = *Slot(file);
    return s.mWide ? -1 : textOf(s).FirstStrangeLine();
}

void cIniCache::GetSections(const char* file, char* buffer, size_t size)
{
    if (!buffer || !ASSERT(size > 0))
        return;
    size_t used = 0;
    for (const std::string& name : SectionNames(file)) {
        // Room for the name, its 0 and the empty name that ends the list.
        if (!ASSERT(used + name.size() + 2 <= size))
            break;
        std::memcpy(buffer + used, name.c_str(), name.size() + 1);
        used += name.size() + 1;
    }
    // The names "a" and "bc" need 6 bytes: 2 and 3 with their terminators, and this closing 0 at
    // offset 5.
    buffer[used] = 0;
}

void cIniCache::ReplaceText(sIniSlot& slot, std::string text)
{
    // The buffer must come from memAlloc and end in two 0 bytes, as those from fileLoad do,
    // because freeSlot and the readers treat both alike.
    char* data = static_cast<char*>(memAlloc(text.size() + 2));
    std::memcpy(data, text.data(), text.size());
    data[text.size()] = 0;
    data[text.size() + 1] = 0;
    memFree(slot.mText);
    slot.mText = data;
    slot.mSize = static_cast<int>(text.size());
}

// Replaces the bytes from "from" up to but not including "to". Equal offsets insert, and an empty
// insert deletes. The slot has a new buffer afterwards, so offsets behind the change must be
// looked up again.
void cIniCache::Splice(sIniSlot& slot, int from, int to, const std::string& insert)
{
    std::string text(slot.mText ? slot.mText : "", static_cast<size_t>(slot.mSize));
    text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), insert);
    ReplaceText(slot, std::move(text));
}

bool cIniCache::Store(sIniSlot& slot)
{
    // Inside a batch, true means only that the change was noted; a write error can show up no
    // earlier than the actual save.
    if (mBatch > 0) {
        slot.mDirty = true;
        return true;
    }
    return Save(slot);
}

bool cIniCache::Save(sIniSlot& slot)
{
    slot.mDirty = false;
    const std::string path = platResolvePath(slot.mName.c_str());
    std::string why;
    if (platWriteFileAtomic(path, slot.mText, static_cast<size_t>(slot.mSize), &why))
        return true;
    logPrintf("cannot write \"%s\": %s\n", slot.mName.c_str(), why.c_str());
    // WriteString and DeleteSection return nothing, so the counter and the last failure are how
    // their callers can learn that a save failed.
    ++mFailedSaves;
    mLastFailure = {slot.mName, why};
    return false;
}

// Changes the value in place when the key exists, and otherwise adds the key, and the section too
// if needed. A new section goes to the end of the file. The cached text changes first, and Store
// then decides when it reaches the disk.
void cIniCache::WriteString(const char* file, const char* section, const char* key,
                            const char* value)
{
    section = orEmpty(section);
    key = orEmpty(key);
    sIniSlot& slot = *Slot(file);
    // Writes insert 8-bit text; a UTF-16 file would be corrupted.
    if (!ASSERT(!slot.mWide))
        return;
    // A header holds its name up to the first ']' on its line; any other name would not read back.
    if (!CHECK_TEXT(!std::strpbrk(section, "]\r\n"), "section name without ']' or line break"))
        return;
    cIniText::sSection sec = textOf(slot).FindSection(section);
    if (sec.mBody < 0) {
        // The header must not join an unfinished last line.
        const std::string header = lineBreakBefore(slot, slot.mSize) + "[" + section + "]\r\n";
        Splice(slot, slot.mSize, slot.mSize, header);
        // The splice has changed the text, so the body offset of the new section comes from a
        // second search.
        sec = textOf(slot).FindSection(section);
        if (!ASSERT(sec.mBody >= 0)) {
            Store(slot);
            return;
        }
    }
    const cIniText t = textOf(slot);
    const int at = t.FindKey(sec.mBody, key);
    if (at < 0) {
        const std::string line = std::string(key) + "=" + orEmpty(value) + "\r\n";
        // A new key goes directly below the header, ahead of the older ones: adding y=2 to a
        // section that holds x=1 puts y=2 first. The line break is needed when the header is the
        // last line and has no end of its own.
        Splice(slot, sec.mBody, sec.mBody, lineBreakBefore(slot, sec.mBody) + line);
    } else {
        // The range starts at the old value, so the key and its '=' stay. It reaches to the next
        // line and takes the old line break with it, which is why a new one is added.
        Splice(slot, at, t.NextLine(at), std::string(orEmpty(value)) + "\r\n");
    }
    Store(slot);
}

void cIniCache::WriteInt(const char* file, const char* section, const char* key, int value)
{
    // The number is formatted in a ring buffer, so a write also uses up one of the four results.
    char* text = reinterpret_cast<char*>(NextRing());
    std::snprintf(text, INI_RING_BYTES, "%d", value);
    WriteString(file, section, key, text);
}

void cIniCache::WriteFloat(const char* file, const char* section, const char* key, float value)
{
    char* text = reinterpret_cast<char*>(NextRing());
    std::snprintf(text, INI_RING_BYTES, "%f", static_cast<double>(value));
    WriteString(file, section, key, text);
}

void cIniCache::DeleteSection(const char* file, const char* section)
{
    sIniSlot& slot = *Slot(file);
    if (!ASSERT(!slot.mWide))
        return;
    const cIniText t = textOf(slot);
    const cIniText::sSection sec = t.FindSection(orEmpty(section));
    if (sec.mBody < 0)
        return;
    // The section reaches to the next header or the end of the text, so comments and blank lines
    // in between are deleted with it.
    int end = sec.mBody;
    while (end < t.Len() && !t.IsHeader(end))
        end = t.NextLine(end);
    Splice(slot, sec.mHeader, end, std::string());
    Store(slot);
}

bool cIniCache::WriteFile(const char* file)
{
    // Find does not load, so a file that is not cached gives false. Inside a batch the slot is
    // only marked.
    sIniSlot* slot = Find(file);
    return slot && Store(*slot);
}

bool cIniCache::EndBatch()
{
    if (!ASSERT(mBatch > 0))
        return false;
    // Only the outermost End writes; an inner one returns true without saving.
    if (--mBatch > 0)
        return true;
    bool ok = true;
    for (sIniSlot& s : mSlots)
        if (s.mDirty)
            ok = Save(s) && ok;
    return ok;
}

void cIniCache::FreeAll()
{
    for (sIniSlot& s : mSlots) {
        // Changes from a batch that is still open are saved before their text is released. The
        // destructor relies on this as well.
        if (s.mDirty)
            Save(s);
        freeSlot(s);
    }
}

cIniCache& iniCache()
{
    // Created on the first call and destroyed at normal program exit, which saves what is still
    // marked as changed.
    static cIniCache cache;
    return cache;
}

// These functions all use the one cache, so its ring buffers, debug setting and batch depth are
// shared by every caller.
void iniSetDebug(int debug) { iniCache().SetDebug(debug); }
sIniSlot* iniFind(const char* file) { return iniCache().Find(file); }
sIniSlot* iniLoad(const char* file) { return iniCache().Load(file); }
const char* iniGetString(const char* file, const char* section, const char* key)
{
    return iniCache().GetString(file, section, key);
}
int iniGetInt(const char* file, const char* section, const char* key)
{
    return iniCache().GetInt(file, section, key);
}
float iniGetFloat(const char* file, const char* section, const char* key)
{
    return iniCache().GetFloat(file, section, key);
}
const char16_t* iniGetText(const char* file, const char* section, const char* key)
{
    return iniCache().GetText(file, section, key);
}
const char16_t* iniGetWString(const char* file, const char* key)
{
    return iniCache().GetWString(file, key);
}
void iniGetSections(const char* file, char* buffer, size_t size)
{
    iniCache().GetSections(file, buffer, size);
}
bool iniHasSection(const char* file, const char* section) { return iniCache().HasSection(file, section); }
bool iniHasKey(const char* file, const char* section, const char* key)
{
    return iniCache().HasKey(file, section, key);
}
void iniWriteString(const char* file, const char* section, const char* key, const char* value)
{
    iniCache().WriteString(file, section, key, value);
}
void iniWriteInt(const char* file, const char* section, const char* key, int value)
{
    iniCache().WriteInt(file, section, key, value);
}
void iniWriteFloat(const char* file, const char* section, const char* key, float value)
{
    iniCache().WriteFloat(file, section, key, value);
}
void iniDeleteSection(const char* file, const char* section)
{
    iniCache().DeleteSection(file, section);
}
bool iniWriteFile(const char* file) { return iniCache().WriteFile(file); }
void iniFreeAll() { iniCache().FreeAll(); }
void iniBeginBatch() { iniCache().BeginBatch(); }
bool iniEndBatch() { return iniCache().EndBatch(); }
