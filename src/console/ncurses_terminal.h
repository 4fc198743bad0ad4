// The terminal for people: draws the 80 x 25 screen with ncurses in the top left of
// the terminal and delivers typed keys as code page 437 characters.
#pragma once

#include "console/terminal.h"

namespace quorvex::console {

class NcursesTerminal : public Terminal {
public:
    // Takes over the terminal; console::UnusableTerminal when it cannot show the
    // program. A terminal smaller than 80 x 25 is asked to become that large. The
    // terminal is given back, at its first size, by the destructor.
    NcursesTerminal();
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void show(const Screen& screen) override;
    // Keys typed while the terminal is too small for the screen are dropped. SIGINT,
    // SIGTERM and SIGHUP, and the end of the input, throw Interruption.
    std::string readKey(bool wait) override;
    void bell() override;
    void pause(float counts) override;
    void checkInterruption() override;

private:
    void draw();
    std::string escapeOrNothing();
    void askForTheScreenSize();

    Screen shown_;
    bool brightColours_ = false;
    // The size the terminal had before it was asked to grow, and the size asked for;
    // rows 0 when it was large enough.
    int firstRows_ = 0;
    int firstColumns_ = 0;
    int askedRows_ = 0;
    int askedColumns_ = 0;
};

}  // namespace quorvex::console
