// What FloatToStr promises of any extended value:
// - a NaN is "NAN", the infinities "INF" and "-INF";
// - otherwise the general format: at most 15 significant digits, no trailing
//   zero, fixed notation from 1E-5 up to 15 integer digits, else one digit,
//   the rest after the separator and "E" with the exponent;
// - its digits are those of the value correctly rounded to 15 digits (glibc's
//   "%.14Le"), except on an exact tie, which goes away from zero;
// - the text converts back with StrToFloat, and from 1E-4931 up in
//   magnitude, where the extended holds all 64 bits, the value it gives
//   formats to the very same text: the value is kept to 15 significant
//   digits. Among denormals fewer bits are left, and only the conversion
//   back is asserted.
#pragma once

#include <optional>
#include <string>

// strtold in the "C" locale, the separator read as '.', taking the whole
// text but trailing blanks.
std::optional<long double> ReadWhole(std::string text, char separator);

// Checks FloatToStr(value, separator); `origin` names the input on a failure.
void CheckGeneralFormat(long double value, char separator, const std::string& origin);
