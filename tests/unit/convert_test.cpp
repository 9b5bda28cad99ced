/*
 * Checks how core turns text into numbers and numbers into text, for int and for the ten-byte
 * extended form of long double. The tests walk tables of literal inputs and expected results.
 * Accepted floats are compared by their bits, so a wrong last bit or a lost minus sign on zero
 * fails, while refused texts go through a helper that turns the conversion error into its message.
 * Another helper multiplies decimal strings to build a number too long to write out.
 */
#include "core/convert.h"

#include "core/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Limits = std::numeric_limits<long double>;

// The ten bytes of an extended value in hexadecimal, sign and exponent first:
// equal texts mean the same value, the sign of a zero included.
std::string Bits(long double value) {
    // A long double usually takes more storage than these ten bytes, and the padding has no
    // settled content, so it is left out.
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string text;
    // The bytes are stored lowest first, so counting down puts the sign and exponent in front: 1.0
    // gives 3fff8000000000000000.
    for (int i = 9; i >= 0; --i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", bytes[i]);
        text += pair;
    }
    return text;
}

// The message of the conversion error that `convert` throws, or a note that it threw none.
template <typename Convert>
std::string ConversionError(Convert convert) {
    // Another type of exception passes through and fails the test. The text for no exception
    // cannot equal an expected message, since those begin with a quote.
    try {
        convert();
    } catch (const core::EConvertError& e) {
        return e.Message();
    }
    return "(converted)";
}

// Leading zeros do not count towards the size limit. The magnitude of INT_MIN is one above
// INT_MAX, so its digits cannot be gathered as a positive int before the sign is applied.
TEST(StrToInt, AcceptsDecimalTextWithLeadingBlanksAndSign) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"182", 182},
        {"   42", 42},
        {"+7", 7},
        {"-0", 0},
        {"007", 7},
        {" -15", -15},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"00000000000000000000001", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(core::StrToInt(c.text), c.value) << '"' << c.text << '"';
}

// Blanks after the digits are refused here, although StrToFloat accepts them, and a tab does not
// count as a blank. The two ten-digit rows lie just outside INT_MAX and INT_MIN.
TEST(StrToInt, RefusesAnyOtherTextWithTheRunTimeMessage) {
    const char* const cases[] = {
        "", " ", "-", "+", "42 ", "4 2", "- 4", "+-4", "\t4", "1,5", "1.5", "12a", "0x10", "$10", "1E3",
        "2147483648", "-2147483649", "99999999999999999999",
    };
    for (const char* text : cases) {
        EXPECT_EQ(ConversionError([text] { core::StrToInt(text); }),
                  "'" + std::string(text) + "' n'est pas une valeur enti\xE8re correcte");
    }
}

TEST(IntToStr, WritesDecimalWithoutLeadingZeros) {
    const struct {
        int value;
        const char* text;
    } cases[] = {{0, "0"}, {7, "7"}, {182, "182"}, {-1, "-1"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}};
    for (const auto& c : cases) EXPECT_EQ(core::IntToStr(c.value), c.text);
}

