// The project title as the screens show it: cut to the room a screen has for it, so
// that a long title never wraps over the frame or the rows below. The project, its
// file and the reports keep the title whole.
#pragma once

#include <algorithm>
#include <string_view>

#include "console/screen.h"

namespace quorvex::screens {

// The last column inside the frame.
inline constexpr int lastFramedColumn = console::screenColumns - 1;

// The part of the title that fits from the column to the last column.
inline std::string_view shownTitle(std::string_view title, int column, int lastColumn = lastFramedColumn)
{
    return title.substr(0, static_cast<std::size_t>(std::max(0, lastColumn - column + 1)));
}

}  // namespace quorvex::screens
