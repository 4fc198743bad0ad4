#include "console/ncurses_terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include <ncurses.h>

#include "console/keys.h"
#include "console/terminal_capabilities.h"
#include "text/cp437.h"

namespace quorvex::console {
namespace {

// The colour numbers of the screen (1 blue, 4 red) in ncurses' numbering (4 blue, 1 red).
constexpr short cursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// One delay count of the wipe, in nanoseconds.
constexpr long nanosecondsPerCount = 40'000;

// How long the terminal is given to take the size it was asked for.
constexpr std::chrono::milliseconds resizeWait{300};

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

bool tooSmall() { return LINES < screenRows || COLS < screenColumns; }

// The xterm control sequence that asks the terminal window for a size in characters;
// most terminal emulators honour it, the others ignore it.
void requestWindowSize(int rows, int columns)
{
    std::fprintf(stdout, "\x1b[8;%d;%dt", rows, columns);
    std::fflush(stdout);
}

// The terminal's size now, as the kernel knows it.
bool currentSize(int& rows, int& columns)
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return false;
    rows = size.ws_row;
    columns = size.ws_col;
    return true;
}

std::string extendedKey(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

// Extended keys as character 0 and the scan code; "" for keys that type nothing.
std::string translateFunctionKey(wint_t key)
{
    switch (key) {
    case KEY_UP: return keys::up;
    case KEY_LEFT: return keys::left;
    case KEY_RIGHT: return keys::right;
    case KEY_DOWN: return keys::down;
    case KEY_HOME: return keys::home;
    case KEY_END: return keys::end;
    case KEY_PPAGE: return extendedKey(73);
    case KEY_NPAGE: return extendedKey(81);
    case KEY_IC: return extendedKey(82);
    case KEY_DC: return extendedKey(83);
    case KEY_BACKSPACE: return "\b";
    case KEY_ENTER: return "\r";
    default: return "";  // F1 to F10 and the other keys type nothing
    }
}

// The forms in which terminals send the keys the program knows, beside those of the
// terminal's own description: a terminal multiplexer or an emulator that does not match
// its TERM sends the vt220 forms (ESC [ 1 ~) or the xterm ones (ESC [ H, ESC O H).
struct KeySequence {
    const char* bytes;
    int key;
};
// clang-format off
constexpr KeySequence commonKeySequences[] = {
    {"\x1b[A", KEY_UP},    {"\x1bOA", KEY_UP},
    {"\x1b[B", KEY_DOWN},  {"\x1bOB", KEY_DOWN},
    {"\x1b[C", KEY_RIGHT}, {"\x1bOC", KEY_RIGHT},
    {"\x1b[D", KEY_LEFT},  {"\x1bOD", KEY_LEFT},
    {"\x1b[H", KEY_HOME},  {"\x1bOH", KEY_HOME}, {"\x1b[1~", KEY_HOME}, {"\x1b[7~", KEY_HOME},
    {"\x1b[F", KEY_END},   {"\x1bOF", KEY_END},  {"\x1b[4~", KEY_END},  {"\x1b[8~", KEY_END},
    {"\x1b[2~", KEY_IC},   {"\x1b[3~", KEY_DC},  {"\x1b[5~", KEY_PPAGE}, {"\x1b[6~", KEY_NPAGE},
    {"\x1bOM", KEY_ENTER},
};
// clang-format on

void defineCommonKeySequences()
{
    for (const KeySequence& sequence : commonKeySequences)
        if (key_defined(sequence.bytes) == 0) define_key(sequence.bytes, sequence.key);
}

// How long the rest of an escape sequence may take to arrive after its first bytes.
constexpr int escapeSequenceMilliseconds = 25;

// A control sequence (ESC [) or a key of the keypad (ESC O) ends with a byte from "@" to
// "~"; its parameters and intermediate bytes lie below.
bool endsSequence(wint_t key) { return key >= 0x40 && key <= 0x7E; }

}  // namespace

NcursesTerminal::NcursesTerminal()
{
    // The character set only: numbers are read and written with a point in every locale.
    std::setlocale(LC_CTYPE, "");
    const std::string needs = "QUORVEX needs a colour terminal of at least 80 columns and 25 lines; ";
    if (auto reason = whyTerminalIsUnusable()) throw UnusableTerminal(needs + *reason);
    if (newterm(nullptr, stdout, stdin) == nullptr) throw UnusableTerminal(needs + "this one cannot be opened");
    cbreak();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    defineCommonKeySequences();
    set_escdelay(escapeSequenceMilliseconds);
    scrollok(stdscr, FALSE);
    start_color();
    brightColours_ = COLORS >= 16;
    const int shades = brightColours_ ? 16 : 8;
    for (int background = 0; background < shades; ++background)
        for (int foreground = 0; foreground < shades; ++foreground) {
            const auto colour = [&](int number) {
                return static_cast<short>(cursesColour[number % 8] + (number >= 8 ? 8 : 0));
            };
            init_pair(static_cast<short>(1 + background * shades + foreground), colour(foreground), colour(background));
        }
    installSignalHandlers();
    if (tooSmall()) askForTheScreenSize();
}

NcursesTerminal::~NcursesTerminal()
{
    endwin();
    int rows = 0, columns = 0;
    if (askedRows_ > 0 && currentSize(rows, columns) && rows == askedRows_ && columns == askedColumns_)
        requestWindowSize(firstRows_, firstColumns_);
}

// Asks the terminal to grow to 80 x 25 and gives it a moment to do so; keys typed
// meanwhile are dropped. A terminal that stays small shows the too-small message.
void NcursesTerminal::askForTheScreenSize()
{
    firstRows_ = LINES;
    firstColumns_ = COLS;
    askedRows_ = std::max(LINES, screenRows);
    askedColumns_ = std::max(COLS, screenColumns);
    requestWindowSize(askedRows_, askedColumns_);
    const auto deadline = std::chrono::steady_clock::now() + resizeWait;
    while (tooSmall()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        timeout(static_cast<int>(left.count()));
        wint_t key = 0;
        if (get_wch(&key) == ERR && pendingSignal == 0 && errno != EINTR) break;
    }
    flushinp();
}

void NcursesTerminal::draw()
{
    if (tooSmall()) {
        erase();
        mvprintw(0, 0,
                 "QUORVEX needs a terminal of at least 80 columns and 25 lines;\n"
                 "this one has %d columns and %d lines.\n"
                 "Make its window larger (or its font smaller) and the program goes on;\n"
                 "keys typed until then are ignored.",
                 COLS, LINES);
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
    checkInterruption();
    shown_ = screen;
    draw();
}

void NcursesTerminal::checkInterruption()
{
    if (pendingSignal != 0) throw Interruption(pendingSignal);
}

std::string NcursesTerminal::readKey(bool wait)
{
    timeout(wait ? -1 : 0);
    for (;;) {
        checkInterruption();
        wint_t key = 0;
        errno = 0;
        const int kind = get_wch(&key);
        if (kind == ERR) {
            checkInterruption();
            if (!wait) return "";
            if (errno == EINTR) continue;
            // A blocking read that fails without a signal: the input has ended (or the
            // terminal has gone), which is a hang-up.
            throw Interruption(SIGHUP);
        }
        if (kind == KEY_CODE_YES && key == KEY_RESIZE) {
            // What was typed while the screen did not fit is not acted on.
            if (!tooSmall()) flushinp();
            draw();
            continue;
        }
        if (tooSmall()) {
            if (!wait) return "";
            continue;
        }
        std::string translated;
        if (kind == KEY_CODE_YES) {
            translated = translateFunctionKey(key);
        } else if (key == 27) {
            translated = escapeOrNothing();
            timeout(wait ? -1 : 0);
        } else {
            translated = text::typedKey(static_cast<char32_t>(key));
        }
        if (!translated.empty()) return translated;
        if (!wait) return "";
    }
}

// After an ESC that began no key the terminal description or the common forms know: Esc
// itself when nothing follows at once (or when another Esc or a known key follows, given
// back to be read next), and nothing for an unknown sequence or Alt and a key, which is
// read whole so that none of its bytes is typed.
std::string NcursesTerminal::escapeOrNothing()
{
    timeout(escapeSequenceMilliseconds);
    wint_t next = 0;
    const int kind = get_wch(&next);
    if (kind == ERR) return "\x1b";
    if (kind == KEY_CODE_YES) {
        ungetch(static_cast<int>(next));  // Esc pressed just before a known key
        return "\x1b";
    }
    if (next == '[' || next == 'O') {
        constexpr int longestSequence = 32;
        for (int read = 0; read < longestSequence; ++read)
            if (get_wch(&next) == ERR || endsSequence(next)) break;
        return "";
    }
    if (next == 27) {
        unget_wch(next);  // Esc pressed twice
        return "\x1b";
    }
    return "";  // Alt and a key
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
    while (nanosleep(&remaining, &remaining) != 0) checkInterruption();
}

}  // namespace quorvex::console
