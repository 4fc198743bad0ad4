// How the names and patterns a user types ("C:\PLANS\MILL.DTA", "b:*.dta",
// "..\old\x.dta") name places on the host file system:
//   - a drive letter and colon at the start are allowed and ignored: every drive is the
//     host's one file system;
//   - "\" and "/" both separate folders; a name that begins with one starts at the
//     host's root, any other name at the current directory;
//   - the part after the last separator is the file name or the pattern;
//   - code page 437 characters become their UTF-8 form, as the host names files.
// Letter case: an existing folder or file whose name differs from the typed one only in
// the case of its letters is taken when no exact match exists (resolveFolder, findFile).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvex::files {

struct HostName {
    char drive = 0;                // the typed drive letter in upper case, or 0
    std::filesystem::path folder;  // where the name lies, as typed (not yet resolved)
    std::string leaf;              // the file name or pattern, UTF-8; "" when none was typed
};

// Splits a typed name; raises "Bad file name" for a colon anywhere but after a leading
// drive letter.
HostName mapTypedName(std::string_view typed, const std::filesystem::path& currentDirectory);

// The folder with each part taken as it exists on the host, exactly or else in another
// letter case; parts that exist in neither form are left as typed.
std::filesystem::path resolveFolder(const std::filesystem::path& folder);

// The entry of the folder named leaf, exactly or else in another letter case; leaf
// itself when there is none.
std::string findFile(const std::filesystem::path& folder, const std::string& leaf);

// The two names are equal when letters A to Z are taken without regard to case.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace quorvex::files
