#include "batch/progress_bar.h"

namespace quorvex::batch {

void ProgressBar::update(std::size_t done, std::size_t count)
{
    if (!shown_ || count == 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (drawn_ && done < count && now - lastDrawn_ < std::chrono::milliseconds(100)) return;
    lastDrawn_ = now;
    drawn_ = true;
    constexpr std::size_t width = 40;
    const std::size_t filled = done * width / count;
    out_ << '\r' << '[' << std::string(filled, '#') << std::string(width - filled, '.') << "] " << done << '/' << count
         << ' ' << unit_ << std::flush;
}

void ProgressBar::finish()
{
    if (!drawn_) return;
    out_ << '\r' << std::string(80, ' ') << '\r' << std::flush;
    drawn_ = false;
}

}  // namespace quorvex::batch
