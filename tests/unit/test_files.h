// Files that the native tests read: the test data, and the library's
// resource files that the in-memory back ends are given.
#pragma once

#include <string>

namespace ut {

// The file's bytes; a file that cannot be read fails the test and gives "".
std::string FileBytes(const std::string& path);

// A file of the library's resources, by its path below res/.
std::string ResourceFile(const std::string& name);

// The skin kept in the library.
std::string StoredSkin();

}  // namespace ut
