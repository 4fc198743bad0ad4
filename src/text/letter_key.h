// Single-key choices take the upper- and the lower-case letter alike.
#pragma once

#include <string_view>

namespace quorvex::text {

// Whether a key, or a one-key answer, is the capital letter given or its small letter.
constexpr bool isLetterKey(std::string_view key, char capital)
{
    return key.size() == 1 && (key[0] == capital || key[0] == capital - 'A' + 'a');
}

}  // namespace quorvex::text
