// Fields of a CSV file as RFC 4180 has them: a field that holds a comma, a double quote
// or a line end goes between double quotes, its double quotes doubled.
#pragma once

#include <string>
#include <string_view>

namespace quorvex::batch {

std::string csvField(std::string_view text);

}  // namespace quorvex::batch
