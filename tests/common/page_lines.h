// The bytes of a page file as the window saves its lines: each line ended
// with CR LF. Shared by the native and the Wine tests.
#pragma once

#include <string>
#include <vector>

namespace tests {

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

}  // namespace tests
