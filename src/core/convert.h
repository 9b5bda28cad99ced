// The run-time's conversions between texts and numbers. Every text is an
// 8-bit Windows-1252 string; nothing here reads the C locale or the FPU
// control word, so a result is the same in every process that loads us.
#pragma once

#include <string>

namespace core {

// Decimal text to a 32-bit integer: leading blanks (spaces), an optional
// "+" or "-", one or more decimal digits and nothing after. Any other text,
// the empty one included, or a value out of range throws EConvertError
// "'<text>' n'est pas une valeur entière correcte".
int StrToInt(const std::string& text);

// Decimal text without leading zeros, "-" before a negative value.
std::string IntToStr(int value);

// Decimal text to the nearest 80-bit extended value (ties to even).
// Grammar: blanks, optional sign, digits, optionally the separator and
// digits, optionally "E"/"e" with an optional sign and digits, blanks.
// A digit comes before the separator: "1," is taken, ",5" and "," are not;
// an exponent needs at least one digit. A value beyond the largest finite
// extended fails; one too small for the smallest denormal becomes a zero of
// the text's sign. A text of any length converts in time linear in it. A
// failure throws EConvertError
// "'<text>' n'est pas une valeur en virgule flottante correcte".
long double StrToFloat(const std::string& text, char decimalSeparator);

// The general format with 15 significant digits: the value rounded to 15
// digits (ties away from zero), trailing zeros dropped, fixed notation
// unless the rounded value is below 0.00001 or has more than 15 integer
// digits; then one digit, the rest after the separator, "E", "-" for a
// negative exponent and its digits without leading zeros ("1,5E-6",
// "1E20"). Zeros of either sign give "0"; infinities "INF" and "-INF";
// a NaN "NAN".
std::string FloatToStr(long double value, char decimalSeparator);

}  // namespace core
