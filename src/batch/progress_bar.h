// A progress bar on standard error, drawn over itself with a carriage return, for a
// terminal only; at most ten times a second.
#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace quorvex::batch {

class ProgressBar {
public:
    // shown false: the bar draws nothing (standard error is not a terminal, or the work
    // is too small to need one).
    ProgressBar(std::ostream& out, std::string unit, bool shown) : out_(out), unit_(std::move(unit)), shown_(shown) {}
    void update(std::size_t done, std::size_t count);
    // A text shown after the count, such as the project under way ("project 2/5"), from
    // the next update on; empty for none.
    void setContext(std::string context) { context_ = std::move(context); }
    // Clears the bar's line.
    void finish();

private:
    std::ostream& out_;
    std::string unit_;
    std::string context_;
    bool shown_;
    bool drawn_ = false;
    std::size_t drawnWidth_ = 0;  // of the line last drawn, which finish clears
    std::chrono::steady_clock::time_point lastDrawn_{};
};

}  // namespace quorvex::batch
