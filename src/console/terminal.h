// What shows the screen and delivers keys: the ncurses terminal for people, the
// scripted terminal for tests.
#pragma once

#include <string>

#include "console/screen.h"

namespace quorvex::console {

class Terminal {
public:
    virtual ~Terminal() = default;

    // Makes the terminal show the screen as it now is.
    virtual void show(const Screen& screen) = 0;

    // The next key: one code page 437 character, or for an extended key character 0
    // followed by the scan code (arrows 72, 75, 77, 80). With wait false it returns ""
    // at once when no key is waiting; with wait true it blocks, using no CPU.
    virtual std::string readKey(bool wait) = 0;

    // Sounds the bell and returns at once.
    virtual void bell() = 0;

    // The wipe's delay of a number of counts (nothing for counts below 1).
    virtual void pause(float counts) = 0;
};

}  // namespace quorvex::console
