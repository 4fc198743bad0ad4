// The console operations every screen draws through. They write into the Screen
// buffer; the Terminal shows it whenever the program waits for the user.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/palette.h"
#include "console/screen.h"
#include "console/terminal.h"
#include "text/typed_line.h"

namespace quorvex::console {

class Console {
public:
    explicit Console(Terminal& terminal) : terminal_(terminal) {}

    Screen& screen() { return screen_; }
    const Screen& screen() const { return screen_; }

    // Every cell blank in the current background colour; cursor to row 1, column 1.
    void clearScreen();
    void locate(int row, int column);
    void locate(int row, int column, bool cursorShown);
    void setColor(Colour foreground, Colour background);
    void setColor(Colour foreground, Colour background, Colour border);

    // Writes code page 437 text at the cursor in the current colours; past column 80
    // output goes on at column 1 of the next row, and past row 25 the screen scrolls.
    // Writing the last cell of a row holds the cursor there without scrolling.
    void printText(std::string_view text, bool lineEnd = false);
    // The number text form followed by one blank.
    void printNumber(float value, bool lineEnd = false);
    // Text at a place: the cursor to row, column, then printText; the second form sets
    // the colours first.
    void printAt(int row, int column, std::string_view text, bool lineEnd = false);
    void printAt(int row, int column, Colour foreground, Colour background, std::string_view text,
                 bool lineEnd = false);
    void printSpaces(int count);
    void printTab(int column);
    // A line end without text.
    void newLine() { printText("", true); }

    // "" when no key is waiting, else the key (see Terminal::readKey).
    std::string pollKey();
    // Shows the screen and blocks until a key arrives.
    std::string waitKey();
    void beep();

    // Typed line entry: the prompt and "? ", the line edited with Backspace and ended
    // with Enter, "Redo from start" until the line holds the expected items. The entry
    // keeps to its row (up to the frame, when the frame stands there): a refused line is
    // answered just below the prompt, and the prompt is asked again in its own place with
    // the row as it was; the refusal goes once a line is taken. The cursor then stands at
    // column 1 of the next row.
    std::vector<text::InputValue> inputLine(std::string_view prompt, std::span<const text::InputKind> kinds);
    float inputNumber(std::string_view prompt);
    std::string inputText(std::string_view prompt);

    // Function keys type nothing in this program; kept as the operation the screens call.
    void clearFunctionKeys() {}
    // The double-line frame: rows 1 and 24 and the sides of rows 2 to 23, in green.
    void drawFrame();
    // The wipe between screens: when animated, a shaded field closing from the top and
    // the bottom in twelve steps, each pausing winkRate counts when it is 1 or more, with
    // the hint on row 2 when there is one; then the screen cleared in yellow on black.
    void wipe(bool animated, float winkRate, std::string_view hint);

    // Shows the screen now (the wipe's steps, progress that should be seen at once).
    void flush() { terminal_.show(screen_); }
    // Throws console::Interruption when the program must end (see terminal.h).
    void checkInterruption() { terminal_.checkInterruption(); }

private:
    void putCharacter(unsigned char character);
    void lineFeed();
    void scrollUp();
    // The cells where a line is typed, and what they held before.
    struct TypedField {
        int row;
        int column;
        int width;
        std::array<Cell, screenColumns> under;
    };
    void showTypedText(const TypedField& field, std::string_view text);
    std::string readTypedLine();

    Terminal& terminal_;
    Screen screen_;
    // Set when the last cell of a row was written: the next character wraps first.
    bool wrapPending_ = false;
};

}  // namespace quorvex::console
