// Letter case of Windows-1252 texts, accented letters included, for the
// comparisons that disregard it (registry names, the sheet list's completion).
#pragma once

#include <string>

namespace core {

// Upper case of a letter; every other byte is its own.
unsigned char UpperCase(unsigned char c);

// The text with every letter in upper case.
std::string UpperCase(std::string text);

}  // namespace core
