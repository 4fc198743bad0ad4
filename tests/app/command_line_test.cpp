/*
 * Runs the command line's answer in process and checks the exit status and the text sent to each
 * stream. The answer helper turns a list of words into argument pointers, passes two temporary
 * files in place of the output and error streams, and reads both back once the call returns. The
 * first word stands for the program's name, so a list of one word means no arguments.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace quorvex::app {
namespace {

// What the command line answers: the exit status (or -1 to start the program), then
// what went to the output and to the error stream.
struct Answer {
    int status;
    std::string output;
    std::string errors;
};

// Rewinds first, because the file position stands at the end of what was written, and closes the
// file, which also deletes a tmpfile. The file cannot be used afterwards.
std::string readBack(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// Takes the words by value because the arguments are pointers to writable characters; they point
// into these strings, which must outlive the call.
Answer answer(std::vector<std::string> words)
{
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    std::FILE* output = std::tmpfile();
    std::FILE* errors = std::tmpfile();
    const auto status = answerCommandLine(arguments, output, errors);
    return {status.value_or(-1), readBack(output), readBack(errors)};
}

TEST(CommandLine, HelpAndVersionAnswerAndOtherArgumentsGetTheUsageLine)
{
    const Answer none = answer({"quorvex"});
    EXPECT_EQ(none.status, -1) << "no argument starts the program";
    EXPECT_EQ(none.output + none.errors, "");

    const Answer version = answer({"quorvex", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "quorvex 3.21\n");

    for (const char* help : {"--help", "-h"}) {
        const Answer shown = answer({"quorvex", help});
        EXPECT_EQ(shown.status, 0) << help;
        EXPECT_TRUE(shown.output.starts_with("usage: quorvex [--help | --version]\n")) << shown.output;
        EXPECT_NE(shown.output.find("~/.local/state/quorvex/recovered"), std::string::npos);
        EXPECT_NE(shown.output.find("PRINTER"), std::string::npos);
        EXPECT_EQ(shown.errors, "");
        std::istringstream lines(shown.output);
        // Keeps the help readable on a terminal 80 columns wide.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
    }

    // A file name, two options at once and an unknown option are all refused alike, with nothing
    // on the output stream.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"quorvex", "FLEET.DTA"}, {"quorvex", "--help", "--version"}, {"quorvex", "-x"}}) {
        const Answer refused = answer(wrong);
        EXPECT_EQ(refused.status, 2) << wrong[1];
        EXPECT_EQ(refused.errors, "usage: quorvex [--help | --version]\n");
        EXPECT_EQ(refused.output, "");
    }
}

}  // namespace
}  // namespace quorvex::app
