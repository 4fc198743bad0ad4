// The reader takes a line where it lies in its chunk and moves only a line that runs
// past the chunk's end. Whatever the split between two reads of the file (a number, a
// quoted text or a line end cut in two, a line of the longest length across it), the
// project read and every refusal must be the same as for the file read in one piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "files/field_reader.h"
#include "files/file_errors.h"
#include "files/project_file.h"
#include "model/run_time_error.h"
#include "support/sample_project.h"

namespace quorvex::files {
namespace {

using testing::sampleProject;
using testing::written;

// Hands out at most `piece` characters a read.
class TricklingBuffer : public std::streambuf {
public:
    TricklingBuffer(std::string bytes, std::size_t piece) : bytes_(std::move(bytes)), piece_(piece) {}

protected:
    std::streamsize xsgetn(char* to, std::streamsize count) override
    {
        const std::size_t taken = std::min({static_cast<std::size_t>(count), piece_, bytes_.size() - at_});
        std::memcpy(to, bytes_.data() + at_, taken);
        at_ += taken;
        return static_cast<std::streamsize>(taken);
    }

private:
    std::string bytes_;
    std::size_t piece_;
    std::size_t at_ = 0;
};

// The project written back, or the refusal's number and message.
std::string outcomeOf(std::streambuf& buffer)
{
    std::istream input(&buffer);
    model::Project project;
    try {
        readProjectFile(input, project);
    } catch (const model::RunTimeError& error) {
        return "error " + std::to_string(error.number()) + ": " + error.what();
    }
    return written(project);
}

std::string replaced(std::string file, const std::string& from, const std::string& to)
{
    file.replace(file.find(from), from.size(), to);
    return file;
}

// Every line end of the file as LF, CR or CR LF in turn.
std::string mixedLineEnds(const std::string& file)
{
    const char* ends[] = {"\n", "\r", "\r\n"};
    std::string mixed;
    std::size_t line = 0;
    for (std::size_t start = 0, end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
        mixed += file.substr(start, end - start) + ends[line++ % 3];
    return mixed;
}

TEST(FieldReader, ASplitBetweenTwoReadsChangesNothing)
{
    const std::string sample = written(sampleProject());
    const std::string longest(FieldReader::maxLineLength - 1, 'L');
    const struct {
        const char* what;
        std::string file;
        const char* expected;  // the start of the outcome read in one piece
    } files[] = {
        {"the sample", sample, "Version 3.0\r\n\"MILL, NORTH SITE\", 12, 12\r\n"},
        {"LF, CR and CR LF", mixedLineEnds(sample), "Version 3.0\r\n\"MILL, NORTH SITE\", 12, 12\r\n"},
        {"numbers with exponents, blanks and tabs", replaced(sample, "42.5", "\t4.25E+01 \t"), "Version 3.0"},
        {"a label line of the longest length", replaced(sample, "RENTS,\r\n", longest + ",\r"), "Version 3.0"},
        {"a label line one longer", replaced(sample, "RENTS,", longest + "L,"),
         "error 23: line 9 of the file is too long"},
        {"a control character", replaced(sample, "RENTS", "RE\x01NTS"),
         "error 13: line 9 of the file holds a control character"},
        {"letters in a number", replaced(sample, "42.5", "42.5x"), "error 13: line 4 of the file holds \"42.5x\""},
        {"an exponent mark without digits", replaced(sample, "42.5", "42.5E"),
         "error 13: line 4 of the file holds \"42.5E\" where a number belongs"},
        {"a number past single precision", replaced(sample, "42.5", "4E+39"),
         "error 6: line 4 of the file holds a number too large for the program: 4E+39"},
        {"text after a quoted title", replaced(sample, "\"MILL, NORTH SITE\"", "\"MILL\" X"),
         "error 13: line 2 of the file holds more than its fields"},
        {"the end of the file early", sample.substr(0, sample.size() - 9),
         "error 62: the file ends before all of the project is read"},
    };
    const std::size_t pieces[] = {1, 2, 3, 5, 7, 11, 13, 509, 1023, 1024, 1025, 1026, 2047, 4095};
    for (const auto& file : files) {
        ASSERT_LT(file.file.size(), 4096u) << "read in one piece: " << file.what;
        std::stringbuf whole(file.file);
        const std::string expected = outcomeOf(whole);
        EXPECT_TRUE(expected.starts_with(file.expected)) << file.what << ": " << expected;
        for (const std::size_t piece : pieces) {
            TricklingBuffer split(file.file, piece);
            EXPECT_EQ(outcomeOf(split), expected) << file.what << ", read " << piece << " at a time";
        }
    }
}

// Lines are checked several characters at a time: every control character is refused at
// every place in a line, and every other byte (the tab among them) is read.
TEST(FieldReader, EveryControlCharacterIsRefusedWhereverItStands)
{
    const std::string sample = written(sampleProject());
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == '\r' || byte == '\n' || byte == ',' || byte == '"') continue;
        const bool control = byte < 32 && byte != '\t';
        for (std::size_t place = 0; place < 16; ++place) {
            std::string label(16, 'R');
            label[place] = static_cast<char>(byte);
            std::stringbuf file(replaced(sample, "RENTS,", label + ","));
            const std::string outcome = outcomeOf(file);
            EXPECT_EQ(outcome.starts_with("error 13: line 9 of the file holds a control character"), control)
                << "byte " << byte << " at " << place << ": " << outcome.substr(0, 80);
        }
    }
}

}  // namespace
}  // namespace quorvex::files
