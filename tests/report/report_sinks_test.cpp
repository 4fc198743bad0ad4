/*
 * Exercises the two places a finished report can go, a file on disk and the input of a spooler
 * command, and the check for a usable printer. The file tests follow one contract: text goes to a
 * temporary file beside the target, and the target changes at commit alone, so a failure or an
 * abandoned report leaves the old one whole. The spool tests run ordinary commands in place of the
 * spooler and look at what reached them or which error number came back. The printer check runs
 * against a small lpstat script with the environment set for each case. All of them work in a
 * directory of their own, made by the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "files/file_errors.h"
#include "model/run_time_error.h"
#include "report/printer_destination.h"
#include "report/printer_spool.h"
#include "report/report_file.h"
#include "support/file_contents.h"
#include "support/run_time_errors.h"
#include "support/scoped_environment.h"

namespace quorvex::report {
namespace {

namespace fs = std::filesystem;

// A fresh directory per test, removed afterwards.
class ReportSinks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together make the path unique, so tests may run in
        // parallel processes.
        directory_ = fs::temp_directory_path() / ("quorvex-sinks-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    std::string path(const std::string& name) const { return (directory_ / name).string(); }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_)) names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no fixed order; sorting lets the tests compare
        // whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    static void write(const std::string& file, const std::string& text)
    {
        // The unnamed stream is destroyed at the end of the statement, so the text is in the file
        // when the function returns.
        std::ofstream(file, std::ios::binary) << text;
    }

    fs::path directory_;
};

using testing::errorNumberOf;

TEST_F(ReportSinks, ReportFileReplacesTheTargetOnlyWhenCommitted)
{
    write(path("RESULTS.PRN"), "the old report\r\n");
    {
        // The block ends without a commit, so the destructor has to drop the temporary file and
        // leave the target alone.
        ReportFile file(path("RESULTS.PRN"));
        file.stream() << "half a report";
        EXPECT_EQ(entries().size(), 2u) << "the temporary file stands beside the target";
    }
    EXPECT_EQ(testing::fileContents(path("RESULTS.PRN")), "the old report\r\n")
        << "an abandoned report keeps the old file";
    EXPECT_EQ(entries(), std::vector<std::string>{"RESULTS.PRN"}) << "and leaves no temporary file";

    ReportFile file(path("RESULTS.PRN"));
    file.stream() << "TITLE\r\n\x0C";
    file.commit();
    EXPECT_EQ(testing::fileContents(path("RESULTS.PRN")), "TITLE\r\n\x0C");
    EXPECT_EQ(entries(), std::vector<std::string>{"RESULTS.PRN"});
}

// A disk that fills up after the given number of bytes.
class FillingDisk : public files::FileSystem {
public:
    explicit FillingDisk(std::size_t room) : room_(room) {}
    // Behaves like write on a disk that runs full: first a short count, then -1 with errno set.
    // With room for 10 bytes, a request for 5000 writes 10, and the next call fails. A caller has
    // to go on after a short count to meet the error at all.
    long writeSome(int descriptor, const char* bytes, std::size_t count) override
    {
        if (room_ == 0) {
            errno = ENOSPC;
            return -1;
        }
        // Cutting the count to the room left also keeps the unsigned room_ from wrapping below
        // zero.
        const std::size_t written = std::min(count, room_);
        room_ -= written;
        return files::FileSystem::writeSome(descriptor, bytes, written);
    }

private:
    std::size_t room_;
};

TEST_F(ReportSinks, AFullDiskKeepsTheOldReport)
{
    write(path("RESULTS.PRN"), "the old report\r\n");
    FillingDisk disk(10);
    // The error may come while the text is streamed or at the commit, so both stand inside the
    // lambda. The disk is declared outside it and so outlives the report file that uses it.
    EXPECT_EQ(errorNumberOf([&] {
                  ReportFile file(path("RESULTS.PRN"), disk);
                  file.stream() << std::string(5000, 'x');
                  file.commit();
              }),
              model::errorNumber::diskFull);
    EXPECT_EQ(testing::fileContents(path("RESULTS.PRN")), "the old report\r\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"RESULTS.PRN"});
}

TEST_F(ReportSinks, ReportFileRefusals)
{
    // The constructor alone must refuse a missing directory, before any text is written.
    EXPECT_EQ(errorNumberOf([&] { ReportFile file(path("NOWHERE/RESULTS.PRN")); }), model::errorNumber::pathNotFound);

    // A target the rename cannot replace: the directory stays and no temporary remains.
    fs::create_directory(path("TAKEN.PRN"));
    EXPECT_EQ(errorNumberOf([&] {
                  ReportFile file(path("TAKEN.PRN"));
                  file.stream() << "report";
                  file.commit();
              }),
              model::errorNumber::badFileName);
    EXPECT_TRUE(fs::is_directory(path("TAKEN.PRN")));
    EXPECT_EQ(entries(), std::vector<std::string>{"TAKEN.PRN"});
}

TEST_F(ReportSinks, PrinterSpoolHandsTheRawStreamToTheSpooler)
{
    const std::string printed = path("printed");
    {
        // tee stands in for lp: it takes the job on its input like the spooler.
        PrinterSpool spool({"tee", printed});
        // The zero byte is added as a string of length one, because a zero inside the literal
        // would end the text there.
        spool.stream() << "\r\n\x0F\x1B\x0ETITLE\r\n" << std::string(1, '\0') << "tm\x0C\r\n";
        spool.finish();
    }
    EXPECT_EQ(testing::fileContents(printed), std::string("\r\n\x0F\x1B\x0ETITLE\r\n") + '\0' + "tm\x0C\r\n");

    {
        PrinterSpool spool({"tee", printed});
        spool.stream() << "a report that fails half way";
    }
    // The first job left its text in this file, so finding it empty shows that tee was started
    // again and got no bytes.
    EXPECT_EQ(testing::fileContents(printed), "") << "an abandoned report prints nothing";
}

TEST_F(ReportSinks, PrinterSpoolFailures)
{
    // No text is sent and finish is not called: a command that cannot be started is reported by
    // the constructor.
    EXPECT_EQ(errorNumberOf([] { PrinterSpool spool({"quorvex-no-such-spooler"}); }), model::errorNumber::fileNotFound);
    EXPECT_EQ(errorNumberOf([] {
                  // The command exits without reading its input. Writing to a pipe with no reader
                  // raises SIGPIPE, which by default ends the process, so the test also requires
                  // that the failure arrive as an error instead.
                  PrinterSpool spool({"false"});
                  spool.stream() << std::string(1 << 20, 'x');  // more than a pipe holds
                  spool.finish();
              }),
              files::fileError::deviceIoError)
        << "a spooler that refuses the job, even one that stops reading";
}

TEST_F(ReportSinks, ARefusedJobIsReportedWithTheSpoolersOwnMessage)
{
    try {
        // The command reads the whole job before it refuses, so no write fails. The refusal shows
        // only in the exit status and the error output, which finish has to collect.
        PrinterSpool spool({"sh", "-c", "cat >/dev/null; echo 'lp: Error - No default destination.' >&2; exit 1"});
        spool.stream() << "a report";
        spool.finish();
        ADD_FAILURE() << "the refusal was not reported";
    } catch (const model::RunTimeError& error) {
        EXPECT_EQ(error.number(), files::fileError::deviceIoError);
        // The command's line follows the prefix without its line end.
        EXPECT_STREQ(error.what(), "printer: lp: Error - No default destination.");
    }
}

TEST_F(ReportSinks, APrinterIsSetUpByPrinterOrLpdestWhenTheSpoolerHasItOrByTheSpoolersDefault)
{
    // The spooler of the test has the printers "office" and "desk" and no other.
    const std::string lpstat =
        "#!/bin/sh\n"
        "case \"$1\" in\n"
        "-voffice|-vdesk) echo \"device for ${1#-v}: ipp://printer\" ;;\n"
        "-v*) echo \"lpstat: Invalid destination name in list \\\"${1#-v}\\\".\" >&2; exit 1 ;;\n"
        "-d) echo '%s' ;;\n"
        "esac\n";
    // LPDEST goes before PRINTER: "desk" is accepted although PRINTER names an unknown printer. A
    // name that is set but unknown is refused even when the spooler has a default, while an empty
    // PRINTER counts as none. Without lpstat nothing can be asked, so even an unknown name passes.
    const struct {
        std::optional<std::string> lpdest, printer;
        const char* lpstatDefault;  // what lpstat -d answers; nullptr: there is no lpstat
        const char* what;           // the refusal; nullptr: the printer is set up
    } cases[] = {
        {std::nullopt, "office", "no system default destination", nullptr},
        {"desk", "nosuchprinter", "no system default destination", nullptr},
        {std::nullopt, std::nullopt, "system default destination: office", nullptr},
        {std::nullopt, "nosuchprinter", "system default destination: office",
         "PRINTER names the printer \"nosuchprinter\", which the spooler lacks"},
        {"-x", "office", "no system default destination", "LPDEST names the printer \"-x\", which the spooler lacks"},
        {std::nullopt, "", "no system default destination", "no printer is set up"},
        {std::nullopt, std::nullopt, "no system default destination", "no printer is set up"},
        {std::nullopt, "nosuchprinter", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // The script of the case before must go, or the case without lpstat would still find one.
        fs::remove(path("lpstat"));
        if (c.lpstatDefault != nullptr) {
            std::string script = lpstat;
            script.replace(script.find("%s"), 2, c.lpstatDefault);
            write(path("lpstat"), script);
            fs::permissions(path("lpstat"), fs::perms::owner_all);
        }
        // PATH holds the test's directory alone, so an lpstat installed on the host is not found.
        // The script still runs, since it names its shell by full path and uses only commands
        // built into it.
        testing::ScopedEnvironment searched("PATH", directory_.string()), lpdest("LPDEST", c.lpdest),
            printer("PRINTER", c.printer);
        const auto refusal = whyNoPrinter();
        const std::string named = c.printer.value_or("none") + " " + (c.lpstatDefault ? c.lpstatDefault : "no lpstat");
        // The test stops here on a mismatch, so the comparison below is not reached with a null
        // text.
        ASSERT_EQ(refusal.has_value(), c.what != nullptr) << named;
        if (refusal) {
            EXPECT_EQ(refusal->what, c.what) << named;
        }
    }
}

}  // namespace
}  // namespace quorvex::report
