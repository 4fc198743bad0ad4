// Keys as the terminals deliver them.
#pragma once

#include <string>

namespace quorvex::console::keys {

inline const std::string enter = "\r";
inline const std::string escape = "\x1B";
inline const std::string backspace = "\b";
// Extended keys: character 0 followed by the scan code.
inline const std::string up{'\0', 72};
inline const std::string left{'\0', 75};
inline const std::string right{'\0', 77};
inline const std::string down{'\0', 80};
inline const std::string home{'\0', 71};
inline const std::string end{'\0', 79};

}  // namespace quorvex::console::keys
