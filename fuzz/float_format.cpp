// FloatToStr on any ten bytes taken as an extended value, with the separator
// that the next byte's lowest bit picks. The properties checked are in
// general_format.h.
#include "checks.h"
#include "core/convert.h"
#include "general_format.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

// The integer bit made to agree with the exponent: the processor never
// produces the other encodings.
long double Canonical(std::uint8_t bytes[10]) {
    const bool zeroExponent = (bytes[8] | (bytes[9] & 0x7F)) == 0;
    bytes[7] = zeroExponent ? bytes[7] & 0x7F : bytes[7] | 0x80;
    long double value = 0;
    std::memcpy(&value, bytes, 10);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 10) return 0;
    const char separator = size > 10 && (data[10] & 1) ? '.' : ',';
    std::uint8_t bytes[10];
    std::memcpy(bytes, data, sizeof bytes);
    const long double value = Canonical(bytes);
    if (std::memcmp(bytes, data, sizeof bytes) != 0) {
        // An invalid encoding is written without a fault, whatever the text.
        long double raw = 0;
        std::memcpy(&raw, data, 10);
        core::FloatToStr(raw, separator);
    }
    CheckGeneralFormat(value, separator, std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
