/*
 * Checks how a name typed in DOS style reaches the host file system. mapTypedName splits the text
 * into drive, folder and leaf, starting from a given current folder; findFile and resolveFolder
 * then match names against what a real folder holds.
 */
#include "files/host_names.h"

#include <gtest/gtest.h>

#include "model/run_time_error.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

TEST(HostNames, TypedNamesMapOntoTheHostFileSystem)
{
    const std::filesystem::path current = "/home/ann/plans";
    // The drive letter comes back in upper case, or as 0 if none was typed, and does not choose a
    // folder: c:MILL.DTA lands in the current folder, as MILL.DTA does. The literal with \x8E is
    // split because B and E would be read as more digits of the escape.
    const struct {
        const char* typed;
        char drive;
        const char* folder;
        const char* leaf;
    } cases[] = {
        {"MILL.DTA", 0, "/home/ann/plans", "MILL.DTA"},
        {"c:MILL.DTA", 'C', "/home/ann/plans", "MILL.DTA"},
        {"B:*.DTA", 'B', "/home/ann/plans", "*.DTA"},
        {"C:\\DATA\\MILL.DTA", 'C', "/DATA", "MILL.DTA"},
        {"\\DATA\\MILL.DTA", 0, "/DATA", "MILL.DTA"},
        {"OLD\\X.DTA", 0, "/home/ann/plans/OLD", "X.DTA"},
        {"..\\X.DTA", 0, "/home/ann/plans/..", "X.DTA"},
        {"OLD/X.DTA", 0, "/home/ann/plans/OLD", "X.DTA"},
        {"OLD\\\\X.DTA", 0, "/home/ann/plans/OLD", "X.DTA"},
        {"A:", 'A', "/home/ann/plans", ""},
        {"OLD\\", 0, "/home/ann/plans/OLD", ""},
        {"\x8E"
         "BER.DTA",
         0, "/home/ann/plans", "ÄBER.DTA"},
    };
    for (const auto& c : cases) {
        const HostName name = mapTypedName(c.typed, current);
        EXPECT_EQ(name.drive, c.drive) << c.typed;
        EXPECT_EQ(name.folder, std::filesystem::path(c.folder)) << c.typed;
        EXPECT_EQ(name.leaf, c.leaf) << c.typed;
    }
}

TEST(HostNames, AColonAnywhereButAfterTheDriveLetterIsABadName)
{
    // A second colon, a digit as drive and a colon after a folder each break the rule in their own
    // way.
    for (const char* typed : {"C:D:X.DTA", "1:X.DTA", "DATA\\C:X"}) {
        try {
            mapTypedName(typed, "/tmp");
            ADD_FAILURE() << typed << " was taken";
        } catch (const model::RunTimeError& error) {
            EXPECT_EQ(error.number(), model::errorNumber::badFileName) << typed;
        }
    }
}

TEST(HostNames, NamesAreFoundWithoutRegardToCaseWhenTheExactNameIsMissing)
{
    testing::TestFileSystem files;
    std::filesystem::create_directory(files.folder() / "Plans");
    files.put("Plans/Mill.dta", "x");
    files.put("Plans/mill.DTA.bak", "x");
    const auto plans = files.folder() / "Plans";
    // findFile returns the spelling on disk. The .bak file shows that a longer name with the same
    // beginning is no match.
    EXPECT_EQ(findFile(plans, "MILL.DTA"), "Mill.dta");
    EXPECT_EQ(findFile(plans, "Mill.dta"), "Mill.dta");
    EXPECT_EQ(findFile(plans, "NEW.DTA"), "NEW.DTA") << "a missing name stays as typed";
    EXPECT_EQ(resolveFolder(files.folder() / "PLANS"), plans);
    // Each part is resolved by itself: PLANS becomes Plans, and the missing NONE stays as typed.
    EXPECT_EQ(resolveFolder(files.folder() / "PLANS" / "NONE"), plans / "NONE");

    // Two names that differ only in case: the exact one, else the same one every time.
    files.put("Plans/MILL.DTA", "y");
    // This needs a host file system that tells case apart, since otherwise the second put would
    // overwrite the first file.
    EXPECT_EQ(findFile(plans, "Mill.dta"), "Mill.dta");
    EXPECT_EQ(findFile(plans, "mill.dta"), "MILL.DTA");
}

}  // namespace
}  // namespace quorvex::files