// The text may end right after the separator, and an exponent may have more digits than an integer
// type holds: zero stays zero and a tiny negative value becomes minus zero. The text for
// Limits::max() lies slightly above it and rounds down to it, whereas the same text ending in 506
// is refused further below.
TEST(StrToFloat, ConvertsToTheNearestExtendedValue) {
    const struct {
        const char* text;
        char separator;
        long double value;
    } cases[] = {
        {"42,4833333", ',', 42.4833333L},
        {"-4,483333", ',', -4.483333L},
        {"8,1759302", ',', 8.1759302L},
        {"+50,8", ',', 50.8L},
        {"  48,85  ", ',', 48.85L},
        {"0,1", ',', 0.1L},
        {"7", ',', 7.0L},
        {"00042,50", ',', 42.5L},
        {"1,", ',', 1.0L},
        {"48.85", '.', 48.85L},
        {"2,5E3", ',', 2500.0L},
        {"2,5e-3", ',', 0.0025L},
        {"-1E+2", ',', -100.0L},
        {"123456789,123456789123456789E-3", ',', 123456.789123456789123456789L},
        {"0,1000000000000000000000000000000000000000000001", ',', 0.1L},
        {"-0", ',', -0.0L},
        {"0E99999999999999999999999999", ',', 0.0L},
        // 2^64 + 1 and 2^64 + 3 lie halfway between neighbours: ties go to the even one.
        {"18446744073709551617", ',', 18446744073709551616.0L},
        {"18446744073709551619", ',', 18446744073709551620.0L},
        {"18446744073709551617,0000000000000000000001", ',', 18446744073709551618.0L},
        {"1,18973149535723176505E4932", ',', Limits::max()},
        {"3,36210314311209350626E-4932", ',', Limits::min()},
        {"2E-4951", ',', Limits::denorm_min()},
        // Half the smallest denormal is 1,82259976594123730126...E-4951.
        {"1,8225997659412373013E-4951", ',', Limits::denorm_min()},
        {"1,8225997659412373012E-4951", ',', 0.0L},
        {"1E-4951", ',', 0.0L},
        {"-1E-99999999999999999999", ',', -0.0L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Bits(core::StrToFloat(c.text, c.separator)), Bits(c.value)) << '"' << c.text << '"';
    }
}

// The decimal digits of number * 5^count, the number given in decimal.
std::string TimesPowerOfFive(const std::string& number, int count) {
    // A group below 10^9 times a factor of at most 5^12 = 244140625 stays under 2.5 * 10^17, so
    // product and carry fit in 64 bits.
    const std::uint64_t base = 1000000000;
    std::vector<std::uint64_t> groups;  // nine digits each, lowest first
    // Cutting from the end leaves the short group at the top: 36893488147419103229 becomes
    // 419103229, 893488147 and 36.
    for (std::size_t end = number.size(); end > 0;) {
        const std::size_t size = std::min<std::size_t>(end, 9);
        end -= size;
        groups.push_back(std::stoull(number.substr(end, size)));
    }
    while (count > 0) {
        std::uint64_t factor = 1;
        // Up to twelve fives are taken in one pass, so 16446 of them need 1371 passes over the
        // groups.
        for (int i = 0; i < 12 && count > 0; ++i, --count) factor *= 5;
        std::uint64_t carry = 0;
        for (std::uint64_t& group : groups) {
            const std::uint64_t product = group * factor + carry;
            group = product % base;
            carry = product / base;
        }
        for (; carry > 0; carry /= base) groups.push_back(carry % base);
    }
    // The top group is written as it is; the lower ones get their leading zeros back, so that a
    // group of 42 reads 000000042.
    std::string digits = std::to_string(groups.back());
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        const std::string group = std::to_string(groups[i]);
        digits += std::string(9 - group.size(), '0') + group;
    }
    return digits;
}

