// The soak runs: the random-key, killed-save and similar tests run a short mode by
// default (as CI does) and a long one when QUORVEX_SOAK is set to anything but "" or 0.
#pragma once

#include <cstdlib>
#include <string_view>

namespace quorvex::testing {

inline bool soakMode()
{
    const char* soak = std::getenv("QUORVEX_SOAK");
    return soak != nullptr && std::string_view(soak) != "" && std::string_view(soak) != "0";
}

// The count of the mode the tests run in.
inline int soakCount(int shortMode, int longMode) { return soakMode() ? longMode : shortMode; }

}  // namespace quorvex::testing
