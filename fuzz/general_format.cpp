/*
 * Formats a value and judges the text in stages: special values, shape, digits against the C
 * library's own 15-digit rounding, then the trip through StrToFloat and back. The order matters: a
 * NaN would fail the numeric comparisons, and the later stages read a text whose shape has already
 * passed. ReadWhole is also the reference reader for arbitrary texts.
 */
#include "general_format.h"

#include "checks.h"
#include "core/convert.h"
#include "core/errors.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits, separator and exponent, and the notation that a value of
// that decimal exponent takes.
bool GeneralFormatShape(const std::string& written, char separator) {
    std::size_t i = written[0] == '-' ? 1 : 0;
    std::string whole, fraction;
    while (i < written.size() && IsDigit(written[i])) whole += written[i++];
    if (i < written.size() && written[i] == separator) {
        for (++i; i < written.size() && IsDigit(written[i]);) fraction += written[i++];
        if (fraction.empty() || fraction.back() == '0') return false;
    }
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    if (i == written.size()) {
        // "-0" is refused here: zero has a single form, without a sign.
        if (whole == "0" && fraction.empty()) return written == "0";
        const std::size_t zeros = fraction.find_first_not_of('0');
        const std::size_t digits = whole == "0" ? fraction.size() - zeros : whole.size() + fraction.size();
        // In "0,00012" zeros is 3, which gives 2 digits and a leading exponent of -4; "123,45"
        // gives 5 digits and 2.
        const long leading = whole == "0" ? -static_cast<long>(zeros) - 1 : static_cast<long>(whole.size()) - 1;
        return digits <= 15 && leading >= -5 && leading <= 14;
    }
    if (written[i++] != 'E' || whole == "0" || fraction.size() > 14 || whole.size() != 1) return false;
    const bool negativeExponent = i < written.size() && written[i] == '-';
    if (negativeExponent) ++i;
    const std::string exponent = written.substr(i);
    // A "+" fails the digit test, and the limit of five digits keeps stol from overflowing.
    if (exponent.empty() || exponent.size() > 5 || !OnlyOf(exponent, "0123456789") || exponent[0] == '0') {
        return false;
    }
    const long leading = (negativeExponent ? -1 : 1) * std::stol(exponent);
    return leading < -5 || leading > 14;
}

// True when the value lies exactly halfway between two 15-digit decimals.
bool ExactTie(long double value) {
    // Enough digits for the exact expansion of any extended value.
    std::vector<char> exact(12000);
    std::snprintf(exact.data(), exact.size(), "%.11900Le", value);
    const std::string digits(exact.data());
    // One place after the point is the second significant digit, so 15 places after is the
    // sixteenth: in 100000000000000.5 it is the 5.
    const std::size_t sixteenth = digits.find('.') + 15;
    const std::string rest = digits.substr(sixteenth, digits.find('e') - sixteenth);
    return rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
}

}  // namespace

std::optional<long double> ReadWhole(std::string text, char separator) {
    for (char& c : text) {
        if (c == separator) c = '.';
    }
    char* end = nullptr;
    const long double value = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    while (*end == ' ') ++end;
    // An embedded NUL stops strtold early, so `end` falls short of the size and the text is
    // refused.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

void CheckGeneralFormat(long double value, char separator, const std::string& origin) {
    const std::string written = core::FloatToStr(value, separator);
    if (std::isnan(value)) {
        Require(written == "NAN", "a NaN written", origin);
        return;
    }
    if (std::isinf(value)) {
        Require(written == (std::signbit(value) ? "-INF" : "INF"), "an infinity written", origin);
        return;
    }
    Require(GeneralFormatShape(written, separator), "the general format's shape", written);

    const std::optional<long double> mine = ReadWhole(written, separator);
    Require(mine.has_value(), "the written text read by strtold", written);
    char rounded[64];
    std::snprintf(rounded, sizeof rounded, "%.14Le", value);
    // Compared as numbers because the notations may differ; 0 equals -0, so a negative zero
    // written as "0" passes.
    if (*mine != std::strtold(rounded, nullptr)) {
        // For 100000000000000.5 printf rounds to the even 100000000000000, while the text must
        // give 100000000000001.
        Require(ExactTie(value) && std::fabs(*mine) > std::fabs(value), "15 digits rounded to the nearest", written);
    }

    long double back = 0;
    try {
        back = core::StrToFloat(written, separator);
    } catch (const core::EConvertError&) {
        Require(false, "the written text converted back", written);
    }
    // `back` may differ from `value`, whose digits past the fifteenth are lost; only the text has
    // to return.
    if (value == 0 || std::fabs(value) >= 1E-4931L) {
        Require(core::FloatToStr(back, separator) == written, "15 digits kept through the round trip", written);
    }
}
