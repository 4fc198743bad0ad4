// Reads the fields of a project file one after another, by the format's rules: fields
// are separated by a comma or a line end, blanks before a field are skipped, a text
// runs to the next comma or line end (or between double quotes), a number runs to the
// next blank, comma or line end and is 0 when empty.
//
// Anything a project file cannot hold is refused with a run-time error that names the
// line: a line longer than maxLineLength, a control character, an unreadable number,
// text after a field, and the end of the file before the last field.
#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

namespace quorvex::files {

class FieldReader {
public:
    // Longer than any line the program writes (a title of 255 characters and two numbers).
    static constexpr std::size_t maxLineLength = 1024;

    explicit FieldReader(std::istream& input) : input_(input) {}

    std::string readText();
    float readNumber();

private:
    // Opens the next line for reading its fields once the last is read to its end.
    void openLine()
    {
        if (!lineOpen_) readLine();
    }
    // Reads the next line; raises "Input past end of file" when there is none.
    void readLine();
    // Moves the characters from keptFrom on to the front of the chunk and reads more of
    // the file behind them; whether anything was read.
    bool readMore(std::size_t keptFrom);
    void skipBlanks();
    // After a field that ends at `at`: blanks, then a comma (the next field follows on
    // this line) or the line end (the next field is taken from the next line).
    void endField(const char* at);
    [[noreturn]] void refuse(int number, const std::string& what) const;
    [[noreturn]] void refuseMoreFields() const;
    [[noreturn]] void refuseNumber(std::string_view field) const;
    [[noreturn]] void refuseTooLarge(std::string_view field) const;

    std::istream& input_;
    // Holds a line whole (at most maxLineLength characters and its line end) with room
    // to read more behind it.
    std::array<char, 4096> chunk_;
    static_assert(sizeof(chunk_) > 2 * maxLineLength);
    std::size_t chunkAt_ = 0;  // where the next line starts
    std::size_t chunkSize_ = 0;
    std::string_view line_;  // the open line, in the chunk
    std::size_t at_ = 0;
    bool lineOpen_ = false;
    int lineNumber_ = 0;
};

}  // namespace quorvex::files
