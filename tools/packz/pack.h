#pragma once
// Packing of 'z' files: 8 bytes of tag, the unpacked size as 8 decimal digits, then a zlib stream.

#include <zlib.h>

#include <cstdio>
#include <string>

// The largest size 8 decimal digits can declare.
constexpr size_t PACKZ_MAX = 99999999;

// The 'z' file image of data; empty when data is too large to declare.
inline std::string packzPack(const std::string& data)
{
    if (data.size() > PACKZ_MAX)
        return {};
    uLongf packed = compressBound(static_cast<uLong>(data.size()));
    std::string out(16 + packed, '\0');
    char header[17];
    std::snprintf(header, sizeof header, "PACKZ001%08zu", data.size());
    out.replace(0, 16, header, 16);
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data() + 16), &packed,
                             reinterpret_cast<const Bytef*>(data.data()),
                             static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK)
        return {};
    out.resize(16 + packed);
    return out;
}
