/*
 * Plays back queued keys and signals in order, and counts interruption checks.
 */
#include "console/scripted_terminal.h"

namespace quorvex::console {

void ScriptedTerminal::type(std::string_view text)
{
    for (const char character : text) press(std::string(1, character));
}

std::string ScriptedTerminal::readKey(bool wait)
{
    if (keys_.empty()) {
        if (wait) throw ScriptEnded();
        return "";
    }
    Key next = std::move(keys_.front());
    // Removed before the throw, so a queued signal arrives only once.
    keys_.pop_front();
    if (next.signal != 0) throw Interruption(next.signal);
    return next.key;
}

void ScriptedTerminal::checkInterruption()
{
    ++checks_;
    // Set to 2, the first check passes and the second throws; at 0 the countdown is off.
    if (checksToSignal_ > 0 && --checksToSignal_ == 0) throw Interruption(checkSignal_);
}

}  // namespace quorvex::console
