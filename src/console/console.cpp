/*
 * Turns printing, positioning and colour calls into writes to a screen buffer, which reaches the
 * terminal only on a flush or when a key is read. Text goes cell by cell through putCharacter,
 * which uses the current colours, moves the cursor and calls lineFeed, and through it scrollUp, at
 * the end of a row or of the screen. A full row leaves a wrap pending until the next character, so
 * moving the cursor or ending the line must drop that state. The frame and the wipe are built from
 * these same calls.
 */
#include "console/console.h"

#include <algorithm>

#include "text/cp437.h"
#include "text/number_text.h"

namespace quorvex::console {

void Console::clearScreen()
{
    for (auto& row : screen_.cells)
        for (Cell& cell : row)
            cell =
                Cell{' ', static_cast<std::uint8_t>(screen_.foreground), static_cast<std::uint8_t>(screen_.background)};
    screen_.cursorRow = 1;
    screen_.cursorColumn = 1;
    wrapPending_ = false;
}

// Row and column are 1-based and are not checked here; the next character is stored at that place,
// so they must lie within 25 and 80.
void Console::locate(int row, int column)
{
    screen_.cursorRow = row;
    screen_.cursorColumn = column;
    wrapPending_ = false;
}

void Console::locate(int row, int column, bool cursorShown)
{
    locate(row, column);
    screen_.cursorShown = cursorShown;
}

void Console::setColor(Colour foreground, Colour background)
{
    screen_.foreground = foreground;
    screen_.background = background;
}

void Console::setColor(Colour foreground, Colour background, Colour border)
{
    setColor(foreground, background);
    screen_.border = border;
}

void Console::scrollUp()
{
    // Top to bottom, so each row is copied before it is overwritten; the old row 1 is lost.
    for (int row = 1; row < screenRows; ++row) screen_.cells[row - 1] = screen_.cells[row];
    for (Cell& cell : screen_.cells[screenRows - 1])
        cell = Cell{' ', static_cast<std::uint8_t>(screen_.foreground), static_cast<std::uint8_t>(screen_.background)};
}

void Console::lineFeed()
{
    // The line end uses up a pending wrap: 80 characters followed by a line end move down one row,
    // not two.
    wrapPending_ = false;
    screen_.cursorColumn = 1;
    if (screen_.cursorRow < screenRows) {
        ++screen_.cursorRow;
    } else {
        scrollUp();
    }
}

void Console::putCharacter(unsigned char character)
{
    if (wrapPending_) lineFeed();
    screen_.at(screen_.cursorRow, screen_.cursorColumn) =
        Cell{character, static_cast<std::uint8_t>(screen_.foreground), static_cast<std::uint8_t>(screen_.background)};
    if (screen_.cursorColumn < screenColumns) {
        ++screen_.cursorColumn;
    } else {
        wrapPending_ = true;  // the last cell of a row: no scroll until more output follows
    }
}

void Console::printText(std::string_view text, bool lineEnd)
{
    for (const char character : text) putCharacter(static_cast<unsigned char>(character));
    if (lineEnd) lineFeed();
}

void Console::printNumber(float value, bool lineEnd) { printText(text::numberText(value) + " ", lineEnd); }

void Console::printSpaces(int count)
{
    for (int i = 0; i < count; ++i) putCharacter(' ');
}

void Console::printAt(int row, int column, std::string_view text, bool lineEnd)
{
    locate(row, column);
    printText(text, lineEnd);
}

void Console::printAt(int row, int column, Colour foreground, Colour background, std::string_view text, bool lineEnd)
{
    setColor(foreground, background);
    printAt(row, column, text, lineEnd);
}

void Console::printTab(int column)
{
    // A column beyond the line stands for its last one, as it can be reached.
    column = std::clamp(column, 1, screenColumns);
    // With a wrap pending the cursor still says 80 although that cell is filled, so even a tab to
    // 80 needs a new row. From column 30, a tab to 20 goes to the next row and writes 19 blanks.
    if (wrapPending_ || screen_.cursorColumn > column) lineFeed();
    while (screen_.cursorColumn < column) putCharacter(' ');
}

std::string Console::pollKey()
{
    // Shown before the read, so a loop that only polls still brings its output to the terminal.
    terminal_.show(screen_);
    return terminal_.readKey(false);
}

std::string Console::waitKey()
{
    terminal_.show(screen_);
    return terminal_.readKey(true);
}

void Console::beep() { terminal_.bell(); }

void Console::drawFrame()
{
    // Corner, 78 bars and corner fill the 80 columns exactly; the wrap this leaves pending is
    // dropped by the next locate.
    static const std::string top = text::toCp437("╔") + std::string(78, '\xCD') + text::toCp437("╗");
    static const std::string bottom = text::toCp437("╚") + std::string(78, '\xCD') + text::toCp437("╝");
    static const std::string side = text::toCp437("║");
    clearFunctionKeys();
    setColor(green, black);
    locate(1, 1, false);
    printText(top);
    for (int row = 2; row <= 23; ++row) {
        locate(row, 1, false);
        printText(side);
        locate(row, 80, false);
        printText(side);
    }
    locate(24, 1, false);
    printText(bottom);
}

void Console::wipe(bool animated, float winkRate, std::string_view hint)
{
    static const std::string field(80, '\xB0');                                      // ░
    static const std::string topBar = "\xBA" + std::string(78, '\xC2') + "\xBA";     // ║┬┬┬║
    static const std::string bottomBar = "\xBA" + std::string(78, '\xC1') + "\xBA";  // ║┴┴┴║
    if (animated) {
        // Step r fills row r from the top and row 26 - r from the bottom, with a bar on the inner
        // side of each: r = 3 fills rows 3 and 23, with bars on 4 and 22. The next step's field
        // covers those bars. At r = 12 both bars fall on row 13.
        for (int r = 1; r <= 12; ++r) {
            locate(r, 1);
            setColor(blue, black);
            printText(field);
            // Row 2 has just had its field and no later step writes there, so the hint stays until
            // the final clear.
            if (r == 2 && !hint.empty()) {
                locate(2, 17);
                setColor(white, blue);
                printText(hint, true);
            }
            locate(r + 1, 1);
            setColor(lightCyan, blue);
            printText(topBar);
            // Shown before the lower half is drawn, so that half appears with the next step's
            // flush, or the last one after the loop.
            flush();
            if (winkRate >= 1) terminal_.pause(winkRate);
            locate(25 - r, 1);
            printText(bottomBar);
            locate(26 - r, 1);
            setColor(blue, black);
            printText(field);
        }
        locate(12, 1);
        setColor(blue, black);
        printText(field);
        flush();
    }
    // Set before clearing, because the blanks take the current colours.
    setColor(yellow, black, brightWhite);
    clearScreen();
}

}  // namespace quorvex::console
