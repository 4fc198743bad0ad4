// Code page 437 and Unicode: the program keeps code page 437 bytes everywhere and
// translates only where text meets the terminal or a source literal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvex::text {

// The Unicode code point that shows a code page 437 byte.
char32_t unicodeOf(unsigned char cp437);

// The code page 437 byte of a code point, if the code page has it.
std::optional<unsigned char> cp437Of(char32_t codePoint);

// A UTF-8 text (a source literal such as "╔═╗") as code page 437 bytes; a character
// the code page lacks becomes "?".
std::string toCp437(std::string_view utf8);

// Code page 437 bytes as UTF-8, for tests and the terminal.
std::string toUtf8(std::string_view cp437);

// The key a typed character gives: ASCII, control characters included (Enter, Esc,
// Backspace), stands for itself, line feed and Delete count as Enter and Backspace, other
// characters as their code page 437 byte; "" for one the code page lacks.
std::string typedKey(char32_t character);

}  // namespace quorvex::text
