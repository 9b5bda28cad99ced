// What StrToInt, IntToStr, StrToFloat and FloatToStr must hold on any text:
// - a refused text gives EConvertError with the documented message, and
//   nothing else;
// - over the characters of the grammar (blanks, signs, digits, "E"/"e", the
//   separator) StrToInt accepts exactly what strtoll reads whole within 32
//   bits, and StrToFloat exactly what strtold reads whole to a finite value
//   with a digit before the separator, to the same bits: glibc rounds
//   correctly to the same extended format;
// - IntToStr writes an accepted integer back in its shortest form, which
//   converts to the same integer;
// - the value of an accepted number text formats as general_format.h says,
//   and so converts back and forth to the same 15 significant digits.
#pragma once

#include <string>

// Checks both integer conversions, and both number conversions with either
// separator; a broken property stops the fuzzer.
void CheckConversions(const std::string& text);
