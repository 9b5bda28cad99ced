#include "core/convert.h"

#include "core/errors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace core {
namespace {

// The values are read and built bit by bit, so that no FPU instruction (and
// none of its precision or rounding settings) takes part in a conversion.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "long double must be the x87 80-bit extended format");

constexpr int kExponentBias = 16383;
constexpr int kInfinityExponent = 0x7FFF;
// Weight of the last significand bit of a denormal, and of the largest finite value.
constexpr std::int64_t kLowestUnit = 1 - kExponentBias - 63;
constexpr std::int64_t kHighestUnit = kInfinityExponent - 1 - kExponentBias - 63;

// The longest decimal of a value halfway between two neighbouring extended
// values, (2^65 - 1) * 2^-16446, has 11515 significant digits. No such value
// lies strictly between a text cut after that many digits and the next
// number of that many digits, so the cut text with a mark for the nonzero
// digits cut off rounds as the whole text does.
constexpr std::size_t kSignificantDigits = 11515;

const char kIntegerError[] = "'%s' n'est pas une valeur entière correcte";
const char kFloatError[] = "'%s' n'est pas une valeur en virgule flottante correcte";

// Unsigned integer of any size: 32-bit limbs, least significant first, never
// a zero limb on top.
class Natural {
public:
    Natural() = default;
    explicit Natural(std::uint64_t value)
        : limbs_{static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)} {
        Trim();
    }

    bool IsZero() const { return limbs_.empty(); }

    std::size_t BitLength() const {
        if (limbs_.empty()) return 0;
        std::size_t bits = (limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++bits;
        return bits;
    }

    bool Bit(std::size_t position) const {
        std::size_t limb = position / 32;
        return limb < limbs_.size() && ((limbs_[limb] >> (position % 32)) & 1u) != 0;
    }

    // True when a bit below `position` is set.
    bool AnyBitBelow(std::size_t position) const {
        std::size_t whole = std::min(position / 32, limbs_.size());
        for (std::size_t i = 0; i < whole; ++i) {
            if (limbs_[i] != 0) return true;
        }
        std::uint32_t partMask = (std::uint32_t{1} << (position % 32)) - 1;
        return whole < limbs_.size() && (limbs_[whole] & partMask) != 0;
    }

    // The 64 bits from `position` up.
    std::uint64_t Bits64(std::size_t position) const {
        std::uint64_t bits = 0;
        for (int i = 63; i >= 0; --i) bits = (bits << 1) | (Bit(position + i) ? 1u : 0u);
        return bits;
    }

    // this := this * factor + addend.
    void MulAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void ShiftLeft(std::size_t bits) {
        if (limbs_.empty()) return;
        if (unsigned part = bits % 32) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                std::uint32_t out = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = out;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), bits / 32, 0);
    }

    Natural ShiftedRight(std::size_t bits) const {
        Natural result;
        std::size_t whole = bits / 32;
        if (whole >= limbs_.size()) return result;
        result.limbs_.assign(limbs_.begin() + whole, limbs_.end());
        if (unsigned part = bits % 32) {
            std::vector<std::uint32_t>& r = result.limbs_;
            for (std::size_t i = 0; i < r.size(); ++i) {
                std::uint32_t above = i + 1 < r.size() ? r[i + 1] : 0;
                r[i] = (r[i] >> part) | (above << (32 - part));
            }
        }
        result.Trim();
        return result;
    }

    // this := this / divisor, returning the remainder.
    std::uint32_t DivideSmall(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        Trim();
        return static_cast<std::uint32_t>(remainder);
    }

    bool NotBelow(const Natural& other) const {
        if (limbs_.size() != other.limbs_.size()) return limbs_.size() > other.limbs_.size();
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] > other.limbs_[i];
        }
        return true;
    }

    // this := this - other, where other is not above this.
    void Subtract(const Natural& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t taken = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
            borrow = limbs_[i] < taken ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(limbs_[i] - taken);
        }
        Trim();
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// value := value * base^count.
void MultiplyByPower(Natural& value, std::uint32_t base, std::uint64_t count) {
    while (count > 0) {
        std::uint32_t factor = 1;
        for (; count > 0 && factor <= UINT32_MAX / base; --count) factor *= base;
        value.MulAdd(factor, 0);
    }
}