TEST(StrToFloat, LongTextsRoundAsTheirWholeValue) {
    // (2^65 - 3) * 2^-16446 lies halfway between (2^64 - 2) * 2^-16445 and
    // (2^64 - 1) * 2^-16445; its 11515 significant digits are the most that
    // a value halfway between two extended values has.
    const std::string tie = TimesPowerOfFive("36893488147419103229", 16446);
    ASSERT_EQ(tie.size(), 11515u);
    // Both factors fit the 64-bit significand, so ldexp gives the exact neighbours. The even one
    // wins the tie, and a single nonzero digit further on tips the result to the odd one.
    const long double even = std::ldexp(18446744073709551614.0L, -16445);
    const long double odd = std::ldexp(18446744073709551615.0L, -16445);
    // The exponents make up for the added zeros: 16446 + 200000 gives E-216446, and one more digit
    // makes it E-216447. Dropping late digits would fail the row that ends in 1.
    const std::string zeros(200000, '0');
    const struct {
        std::string text;
        long double value;
    } cases[] = {
        {tie + "E-16446", even},
        {tie + zeros + "E-216446", even},
        {tie + zeros + "1E-216447", odd},
        {"48,85" + zeros, 48.85L},
        {"-" + zeros + "2,5", -2.5L},
        {"1" + zeros + "E-200000", 1.0L},
        {"0," + zeros + "1E200001", 1.0L},
        {"0," + zeros + "1", 0.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bits(core::StrToFloat(c.text, ',')), Bits(c.value)) << c.text.size() << " characters";
    EXPECT_EQ(core::StrToInt(zeros + "182"), 182);
    const std::string tooLarge = "1" + zeros;
    // The message must repeat the refused text whole, here 200001 characters.
    EXPECT_EQ(ConversionError([&tooLarge] { core::StrToInt(tooLarge); }),
              "'" + tooLarge + "' n'est pas une valeur enti\xE8re correcte");
}

// Blanks are accepted at the ends but not inside, the separator must be the one passed in, and the
// exponent is a whole number with at least one digit. INF and NAN are refused although FloatToStr
// writes them, so those values do not survive a round trip.
TEST(StrToFloat, RefusesAnyOtherTextWithTheRunTimeMessage) {
    const struct {
        const char* text;
        char separator;
    } cases[] = {
        {"", ','},
        {"   ", ','},
        {"+", ','},
        {"-", ','},
        {",", ','},
        // A digit comes before the separator.
        {",5", ','},
        {"-,5", ','},
        {"+,5E3", ','},
        {" ,0", ','},
        {"-,E5", ','},
        {"E5", ','},
        {"1E", ','},
        {"1E+", ','},
        {"1,5 E3", ','},
        {"1,5E3,5", ','},
        {"48.85", ','},
        {"48,85", '.'},
        {"1.234,5", ','},
        {"1 234,5", ','},
        {"1,2,3", ','},
        {"--1", ','},
        {"+-1", ','},
        {"- 1", ','},
        {"\t1", ','},
        {"1\t", ','},
        {"abc", ','},
        {"12a", ','},
        {"0x1A", ','},
        {"INF", ','},
        {"NAN", ','},
        // Beyond the largest value, once rounded.
        {"1,18973149535723176506E4932", ','},
        {"-1,2E4932", ','},
        {"1E5000", ','},
        {"1E99999999999999999999999999", ','},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConversionError([&c] { core::StrToFloat(c.text, c.separator); }),
                  "'" + std::string(c.text) + "' n'est pas une valeur en virgule flottante correcte");
    }
}

// Plain notation covers zero and rounded magnitudes from 0,00001 up to below 1E15; beyond that the
// exponent form is used. Trailing zeros are dropped and minus zero loses its sign.
TEST(FloatToStr, WritesFifteenSignificantDigitsInTheGeneralFormat) {
    const struct {
        long double value;
        char separator;
        const char* text;
    } cases[] = {
        {0.0L, ',', "0"},
        {-0.0L, ',', "0"},
        {1.0L, ',', "1"},
        {100.0L, ',', "100"},
        {-1.5L, ',', "-1,5"},
        {0.5L, '.', "0.5"},
        {42.4833333L, ',', "42,4833333"},
        {1.0L / 3.0L, ',', "0,333333333333333"},
        {2.0L / 3.0L, ',', "0,666666666666667"},
        {-2.0L / 3.0L, ',', "-0,666666666666667"},
        {999999999999999.0L, ',', "999999999999999"},
        {1e15L, ',', "1E15"},
        {1234567890123456.0L, ',', "1,23456789012346E15"},
        // Exact ties at the fifteenth digit go away from zero, and may carry into a new digit.
        {123456789012344.5L, ',', "123456789012345"},
        {-123456789012344.5L, ',', "-123456789012345"},
        {999999999999999.5L, ',', "1E15"},
        // The switch to exponent notation looks at the rounded value.
        {1e-5L, ',', "0,00001"},
        {0.000015L, ',', "0,000015"},
        {0.00001234567890123456L, ',', "0,0000123456789012346"},
        {9.9e-6L, ',', "9,9E-6"},
        {-1.5e-6L, ',', "-1,5E-6"},
        {1e20L, ',', "1E20"},
        {Limits::max(), ',', "1,18973149535723E4932"},
        {Limits::denorm_min(), ',', "3,64519953188247E-4951"},
        {Limits::infinity(), ',', "INF"},
        {-Limits::infinity(), ',', "-INF"},
        {Limits::quiet_NaN(), ',', "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(core::FloatToStr(c.value, c.separator), c.text) << Bits(c.value);
}

}  // namespace
