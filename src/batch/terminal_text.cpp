/*
 * Bytes from 0x80 up pass unchanged, so UTF-8 letters stay whole.
 */
#include "batch/terminal_text.h"

#include <cstdio>

namespace quorvex::batch {

std::string terminalText(std::string_view text)
{
    std::string shown;
    for (const char character : text) {
        // Where char is signed, those bytes would be negative and fail the comparison with 0x20.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += character;
            continue;
        }
        char escape[5];
        std::snprintf(escape, sizeof escape, "\\x%02X", byte);
        shown += escape;
    }
    return shown;
}

}  // namespace quorvex::batch
