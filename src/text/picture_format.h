// Picture formatting: a template such as "##########,." or "INFLATION RATE = #.####"
// fixes the width, decimal places and thousands separators of a number; the text
// around its one numeric field is copied unchanged. A value that does not fit is
// marked with a leading "%": widened by up to four characters, or beyond that written
// in scientific notation within the field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvex::text {

// The numeric field of a template and the literal text around it.
struct PictureField {
    std::size_t start = 0;     // first character of the field in the template
    std::size_t length = 0;    // characters of the field (0 when the template has none)
    int integerPositions = 0;  // "#" and "," before the point
    bool thousandsSeparators = false;
    bool hasPoint = false;
    int decimalDigits = 0;
};

// Finds the field: it starts at the first "#", or at a "." directly followed by "#",
// and runs over "#" and ",", then at most one "." and the "#" after it. Everything
// else (other points, "$", letters, blanks) is literal text.
PictureField parsePicture(std::string_view picture);

// The overflow form uses "E" for single-precision values.
std::string formatPicture(std::string_view picture, float value);
// For values read back from text: as above, with "D" in the overflow form.
std::string formatPicture(std::string_view picture, double value);

}  // namespace quorvex::text
