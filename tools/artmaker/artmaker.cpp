// Draws every registered picture into the build tree and lists them in a stamp file.
// Usage: artmaker OUTPUT_ROOT STAMP_FILE

#include "picture.h"

#include "image_io.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: artmaker OUTPUT_ROOT STAMP_FILE\n");
        return 2;
    }
    std::string list;
    for (const sPictureDef& def : artPictures()) {
        if (!artWrite(def, argv[1])) {
            std::fprintf(stderr, "artmaker: cannot write %s\n", def.mPath.c_str());
            return 1;
        }
        list += def.mPath;
        list += '\n';
    }
    makeParentDirs(argv[2]);
    std::ofstream(argv[2], std::ios::binary) << list;
    return 0;
}
