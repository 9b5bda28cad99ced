/*
 * Reads whole files for the tests; resource names are resolved below RES_DIR, and the stored skin
 * is one such resource.
 */
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace ut {

std::string FileBytes(const std::string& path) {
    // Binary mode keeps line ends as stored.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ResourceFile(const std::string& name) { return FileBytes(std::string(RES_DIR) + "/" + name); }

std::string StoredSkin() { return ResourceFile("skins/SkinItem0.skin"); }

}  // namespace ut
