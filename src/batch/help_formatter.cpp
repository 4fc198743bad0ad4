/*
 * Wraps the texts that CLI11's formatter makes, by overriding two of its steps and passing the
 * base class's result through wrapWords.
 */
#include "batch/help_formatter.h"

#include <sstream>

namespace quorvex::batch {

std::string wrapWords(const std::string& text, std::size_t width)
{
    // Reading word by word turns each run of spaces or line ends into one separator, so line
    // breaks in the text are lost.
    std::istringstream words(text);
    std::string wrapped;
    std::size_t lineLength = 0;
    for (std::string word; words >> word;) {
        // The 1 is the space before the word. The test for a line already begun keeps an overlong
        // first word from leaving an empty line.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped;
}

std::string HelpFormatter::make_description(const CLI::App* app) const
{
    const std::string description = CLI::Formatter::make_description(app);
    return description.empty() ? "" : wrapWords(description, helpWidth) + "\n";
}

// CLI11 indents each line of a description to the column beside the options.
std::string HelpFormatter::make_option_desc(const CLI::Option* option) const
{
    return wrapWords(CLI::Formatter::make_option_desc(option), helpWidth - get_column_width());
}

}  // namespace quorvex::batch
