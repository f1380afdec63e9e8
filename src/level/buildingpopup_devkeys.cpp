// The developer keys' write of a piece's layout deltas. They go into the data folder the game
// reads; an installed game may not let it be written, and then a copy in the per-user folder
// takes them, so that the work is not lost and the game goes on.

#include <fstream>
#include <iterator>
#include <string>

#include "buildings/furniture.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/platform/plat_fs.h"
#include "level/buildingpopup.h"

namespace {

bool writeDeltas(cDynamicFurniture* piece, const char* typeSection)
{
    iniBeginBatch();
    piece->SaveDeltas(typeSection);
    return iniEndBatch();
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The per-user copy starts as the data file itself.
bool makeUserCopy(const std::string& source, const std::string& copy)
{
    if (platFileExists(copy))
        return true;
    std::ifstream in(platResolvePath(source.c_str()), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platMakeDirs(folderOf(copy)) && platWriteFileAtomic(copy, text.data(), text.size());
}

} // namespace

std::string saveFurnitureDeltas(cDynamicFurniture* piece, const char* typeSection)
{
    if (!piece || !typeSection || !typeSection[0])
        return {};
    if (writeDeltas(piece, typeSection))
        return piece->mTypesIni;
    const std::string source = piece->mTypesIni;
    const std::string copy = platUserDataDir() + "/" + source;
    if (!makeUserCopy(source, copy)) {
        logPrintf("furniture deltas of \"%s\" not written\n", typeSection);
        return {};
    }
    piece->mTypesIni = copy;
    const bool written = writeDeltas(piece, typeSection);
    piece->mTypesIni = source;
    if (!written) {
        logPrintf("furniture deltas of \"%s\" not written\n", typeSection);
        return {};
    }
    logPrintf("furniture deltas of \"%s\" written to \"%s\"\n", typeSection, copy.c_str());
    return copy;
}
