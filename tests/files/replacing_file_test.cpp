#include "files/replacing_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "files/directory_listing.h"
#include "files/project_store.h"
#include "support/sample_project.h"
#include "support/test_file_system.h"

namespace quorvex::files {
namespace {

// The number of a process that has ended.
pid_t goneProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string temporary(const std::string& leaf, pid_t process, int attempt)
{
    return "." + leaf + "." + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}

TEST(ReplacingFile, TheNextReplacementRemovesTheTemporariesThatKilledSavesLeft)
{
    testing::TestFileSystem files;
    const pid_t gone = goneProcess();
    const std::string running = temporary("MILL.DTA", ::getppid(), 0);
    for (const std::string& name : {temporary("MILL.DTA", gone, 0), temporary("SHOP.DTA", gone, 7), running,
                                    std::string(".MILL.DTA.x-0.tmp"), std::string(".notes.tmp")})
        files.put(name, "half a file");
    files.put("SHOP.DTA", "x");

    saveProjectFile("MILL.DTA", files, testing::sampleProject());
    EXPECT_EQ(files.names(), running + " .MILL.DTA.x-0.tmp .notes.tmp MILL.DTA SHOP.DTA")
        << "those of processes that are gone, whatever their file, and only those";
    EXPECT_EQ(files.contents("MILL.DTA"), testing::written(testing::sampleProject()));

    // A temporary file is never listed, not even by a pattern for every name.
    const Listing listing = listFiles("*.*", files);
    ASSERT_EQ(listing.entries.size(), 2u);
    EXPECT_EQ(listing.entries[0], listingEntry("MILL.DTA", false));
}

}  // namespace
}  // namespace quorvex::files
