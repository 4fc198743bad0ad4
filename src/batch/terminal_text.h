// Text of a project (a file name, a message quoting one) as the batch tool shows it on a
// terminal: a control character or Delete becomes "\xNN", so that no name can move the
// cursor, clear the screen or retitle the window.
#pragma once

#include <string>
#include <string_view>

namespace quorvex::batch {

std::string terminalText(std::string_view text);

}  // namespace quorvex::batch
