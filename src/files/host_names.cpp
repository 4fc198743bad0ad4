/*
 * Turns a typed name into a place on the host in two stages. mapTypedName only splits and converts
 * the text, without touching the disk; resolveFolder and findFile then search the directories for
 * the letter case that really exists. A part that matches nothing is passed on as typed rather
 * than raised as an error.
 */
#include "files/host_names.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

#include "files/file_errors.h"
#include "text/cp437.h"

namespace quorvex::files {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

char foldCase(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return foldCase(x) == foldCase(y); });
}

HostName mapTypedName(std::string_view typed, const std::filesystem::path& currentDirectory)
{
    HostName name;
    if (typed.size() >= 2 && typed[1] == ':' && std::isalpha(static_cast<unsigned char>(typed[0]))) {
        name.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
        typed.remove_prefix(2);
    }
    if (typed.find(':') != std::string_view::npos)
        raise(model::errorNumber::badFileName, "a colon belongs only after a drive letter");
    name.folder = !typed.empty() && isSeparator(typed.front()) ? currentDirectory.root_path() : currentDirectory;
    std::size_t start = 0;
    // Runs one step past the last character so that the final part is handled too: "..\old\x.dta"
    // adds ".." and "old" to the folder and leaves "x.dta" as the leaf, while "old\" leaves an
    // empty leaf.
    for (std::size_t i = 0; i <= typed.size(); ++i) {
        if (i < typed.size() && !isSeparator(typed[i])) continue;
        const std::string part = text::toUtf8(typed.substr(start, i - start));
        if (i == typed.size()) {
            name.leaf = part;
        } else if (!part.empty()) {
            // Empty parts, from a leading or doubled separator, are skipped.
            name.folder /= part;
        }
        start = i + 1;
    }
    return name;
}

std::string findFile(const std::filesystem::path& folder, const std::string& leaf)
{
    std::error_code error;
    if (leaf.empty() || leaf == "." || leaf == ".." || std::filesystem::exists(folder / leaf, error)) return leaf;
    std::vector<std::string> matches;
    // A folder that cannot be read raises nothing: the error ends the loop, and the names gathered
    // so far decide.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string candidate = entry->path().filename().string();
        if (equalIgnoringCase(candidate, leaf)) matches.push_back(std::move(candidate));
    }
    if (matches.empty()) return leaf;
    // Several names that differ only in case: the first in order, the same every time.
    return *std::ranges::min_element(matches);
}

std::filesystem::path resolveFolder(const std::filesystem::path& folder)
{
    std::filesystem::path resolved = folder.root_path();
    // Each part is looked up inside the folder resolved so far, so a parent's letter case is
    // settled before its children are searched.
    for (const auto& part : folder.relative_path()) resolved /= findFile(resolved, part.string());
    return resolved;
}

}  // namespace quorvex::files
