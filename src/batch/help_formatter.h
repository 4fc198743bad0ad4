// The help of quorvex-batch in lines of at most 80 columns: CLI11 prints each option's
// description on one line, however long; this formatter wraps the descriptions into the
// column beside the options and the program's description to the full width.
#pragma once

#include <CLI/CLI.hpp>

#include <cstddef>
#include <string>

namespace quorvex::batch {

inline constexpr std::size_t helpWidth = 80;

// The words of the text in lines of at most width columns (a longer word alone on its
// line), joined by line ends.
std::string wrapWords(const std::string& text, std::size_t width);

class HelpFormatter : public CLI::Formatter {
public:
    std::string make_description(const CLI::App* app) const override;
    std::string make_option_desc(const CLI::Option* option) const override;
};

}  // namespace quorvex::batch