// The number that count decimal digits from `first` write, nine at a time.
Natural DecimalValue(const std::string& digits, std::size_t first, std::size_t count) {
    Natural value;
    for (std::size_t at = first, end = first + count; at < end;) {
        const std::size_t group = (end - at) % 9 == 0 ? 9 : (end - at) % 9;
        std::uint32_t part = 0, scale = 1;
        for (std::size_t j = 0; j < group; ++j, ++at, scale *= 10)
            part = part * 10 + static_cast<std::uint32_t>(digits[at] - '0');
        value.MulAdd(scale, part);
    }
    return value;
}

// floor(dividend / divisor); `inexact` tells whether a remainder was left.
Natural Divide(const Natural& dividend, const Natural& divisor, bool& inexact) {
    // The top bits of the dividend, one fewer than the divisor has, stay below it.
    std::size_t head = divisor.BitLength() - 1;
    std::size_t position = dividend.BitLength() > head ? dividend.BitLength() - head : 0;
    Natural remainder = dividend.ShiftedRight(position);
    Natural quotient;
    while (position-- > 0) {
        remainder.MulAdd(2, dividend.Bit(position) ? 1 : 0);
        bool fits = remainder.NotBelow(divisor);
        if (fits) remainder.Subtract(divisor);
        quotient.MulAdd(2, fits ? 1 : 0);
    }
    inexact = !remainder.IsZero();
    return quotient;
}

std::string DecimalDigits(Natural value) {
    std::vector<std::uint32_t> groups;  // nine digits each, lowest first
    while (!value.IsZero()) groups.push_back(value.DivideSmall(1000000000));
    std::string digits = std::to_string(groups.back());
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        char group[9];
        for (int j = 8; j >= 0; --j, groups[i] /= 10) group[j] = static_cast<char>('0' + groups[i] % 10);
        digits.append(group, sizeof group);
    }
    return digits;
}

long double Assemble(bool negative, unsigned biasedExponent, std::uint64_t significand) {
    unsigned char bytes[10];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(significand >> (8 * i));
    unsigned signAndExponent = (negative ? 0x8000u : 0u) | biasedExponent;
    bytes[8] = static_cast<unsigned char>(signAndExponent);
    bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof bytes);
    return value;
}

// magnitude * 2^exponent, plus a part of a unit when `inexact`, to the nearest
// extended, ties to even. False when that is beyond the largest finite value.
bool RoundToExtended(const Natural& magnitude, std::int64_t exponent, bool inexact, bool negative,
                     long double& result) {
    std::int64_t top = static_cast<std::int64_t>(magnitude.BitLength()) - 1 + exponent;
    std::int64_t unit = std::max(top - 63, kLowestUnit);
    std::uint64_t significand;
    if (unit <= exponent) {
        significand = magnitude.Bits64(0) << (exponent - unit);
    } else {
        std::size_t cut = static_cast<std::size_t>(unit - exponent);
        significand = magnitude.Bits64(cut);
        bool half = magnitude.Bit(cut - 1);
        bool beyondHalf = inexact || magnitude.AnyBitBelow(cut - 1);
        if (half && (beyondHalf || (significand & 1) != 0) && ++significand == 0) {
            significand = std::uint64_t{1} << 63;
            ++unit;
        }
    }
    unsigned biased = 0;  // zero and denormals
    if ((significand >> 63) != 0) {
        if (unit > kHighestUnit) return false;
        biased = static_cast<unsigned>(unit + 63 + kExponentBias);
    }
    result = Assemble(negative, biased, significand);
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int StrToInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == text.size()) throw EConvertError(FormatMessage(kIntegerError, text));
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) throw EConvertError(FormatMessage(kIntegerError, text));
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) throw EConvertError(FormatMessage(kIntegerError, text));
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

std::string IntToStr(int value) { return std::to_string(value); }

