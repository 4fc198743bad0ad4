// The 25 x 80 text screen as a plain value: every cell a code page 437 character with
// its colours, plus the cursor and the colours of the next output. All drawing goes
// into a Screen; a Terminal shows it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvex::console {

inline constexpr int screenRows = 25;
inline constexpr int screenColumns = 80;

struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool operator==(const Cell&) const = default;
};

struct Screen {
    std::array<std::array<Cell, screenColumns>, screenRows> cells{};
    int cursorRow = 1;  // 1-based, row 1 at the top
    int cursorColumn = 1;
    bool cursorShown = true;
    int foreground = 7;
    int background = 0;
    int border = 0;

    // 1-based access, as the layouts name positions.
    Cell& at(int row, int column) { return cells[row - 1][column - 1]; }
    const Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }

    // The characters of one row as code page 437 bytes (80 of them).
    std::string rowText(int row) const;
};

}  // namespace quorvex::console
