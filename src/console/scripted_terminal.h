// A terminal for tests: keys come from a list, delays take no time, the bell is
// counted, and the screen is read back from the console.
#pragma once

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
    void press(const std::string& key) { keys_.push_back(key); }

    void show(const Screen&) override {}
    std::string readKey(bool wait) override;
    void bell() override { ++bells_; }
    void pause(float counts) override { pausedCounts_ += counts; }

    int bells() const { return bells_; }
    double pausedCounts() const { return pausedCounts_; }
    std::size_t keysLeft() const { return keys_.size(); }

private:
    std::deque<std::string> keys_;
    int bells_ = 0;
    double pausedCounts_ = 0;
};

}  // namespace quorvex::console
