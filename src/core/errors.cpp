/*
 * Builds message texts in one left-to-right pass over a pattern.
 */
#include "errors.h"

namespace core {

std::string FormatMessage(const std::string& pattern, const std::string& argument) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            // The inserted argument isn't scanned again, so a "%s" inside it stays as it is.
            result += argument;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace core
