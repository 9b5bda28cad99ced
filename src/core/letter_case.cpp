/*
 * Upper-cases by fixed offsets between Windows-1252 codes, so the result does not depend on the
 * locale.
 */
#include "letter_case.h"

namespace core {

unsigned char UpperCase(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);  // à to þ, not ÷
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 0x10);  // š œ ž
    if (c == 0xFF) return 0x9F;                                                           // ÿ
    return c;
}

std::string UpperCase(std::string text) {
    // Where char is signed, an accented letter is negative; the cast restores its code, 0xE9 for
    // é, and selects the byte overload.
    for (char& ch : text) ch = static_cast<char>(UpperCase(static_cast<unsigned char>(ch)));
    return text;
}

}  // namespace core
