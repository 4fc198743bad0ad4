#include "console/ncurses_terminal.h"

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <string>

#include <ncurses.h>

#include "text/cp437.h"

namespace quorvex::console {
namespace {

// The colour numbers of the screen (1 blue, 4 red) in ncurses' numbering (4 blue, 1 red).
constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// One delay count of the wipe, in nanoseconds.
constexpr long nanosecondsPerCount = 40'000;

volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void noteSignal(int signal) { pendingSignal = signal; }

void installSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a blocked read returns so the terminal can be given back
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

std::string extendedKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Extended keys as character 0 and the scan code; "" for keys that type nothing.
std::string translateFunctionKey(wint_t key)
{
    switch (key) {
    case KEY_UP: return extendedKey(72);
    case KEY_LEFT: return extendedKey(75);
    case KEY_RIGHT: return extendedKey(77);
    case KEY_DOWN: return extendedKey(80);
    case KEY_HOME: return extendedKey(71);
    case KEY_END: return extendedKey(79);
    case KEY_PPAGE: return extendedKey(73);
    case KEY_NPAGE: return extendedKey(81);
    case KEY_IC: return extendedKey(82);
    case KEY_DC: return extendedKey(83);
    case KEY_BACKSPACE: return "\b";
    case KEY_ENTER: return "\r";
    default: return "";  // F1 to F10 and the other keys type nothing
    }
}

}  // namespace

NcursesTerminal::NcursesTerminal()
{
    // The character set only: numbers are read and written with a point in every locale.
    std::setlocale(LC_CTYPE, "");
    initscr();
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    set_escdelay(25);
    scrollok(stdscr, FALSE);
    if (has_colors()) {
        start_color();
        brightColours_ = COLORS >= 16;
        const int shades = brightColours_ ? 16 : 8;
        for (int background = 0; background < shades; ++background)
            for (int foreground = 0; foreground < shades; ++foreground) {
                const auto colour = [&](int number) {
                    return static_cast<short>(cursesColour[number % 8] + (number >= 8 ? 8 : 0));
                };
                init_pair(static_cast<short>(1 + background * shades + foreground), colour(foreground),
                          colour(background));
            }
    }
    installSignalHandlers();
}

NcursesTerminal::~NcursesTerminal() { endwin(); }

void NcursesTerminal::endOnSignal()
{
    const int signal = pendingSignal;
    endwin();
    std::_Exit(128 + signal);
}

void NcursesTerminal::draw()
{
    if (LINES < screenRows || COLS < screenColumns) {
        erase();
        mvaddstr(0, 0, "QUORVEX needs a terminal of at least 80 columns and 25 lines.");
        mvaddstr(1, 0, "Please make this one larger; the program goes on when it is.");
        refresh();
        return;
    }
    const int shades = brightColours_ ? 16 : 8;
    for (int row = 1; row <= screenRows; ++row)
        for (int column = 1; column <= screenColumns; ++column) {
            const Cell& cell = shown_.at(row, column);
            int foreground = cell.foreground;
            int background = cell.background;
            attr_t attributes = A_NORMAL;
            if (!brightColours_) {
                if (foreground >= 8) attributes |= A_BOLD;
                foreground %= 8;
                background %= 8;
            }
            const wchar_t glyph[2] = {static_cast<wchar_t>(text::unicodeOf(cell.character)), L'\0'};
            cchar_t shownCell;
            setcchar(&shownCell, glyph, attributes, static_cast<short>(1 + background * shades + foreground), nullptr);
            // The bottom-right cell is written without scrolling; ncurses reports that
            // write as an error and keeps the character.
            mvadd_wch(row - 1, column - 1, &shownCell);
        }
    curs_set(shown_.cursorShown ? 1 : 0);
    move(shown_.cursorRow - 1, std::min(shown_.cursorColumn, screenColumns) - 1);
    refresh();
}

void NcursesTerminal::show(const Screen& screen)
{
    shown_ = screen;
    draw();
}

std::string NcursesTerminal::readKey(bool wait)
{
    timeout(wait ? -1 : 0);
    for (;;) {
        if (pendingSignal != 0) endOnSignal();
        wint_t key = 0;
        const int kind = get_wch(&key);
        if (kind == ERR) {
            if (pendingSignal != 0) endOnSignal();
            if (!wait) return "";
            continue;
        }
        if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
            draw();
            continue;
        }
        const std::string translated =
            kind == KEY_CODE_YES ? translateFunctionKey(key) : text::typedKey(static_cast<char32_t>(key));
        if (!translated.empty()) return translated;
        if (!wait) return "";
    }
}

void NcursesTerminal::bell() { beep(); }

void NcursesTerminal::pause(float counts)
{
    if (!(counts >= 1)) return;
    // A delay is at most a few seconds, whatever the count (it comes from a typed rate).
    constexpr float longestCount = 100'000;
    const long long nanoseconds = static_cast<long long>(std::min(counts, longestCount)) * nanosecondsPerCount;
    timespec remaining{static_cast<time_t>(nanoseconds / 1'000'000'000),
                       static_cast<long>(nanoseconds % 1'000'000'000)};
    while (nanosleep(&remaining, &remaining) != 0) {
        if (pendingSignal != 0) endOnSignal();
    }
}

}  // namespace quorvex::console
