/*
 * Checks which files a pattern lists, which error number a bad pattern raises, and how one entry
 * is laid out. The listings run on a test folder, the layout on plain names.
 */
#include "files/directory_listing.h"

#include <gtest/gtest.h>

#include "model/run_time_error.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

TEST(DirectoryListing, PatternsOfOtherFoldersAndTheirFailures)
{
    testing::TestFileSystem files;
    std::filesystem::create_directory(files.folder() / "Plans");
    files.put("Plans/Mill.dta", "x");
    files.put("Plans/README", "x");
    // Folder names match in either case. A lone * leaves out names with an extension, so README
    // comes first there.
    const struct {
        const char* pattern;
        int error;
        const char* firstEntry;
    } cases[] = {
        {"PLANS\\*.DTA", 0, "Mill    .dta      "},
        {"c:plans\\", 0, "Mill    .dta      "},
        {"plans\\*", 0, "README            "},
        {"\\", 0, nullptr},
        {"plans\\*.PRN", model::errorNumber::fileNotFound, nullptr},
        {"nowhere\\*.DTA", model::errorNumber::pathNotFound, nullptr},
        {"plans\\Mill.dta\\*.*", model::errorNumber::pathNotFound, nullptr},
        {"A:B:*.DTA", model::errorNumber::badFileName, nullptr},
    };
    for (const auto& c : cases) {
        try {
            const Listing listing = listFiles(c.pattern, files);
            // Reached only without an exception, so a pattern that should have failed is caught
            // here.
            EXPECT_EQ(c.error, 0) << c.pattern;
            if (c.firstEntry) {
                EXPECT_EQ(listing.entries.front(), c.firstEntry) << c.pattern;
            }
            EXPECT_EQ(listing.bytesFree, 1234567u);
        } catch (const model::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.error) << c.pattern;
        }
    }
}

TEST(DirectoryListing, EntriesKeepTheirColumnsAndLongNamesWhole)
{
    // Short names fill 18 columns, directories included; a longer name is kept whole and followed
    // by six spaces.
    EXPECT_EQ(listingEntry("SHOP01.DTA", false), "SHOP01  .DTA      ");
    EXPECT_EQ(listingEntry("OLD", true), "OLD         <DIR> ");
    EXPECT_EQ(listingEntry("A.", false), "A       .         ");
    EXPECT_EQ(listingEntry("quarterly-plan.dta", false), "quarterly-plan.dta      ");
}

}  // namespace
}  // namespace quorvex::files
