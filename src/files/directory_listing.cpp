/*
 * Produces the text of a directory listing: a heading with drive and folder, and one fixed-width
 * entry for each name that matches a pattern. listFiles resolves the pattern to a host folder,
 * collects and sorts the matches, formats them through listingEntry and adds the free space.
 */
#include "files/directory_listing.h"

#include <algorithm>
#include <cctype>

#include "files/file_errors.h"
#include "files/host_names.h"
#include "files/name_pattern.h"
#include "text/cp437.h"

namespace quorvex::files {
namespace {

namespace fs = std::filesystem;

constexpr char currentDrive = 'C';

std::string padded(std::string text, std::size_t width)
{
    // A longer text is left whole, so the columns after it shift.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

bool inNameOrder(const std::string& a, const std::string& b)
{
    // The casts matter: tolower is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    return std::ranges::lexicographical_compare(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string directoryLine(std::string_view pattern, FileSystem& fileSystem)
{
    const bool namesDrive =
        pattern.size() >= 2 && pattern[1] == ':' && std::isalpha(static_cast<unsigned char>(pattern[0]));
    const char drive =
        namesDrive ? static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0]))) : currentDrive;
    // Only the drive letter is taken from the pattern; the folder shown is the current one.
    std::string folder = text::toCp437(fileSystem.currentDirectory().string());
    std::ranges::replace(folder, '/', '\\');
    return std::string(1, drive) + ":" + folder;
}

std::string listingEntry(std::string_view name, bool isDirectory)
{
    // Splits at the last point, which stays with the extension: REPORT.TXT becomes REPORT and two
    // blanks, then .TXT, then six characters, 18 in all.
    const std::size_t point = name.rfind('.');
    const std::string base(name.substr(0, point));
    const std::string extension = point == std::string_view::npos ? "" : std::string(name.substr(point));
    return padded(base, 8) + padded(extension, 4) + (isDirectory ? "<DIR> " : "      ");
}

Listing listFiles(std::string_view pattern, FileSystem& fileSystem)
{
    const HostName name = mapTypedName(pattern, fileSystem.currentDirectory());
    const std::string leaf = name.leaf.empty() ? "*.*" : name.leaf;
    const fs::path folder = resolveFolder(name.folder);
    std::error_code error;
    if (!fs::is_directory(folder, error)) raise(model::errorNumber::pathNotFound, "no folder " + folder.string());

    std::vector<std::pair<std::string, bool>> matches;
    // The error_code forms don't throw; a failure ends the loop and is reported below it.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string entryName = entry->path().filename().string();
        if (entryName.starts_with('.') || !matchesPattern(entryName, leaf)) continue;
        // Kept apart from error, so an entry whose kind can't be read is listed as a file and the
        // loop goes on.
        std::error_code kindError;
        matches.emplace_back(text::toCp437(entryName), entry->is_directory(kindError));
    }
    // Comes before the check for no matches, so a listing that broke off is not reported as a
    // missing file.
    if (error) raiseFromErrno(error.value(), "listing " + folder.string());
    if (matches.empty()) raise(model::errorNumber::fileNotFound, "no name in " + folder.string() + " matches " + leaf);

    // A directory iterator promises no order.
    std::ranges::sort(matches, [](const auto& a, const auto& b) { return inNameOrder(a.first, b.first); });
    Listing listing;
    for (const auto& [entryName, isDirectory] : matches)
        listing.entries.push_back(listingEntry(entryName, isDirectory));
    listing.bytesFree = fileSystem.freeSpace(folder);
    return listing;
}

}  // namespace quorvex::files
