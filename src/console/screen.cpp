/*
 * Reads one row back as plain character bytes, leaving out the colours; rows count from 1.
 */
#include "console/screen.h"

namespace quorvex::console {

std::string Screen::rowText(int row) const
{
    std::string text;
    text.reserve(screenColumns);
    for (const Cell& cell : cells[row - 1]) text.push_back(static_cast<char>(cell.character));
    return text;
}

}  // namespace quorvex::console
