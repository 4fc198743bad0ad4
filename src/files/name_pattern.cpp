/*
 * Splits the name and the pattern at their last points and requires both halves to match, each
 * through a scan that goes back no further than the latest star.
 */
#include "files/name_pattern.h"

#include <cctype>
#include <utility>

namespace quorvex::files {
namespace {

std::pair<std::string_view, std::string_view> splitAtLastPoint(std::string_view text)
{
    const std::size_t point = text.rfind('.');
    if (point == std::string_view::npos) return {text, {}};
    // "mill.old.dta" gives "mill.old" and "dta"; "mill." gives an empty extension, just as "mill"
    // does.
    return {text.substr(0, point), text.substr(point + 1)};
}

bool sameLetter(char a, char b)
{
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

// Glob matching with one remembered star: linear in practice, never exponential.
bool matchesPart(std::string_view text, std::string_view pattern)
{
    std::size_t t = 0, p = 0;
    std::size_t starAt = std::string_view::npos, resumeAt = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && sameLetter(pattern[p], text[t])))) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starAt = p++;
            resumeAt = t;
        } else if (starAt != std::string_view::npos) {
            // The star takes one more character and the rest is tried again: "*ab" on "aab" fails
            // at the second "a" with the star empty, then matches once it holds the first.
            p = starAt + 1;
            t = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Pattern left over means the text ran short: "mill?" does not match "mill".
    return p == pattern.size();
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern)
{
    const auto [nameBase, nameExtension] = splitAtLastPoint(name);
    const auto [patternBase, patternExtension] = splitAtLastPoint(pattern);
    return matchesPart(nameBase, patternBase) && matchesPart(nameExtension, patternExtension);
}

}  // namespace quorvex::files
