// packz INPUT OUTPUT: writes INPUT as a 'z' file that the engine's fileLoad unpacks.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/packz/pack.h"

// Exit code 2 stands for wrong usage, 1 for a failure to read, pack or write.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: packz INPUT OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "packz: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string packed = packzPack(data);
    // Even empty input packs to a 16-byte header and a short zlib stream, so an empty result means
    // failure.
    if (packed.empty()) {
        std::fprintf(stderr, "packz: %s is too large\n", argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(packed.data(), static_cast<std::streamsize>(packed.size()));
    // Closing flushes the buffer, so the test after it also catches late write errors.
    out.close();
    if (!out) {
        std::fprintf(stderr, "packz: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
