// Matching names against the patterns of the directory listing, as the program's own
// code and not through a shell. A name and a pattern are each split at their last
// point into a name part and an extension (none without a point), and the parts are
// matched separately: "*" stands for any run of characters, "?" for any one, letters
// match without regard to case. So "*.DTA" finds "mill.dta", "*.*" finds every name
// (with an extension or without) and "*" the names without an extension.
#pragma once

#include <string_view>

namespace quorvex::files {

bool matchesPattern(std::string_view name, std::string_view pattern);

}  // namespace quorvex::files
