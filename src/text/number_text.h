// The number text form: the free form of a number shared by the screens, the project
// file and the error handler. A leading "-" or blank, at most 7 significant digits,
// fixed or scientific notation (" .5", "-2.5", " 1E+07", " 1.2E-07").
#pragma once

#include <string>

namespace quorvex::text {

std::string numberText(float value);

}  // namespace quorvex::text
