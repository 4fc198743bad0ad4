// Typed line entry. The entry keeps to the row where its prompt stands: the echo never
// wraps over a frame or the rows below, and a refused line is asked again at the same
// place with nothing of it left on the screen.
#include <algorithm>

#include "console/console.h"

namespace quorvex::console {
namespace {

constexpr unsigned char enterKey = 13;
constexpr unsigned char backspaceKey = 8;
constexpr std::size_t longestTypedLine = 255;

constexpr std::uint8_t frameSide = 0xBA;    // ║
constexpr std::uint8_t frameCorner = 0xC8;  // ╚, the start of the frame's bottom row

using Row = std::array<Cell, screenColumns>;

// The last column an entry on the row may use: the one before the frame's side when
// the frame stands there.
int lastColumnOf(const Screen& screen, int row)
{
    return screen.at(row, screenColumns).character == frameSide ? screenColumns - 1 : screenColumns;
}

// Where "Redo from start" goes: the row below the prompt, or the one above when the
// prompt stands on the last row or just above the frame's bottom.
int refusalRowFor(const Screen& screen, int promptRow)
{
    const int below = promptRow + 1;
    if (below > screenRows || screen.at(below, 1).character == frameCorner) return promptRow - 1;
    return below;
}

}  // namespace

// The cells of the field are those of the row as it was before the typing, with the
// text over them; the cursor stands after the text.
void Console::showTypedText(const TypedField& field, std::string_view text)
{
    Row& row = screen_.cells[field.row - 1];
    const Cell typed{0, static_cast<std::uint8_t>(screen_.foreground), static_cast<std::uint8_t>(screen_.background)};
    for (int i = 0; i < field.width; ++i) {
        const int index = field.column - 1 + i;
        row[index] = field.under[index];
        if (static_cast<std::size_t>(i) < text.size()) {
            row[index] = typed;
            row[index].character = static_cast<std::uint8_t>(text[i]);
        }
    }
    screen_.cursorRow = field.row;
    screen_.cursorColumn =
        field.column + static_cast<int>(std::min(text.size(), static_cast<std::size_t>(field.width)));
    wrapPending_ = false;
}

// Reads one line at the cursor, echoed within the rest of its row: a line longer than
// that shows its end while it is typed and its start once Enter is pressed. Enter and
// Backspace edit it; extended keys, Tab and other control keys type nothing.
std::string Console::readTypedLine()
{
    if (wrapPending_) lineFeed();
    TypedField field{screen_.cursorRow, screen_.cursorColumn, 0, screen_.cells[screen_.cursorRow - 1]};
    field.width = std::max(1, lastColumnOf(screen_, field.row) - field.column + 1);
    std::string line;
    for (;;) {
        const std::string key = waitKey();
        if (key.size() != 1) continue;
        const auto typed = static_cast<unsigned char>(key[0]);
        if (typed == enterKey) break;
        if (typed == backspaceKey) {
            if (!line.empty()) line.pop_back();
        } else if (typed < 32) {
            continue;
        } else if (line.size() >= longestTypedLine) {
            beep();
            continue;
        } else {
            line.push_back(static_cast<char>(typed));
        }
        // While typing, the cursor keeps a cell of its own inside the field.
        const std::size_t shown = static_cast<std::size_t>(field.width - 1);
        showTypedText(
            field, line.size() <= shown ? std::string_view(line) : std::string_view(line).substr(line.size() - shown));
    }
    showTypedText(field, line);
    return line;
}

std::vector<text::InputValue> Console::inputLine(std::string_view prompt, std::span<const text::InputKind> kinds)
{
    if (wrapPending_) lineFeed();
    const int row = screen_.cursorRow;
    const int column = screen_.cursorColumn;
    const Row promptRow = screen_.cells[row - 1];
    int refusalRow = 0;  // the row that shows "Redo from start"; 0 while none does
    Row underRefusal{};
    for (;;) {
        printText(prompt);
        printText("? ");
        const bool shown = screen_.cursorShown;
        screen_.cursorShown = true;
        const std::string line = readTypedLine();
        screen_.cursorShown = shown;
        if (auto values = parseInputLine(line, kinds)) {
            if (refusalRow > 0) screen_.cells[refusalRow - 1] = underRefusal;
            lineFeed();
            return *values;
        }
        if (refusalRow == 0) {
            refusalRow = refusalRowFor(screen_, row);
            underRefusal = screen_.cells[refusalRow - 1];
        }
        screen_.cells[row - 1] = promptRow;
        printAt(refusalRow, column, "Redo from start");
        locate(row, column);
    }
}

float Console::inputNumber(std::string_view prompt)
{
    constexpr text::InputKind kinds[] = {text::InputKind::number};
    return std::get<float>(inputLine(prompt, kinds)[0]);
}

std::string Console::inputText(std::string_view prompt)
{
    constexpr text::InputKind kinds[] = {text::InputKind::text};
    return std::get<std::string>(inputLine(prompt, kinds)[0]);
}

}  // namespace quorvex::console
