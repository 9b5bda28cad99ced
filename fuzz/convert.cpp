// StrToInt, and StrToFloat with either separator, on any text; the
// properties checked are in convert_checks.h.
#include "convert_checks.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckConversions(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
