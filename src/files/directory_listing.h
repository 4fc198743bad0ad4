// What the directory listing shows for a pattern the user typed: the directory line,
// the matching names as entries of 18 columns and the free space. The screen draws it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_system.h"

namespace quorvex::files {

inline constexpr int listingEntryWidth = 18;

// The drive letter named in the pattern (the current drive, C, when it names none), a
// colon and the current directory with "\" between its folders, in code page 437.
std::string directoryLine(std::string_view pattern, FileSystem& fileSystem);

struct Listing {
    std::vector<std::string> entries;  // code page 437, in order of their names
    std::uintmax_t bytesFree = 0;
};

// The names of the pattern's folder that match it (see name_pattern.h), folders
// included; a pattern without a name after its last separator lists every name.
// Names that begin with a point, hidden on the host, are left out. Raises "Bad file
// name" for a malformed pattern, "Path not found" for a missing folder and "File not
// found" when no name matches.
Listing listFiles(std::string_view pattern, FileSystem& fileSystem);

// One entry: the name part padded to 8 columns, the point and the extension padded to
// 4 (4 blanks without an extension), then "<DIR> " for a folder or 6 blanks. Longer
// host names make a longer entry rather than a name the user cannot type back.
std::string listingEntry(std::string_view name, bool isDirectory);

}  // namespace quorvex::files