long double StrToFloat(const std::string& text, char decimalSeparator) {
    const std::size_t size = text.size();
    std::size_t i = 0;
    auto refuse = [&text] { return EConvertError(FormatMessage(kFloatError, text)); };

    while (i < size && text[i] == ' ') ++i;
    bool negative = i < size && text[i] == '-';
    if (i < size && (text[i] == '-' || text[i] == '+')) ++i;
    if (i == size || !IsDigit(text[i])) throw refuse();
    std::string digits;  // integer and fraction digits, without the separator
    std::int64_t fractionDigits = 0;
    while (i < size && IsDigit(text[i])) digits += text[i++];
    if (i < size && text[i] == decimalSeparator) {
        for (++i; i < size && IsDigit(text[i]); ++fractionDigits) digits += text[i++];
    }

    std::int64_t exponent = 0;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = i < size && text[i] == '-';
        if (i < size && (text[i] == '-' || text[i] == '+')) ++i;
        if (i == size || !IsDigit(text[i])) throw refuse();
        // Held at a bound far beyond any text's length, so the value stays out of range.
        const std::int64_t saturation = 100000000000000000;
        for (; i < size && IsDigit(text[i]); ++i) {
            if (exponent < saturation) exponent = exponent * 10 + (text[i] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    while (i < size && text[i] == ' ') ++i;
    if (i != size) throw refuse();

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Assemble(negative, 0, 0);
    const std::size_t last = digits.find_last_not_of('0');
    // The value is digits[first..last] * 10^power.
    std::int64_t power = exponent - fractionDigits + static_cast<std::int64_t>(digits.size() - 1 - last);
    std::size_t count = last - first + 1;
    const std::int64_t leading = static_cast<std::int64_t>(count - 1) + power;
    if (leading > 4932) throw refuse();  // 1E4933 or more; the largest value is 1.19E4932
    if (leading < -4951) return Assemble(negative, 0, 0);  // under half the smallest denormal, 3.6E-4951
    // What is cut off ends with the last digit, which is not a zero.
    const bool cut = count > kSignificantDigits;
    if (cut) {
        power += static_cast<std::int64_t>(count - kSignificantDigits);
        count = kSignificantDigits;
    }

    Natural mantissa = DecimalValue(digits, first, count);
    long double result;
    bool finite;
    if (power >= 0) {
        MultiplyByPower(mantissa, 10, static_cast<std::uint64_t>(power));
        finite = RoundToExtended(mantissa, 0, cut, negative, result);
    } else {
        // m / 10^k = (m * 2^shift / 5^k) * 2^-(k + shift), the quotient holding
        // 66 or 67 bits; bits of m shifted out leave it inexact.
        Natural divisor(1);
        MultiplyByPower(divisor, 5, static_cast<std::uint64_t>(-power));
        const std::int64_t shift =
            66 + static_cast<std::int64_t>(divisor.BitLength()) - static_cast<std::int64_t>(mantissa.BitLength());
        bool inexact = cut;
        if (shift >= 0) {
            mantissa.ShiftLeft(static_cast<std::size_t>(shift));
        } else {
            inexact = inexact || mantissa.AnyBitBelow(static_cast<std::size_t>(-shift));
            mantissa = mantissa.ShiftedRight(static_cast<std::size_t>(-shift));
        }
        bool remainder = false;
        Natural quotient = Divide(mantissa, divisor, remainder);
        finite = RoundToExtended(quotient, power - shift, inexact || remainder, negative, result);
    }
    if (!finite) throw refuse();
    return result;
}

std::string FloatToStr(long double value, char decimalSeparator) {
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[i];
    const bool negative = (bytes[9] & 0x80) != 0;
    const int biased = ((bytes[9] & 0x7F) << 8) | bytes[8];

    if (biased == kInfinityExponent) {
        if ((significand << 1) != 0) return "NAN";
        return negative ? "-INF" : "INF";
    }
    if (significand == 0) return "0";

    // The exact decimal expansion: significand * 2^e, or significand * 5^-e / 10^-e.
    const std::int64_t exponent = std::max(biased, 1) - kExponentBias - 63;
    Natural exact(significand);
    std::int64_t fractionDigits = 0;
    if (exponent >= 0) {
        exact.ShiftLeft(static_cast<std::size_t>(exponent));
    } else {
        MultiplyByPower(exact, 5, static_cast<std::uint64_t>(-exponent));
        fractionDigits = -exponent;
    }
    std::string digits = DecimalDigits(exact);
    std::int64_t leading = static_cast<std::int64_t>(digits.size()) - 1 - fractionDigits;

    const std::size_t precision = 15;
    if (digits.size() > precision) {
        const bool up = digits[precision] >= '5';
        digits.resize(precision);
        if (up) {
            std::size_t j = precision;
            while (j > 0 && digits[j - 1] == '9') digits[--j] = '0';
            if (j == 0) {
                digits = "1";
                ++leading;
            } else {
                ++digits[j - 1];
            }
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    if (leading < -5 || leading >= static_cast<std::int64_t>(precision)) {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text.append(digits, 1, std::string::npos);
        }
        text += 'E';
        text += leading < 0 ? "-" + std::to_string(-leading) : std::to_string(leading);
    } else if (leading < 0) {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-leading - 1), '0');
        text += digits;
    } else {
        const std::size_t whole = static_cast<std::size_t>(leading) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += decimalSeparator;
            text.append(digits, whole, std::string::npos);
        }
    }
    return text;
}

}  // namespace core
