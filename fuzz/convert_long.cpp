// The conversions on texts of 200,000 characters or more, each built from an
// input: a head, a part and a tail, separated by NULs, the part repeated
// until the text is that long (a single part is the whole text, repeated).
// The properties checked are in convert_checks.h; the fuzzer's time limit
// on one input (convert_long.options) is what shows a cost that grows
// faster than the text.
#include "convert_checks.h"

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kLength = 200000;

std::string Expanded(const std::string& input) {
    const std::size_t first = input.find('\0');
    const std::size_t second = first == std::string::npos ? first : input.find('\0', first + 1);
    const std::string head = first == std::string::npos ? "" : input.substr(0, first);
    const std::string part = first == std::string::npos ? input : input.substr(first + 1, second - first - 1);
    const std::string tail = second == std::string::npos ? "" : input.substr(second + 1);
    std::string text = head;
    if (part.empty()) return text + tail;
    while (text.size() < kLength) text += part;
    return text + tail;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckConversions(Expanded(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
