// A terminal for tests: keys come from a list, delays take no time, the bell is
// counted, and the screen is read back from the console. A signal can be put among the
// keys, or after a number of checks, to end the program as a real one would.
#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/terminal.h"

namespace quorvex::console {

// Thrown when the program waits for a key after the script has run out: it ends a
// scripted run at the point the test wants to look at.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the key script has run out") {}
};

class ScriptedTerminal : public Terminal {
public:
    // Each character of the text is one key.
    void type(std::string_view text);
    // One key as Terminal::readKey delivers it (see console/keys.h).
    void press(const std::string& key) { keys_.push_back({key, 0}); }
    // The signal arrives when the program reads the next key after those typed so far.
    void signalAmongTheKeys(int signal) { keys_.push_back({"", signal}); }
    // The signal arrives at the given check of long work (1 for the next one).
    void signalAtCheck(int check, int signal)
    {
        checksToSignal_ = check;
        checkSignal_ = signal;
    }

    void show(const Screen&) override {}
    std::string readKey(bool wait) override;
    void bell() override { ++bells_; }
    void pause(float counts) override { pausedCounts_ += counts; }
    void checkInterruption() override;

    int bells() const { return bells_; }
    double pausedCounts() const { return pausedCounts_; }
    std::size_t keysLeft() const { return keys_.size(); }
    int checks() const { return checks_; }

private:
    struct Key {
        std::string key;
        int signal;  // a signal instead of the key when not 0
    };
    std::deque<Key> keys_;
    int bells_ = 0;
    double pausedCounts_ = 0;
    int checks_ = 0;
    int checksToSignal_ = 0;
    int checkSignal_ = 0;
};

}  // namespace quorvex::console
