// What shows the screen and delivers keys: the ncurses terminal for people, the
// scripted terminal for tests.
#pragma once

#include <exception>
#include <string>

#include "console/screen.h"

namespace quorvex::console {

// The program must end at once: a signal (SIGINT, SIGTERM, SIGHUP) has arrived, or the
// terminal's input has ended or failed, which counts as a hang-up. Thrown out of the
// terminal's calls wherever the program is; the screen loop keeps what would be lost,
// and the program ends with the status 128 + the signal.
class Interruption : public std::exception {
public:
    explicit Interruption(int signal) : signal_(signal) {}
    int signal() const { return signal_; }
    int exitStatus() const { return 128 + signal_; }
    const char* what() const noexcept override { return "ended by a signal"; }

private:
    int signal_;
};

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

    // Throws Interruption when the program must end; long work (a calculation) calls it
    // between its steps, as every other call of the terminal does.
    virtual void checkInterruption() = 0;
};

}  // namespace quorvex::console
