#include "files/field_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "files/file_errors.h"
#include "text/typed_line.h"

namespace quorvex::files {
namespace {

constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsNumber(char c) { return isBlank(c) || c == ','; }

// From `at`, past the characters of 32 or more eight at a time: to the first character
// below 32 in the word that holds one, or to the end of the last whole word. In a word
// with no byte below 32 no byte less 32 borrows, and a byte's top bit survives the
// subtraction only where its own is clear; so the lowest byte marked is the first below
// 32 (a borrow marks only bytes after it).
std::size_t skipPrintableWords(const char* chars, std::size_t at, std::size_t end)
{
    constexpr std::uint64_t eachByte = 0x0101010101010101;
    for (; at + 8 <= end; at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, chars + at, 8);
        const std::uint64_t below = (eight - 32 * eachByte) & ~eight & 0x80 * eachByte;
        if (below != 0) {
            if constexpr (std::endian::native == std::endian::little)
                at += static_cast<std::size_t>(std::countr_zero(below) / 8);
            break;
        }
    }
    return at;
}

}  // namespace

void FieldReader::refuse(int number, const std::string& what) const
{
    raise(number, "line " + std::to_string(lineNumber_) + " of the file " + what);
}

bool FieldReader::readMore(std::size_t keptFrom)
{
    const std::size_t kept = chunkSize_ - keptFrom;
    std::copy(chunk_.begin() + static_cast<std::ptrdiff_t>(keptFrom),
              chunk_.begin() + static_cast<std::ptrdiff_t>(chunkSize_), chunk_.begin());
    chunkSize_ = kept;
    std::streambuf* buffer = input_.rdbuf();
    const std::streamsize read =
        buffer ? buffer->sgetn(chunk_.data() + kept, static_cast<std::streamsize>(chunk_.size() - kept)) : 0;
    if (read <= 0) return false;
    chunkSize_ += static_cast<std::size_t>(read);
    return true;
}

// The file is read from the stream's buffer a chunk at a time, without a stream
// operation (and its sentry) for each character, and a line is read where it lies in
// the chunk: a project file is read a thousand lines at a time by the headless tools.
// Only a line that runs past the end of the chunk moves, to the front, before the next
// chunk is read behind it. Every control character but the tab is below 32.
void FieldReader::readLine()
{
    ++lineNumber_;
    at_ = 0;
    const auto ordinary = [](char c) { return static_cast<unsigned char>(c) >= 32 || c == '\t'; };
    try {
        if (chunkAt_ == chunkSize_) {
            if (!readMore(chunkAt_))
                raise(model::errorNumber::inputPastEnd, "the file ends before all of the project is read");
            chunkAt_ = 0;
        }
        std::size_t start = chunkAt_;
        std::size_t end = start;
        // A line ends at carriage return and line feed, or at either of them alone, or
        // at the end of the file.
        for (;;) {
            end = skipPrintableWords(chunk_.data(), end, chunkSize_);
            while (end < chunkSize_ && ordinary(chunk_[end])) ++end;
            if (end - start > maxLineLength) refuse(fileError::lineBufferOverflow, "is too long for a project file");
            if (end == chunkSize_) {
                const bool more = readMore(start);
                end -= start;
                start = 0;
                if (more) continue;
                chunkAt_ = end;
                break;
            }
            const char character = chunk_[end];
            if (character == lineFeed) {
                chunkAt_ = end + 1;
                break;
            }
            if (character == carriageReturn) {
                if (end + 1 == chunkSize_) {
                    readMore(start);
                    end -= start;
                    start = 0;
                }
                chunkAt_ = end + 1 < chunkSize_ && chunk_[end + 1] == lineFeed ? end + 2 : end + 1;
                break;
            }
            refuse(fileError::typeMismatch, "holds a control character: not a project file");
        }
        line_ = std::string_view(chunk_.data() + start, end - start);
    } catch (const model::RunTimeError&) {
        throw;
    } catch (...) {
        // The buffer failed to read (a stream would have set its bad bit).
        refuse(fileError::deviceIoError, "could not be read");
    }
    lineOpen_ = true;
}

void FieldReader::skipBlanks()
{
    while (at_ < line_.size() && isBlank(line_[at_])) ++at_;
}

void FieldReader::endField(const char* at)
{
    const char* const end = line_.data() + line_.size();
    while (at < end && isBlank(*at)) ++at;
    if (at == end) {
        lineOpen_ = false;
    } else if (*at == ',') {
        ++at;
    } else {
        refuseMoreFields();
    }
    at_ = static_cast<std::size_t>(at - line_.data());
}

void FieldReader::refuseMoreFields() const { refuse(fileError::typeMismatch, "holds more than its fields"); }

std::string FieldReader::readText()
{
    openLine();
    skipBlanks();
    std::string_view text;
    if (at_ < line_.size() && line_[at_] == '"') {
        // A quoted text may hold commas; without its closing quote it runs to the line end.
        const std::size_t close = line_.find('"', at_ + 1);
        const std::size_t end = close == std::string_view::npos ? line_.size() : close;
        text = line_.substr(at_ + 1, end - at_ - 1);
        at_ = close == std::string_view::npos ? line_.size() : close + 1;
    } else {
        const std::size_t comma = line_.find(',', at_);
        const std::size_t end = comma == std::string_view::npos ? line_.size() : comma;
        text = line_.substr(at_, end - at_);
        while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
        at_ = end;
    }
    endField(line_.data() + at_);
    return std::string(text);
}

// The number is read where it stands in the line, and where it ends is found as it is
// read: the field must end there, at a blank, a comma or the line end.
float FieldReader::readNumber()
{
    openLine();
    // The field is read through local positions, which stay in registers.
    const char* const end = line_.data() + line_.size();
    const char* at = line_.data() + at_;
    while (at < end && isBlank(*at)) ++at;
    float value = 0;
    if (at < end && !endsNumber(*at)) {
        const std::string_view rest(at, static_cast<std::size_t>(end - at));
        const auto number = text::parseNumberPrefix(rest);
        if (!number || (number->length < rest.size() && !endsNumber(rest[number->length])))
            refuseNumber(rest.substr(0, rest.find_first_of(" \t,")));
        value = static_cast<float>(number->value);
        if (!std::isfinite(value)) refuseTooLarge(rest.substr(0, number->length));
        at += number->length;
    }
    endField(at);
    return value;
}

// The messages quote the start of the field only: it may be a line of garbage.
void FieldReader::refuseNumber(std::string_view field) const
{
    refuse(fileError::typeMismatch, "holds \"" + std::string(field.substr(0, 20)) + "\" where a number belongs");
}

void FieldReader::refuseTooLarge(std::string_view field) const
{
    refuse(model::errorNumber::overflow,
           "holds a number too large for the program: " + std::string(field.substr(0, 20)));
}

}  // namespace quorvex::files
