#include "console/scripted_terminal.h"

namespace quorvex::console {

void ScriptedTerminal::type(std::string_view text)
{
    for (const char character : text) keys_.emplace_back(1, character);
}

std::string ScriptedTerminal::readKey(bool wait)
{
    if (keys_.empty()) {
        if (wait) throw ScriptEnded();
        return "";
    }
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

}  // namespace quorvex::console
