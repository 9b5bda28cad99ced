/*
 * Runs one text through the integer conversion, then through the number conversion once per
 * separator, and holds each outcome against a reference taken from the C library. An empty
 * reference means the text must be refused, so wrong acceptance and wrong refusal both show.
 * Accepted integers are written and converted back here, while accepted numbers go on to
 * CheckGeneralFormat. A broken property aborts inside Require, so later steps rely on earlier
 * ones.
 */
#include "convert_checks.h"

#include "checks.h"
#include "core/convert.h"
#include "core/errors.h"
#include "general_format.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

// The messages as the library writes them, in this build's character set.
const char kIntegerError[] = "'%s' n'est pas une valeur entière correcte";
const char kFloatError[] = "'%s' n'est pas une valeur en virgule flottante correcte";

std::optional<long long> ReferenceInteger(const std::string& text) {
    // strtoll also skips tabs and line feeds as white space, so the alphabet has to rule them out
    // first.
    if (!OnlyOf(text, " +-0123456789")) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Without a digit, as in "+", `end` stays at the start; with leftovers, as in "12 ", it stops
    // short of the size.
    if (end == text.c_str() || end != text.c_str() + text.size() || errno == ERANGE) return std::nullopt;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return value;
}

// An accepted integer text without its blanks, "+" and leading zeros.
std::string ShortestForm(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    std::string digits = text.substr(i);
    // "000" has no other digit, so the minimum picks size - 1 = 2 and one "0" stays; "-007" loses
    // two zeros and gives "-7".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return (negative && digits != "0" ? "-" : "") + digits;
}

void CheckInteger(const std::string& text) {
    const std::optional<long long> reference = ReferenceInteger(text);
    int value = 0;
    try {
        value = core::StrToInt(text);
    } catch (const core::EConvertError& e) {
        Require(e.Message() == core::FormatMessage(kIntegerError, text), "the integer error's message", text);
        Require(!reference, "an integer text refused", text);
        return;
    }
    Require(reference && *reference == value, "the integer accepted and its value", text);
    const std::string written = core::IntToStr(value);
    Require(written == ShortestForm(text), "the integer written in its shortest form", text);
    Require(core::StrToInt(written) == value, "the written integer converted back", text);
}

std::optional<long double> ReferenceFloat(const std::string& text, char separator) {
    if (!OnlyOf(text, std::string(" +-0123456789eE") + separator)) return std::nullopt;
    // strtold reads ",5"; the grammar wants a digit before the separator.
    std::size_t i = text.find_first_not_of(' ');
    if (i != std::string::npos && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
    const std::optional<long double> value = ReadWhole(text, separator);
    // "1E5000" is read whole but overflows to infinity, so it counts as a text to refuse.
    if (!value || std::isinf(*value)) return std::nullopt;
    return value;
}

// Ten bytes hold the extended value and the rest is padding; unlike ==, this tells 0 from -0.
bool SameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

void CheckFloatText(const std::string& text, char separator) {
    const std::optional<long double> reference = ReferenceFloat(text, separator);
    long double value = 0;
    try {
        value = core::StrToFloat(text, separator);
    } catch (const core::EConvertError& e) {
        Require(e.Message() == core::FormatMessage(kFloatError, text), "the number error's message", text);
        Require(!reference, "a number text refused", text);
        return;
    }
    Require(reference && SameBits(*reference, value), "the number accepted and its value", text);
    CheckGeneralFormat(value, separator, text);
}

}  // namespace

void CheckConversions(const std::string& text) {
    CheckInteger(text);
    for (char separator : {',', '.'}) CheckFloatText(text, separator);
}
