// The terminal for people: draws the 80 x 25 screen with ncurses in the top left of
// the terminal and delivers typed keys as code page 437 characters.
#pragma once

#include "console/terminal.h"

namespace quorvex::console {

class NcursesTerminal : public Terminal {
public:
    // Takes over the terminal; it is given back by the destructor and on SIGINT,
    // SIGTERM and SIGHUP.
    NcursesTerminal();
    ~NcursesTerminal() override;
    NcursesTerminal(const NcursesTerminal&) = delete;
    NcursesTerminal& operator=(const NcursesTerminal&) = delete;

    void show(const Screen& screen) override;
    std::string readKey(bool wait) override;
    void bell() override;
    void pause(float counts) override;

private:
    void draw();
    void endOnSignal();

    Screen shown_;
    bool brightColours_ = false;
};

}  // namespace quorvex::console
