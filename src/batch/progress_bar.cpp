/*
 * Each update builds the whole line afresh and writes it over the last one; the widest width since
 * the last finish tells both how much to blank.
 */
#include "batch/progress_bar.h"

#include <algorithm>

namespace quorvex::batch {

void ProgressBar::update(std::size_t done, std::size_t count)
{
    if (!shown_ || count == 0) return;
    const auto now = std::chrono::steady_clock::now();
    // The first and the last update skip the time limit, so the bar ends full.
    if (drawn_ && done < count && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    drawn_ = true;
    constexpr std::size_t barWidth = 40;
    // done must not exceed count, or barWidth - filled wraps round. 3 of 7 gives 120 / 7 = 17
    // marks.
    const std::size_t filled = done * barWidth / count;
    std::string line = '[' + std::string(filled, '#') + std::string(barWidth - filled, '.') + "] " + std::to_string(done) +
                       '/' + std::to_string(count) + ' ' + unit_;
    if (!context_.empty()) line += ", " + context_;
    // Blanks over what is left of a longer line drawn before.
    const std::size_t width = line.size();
    if (width < drawnWidth_) line.append(drawnWidth_ - width, ' ');
    drawnWidth_ = std::max(drawnWidth_, width);
    out_ << '\r' << line << std::flush;
}

void ProgressBar::finish()
{
    if (!drawn_) return;
    out_ << '\r' << std::string(drawnWidth_, ' ') << '\r' << std::flush;
    drawn_ = false;
    drawnWidth_ = 0;
}

}  // namespace quorvex::batch
