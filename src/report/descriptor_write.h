// Writing a whole byte string to a file descriptor.
#pragma once

#include <string>

namespace quorvex::report {

// Writes every byte, going on after partial and interrupted writes; false (with errno
// set) when the descriptor refuses.
bool writeAll(int descriptor, const std::string& bytes);

}  // namespace quorvex::report
