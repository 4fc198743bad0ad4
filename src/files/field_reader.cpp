#include "files/field_reader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "files/file_errors.h"
#include "text/typed_line.h"

namespace quorvex::files {
namespace {

constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void FieldReader::refuse(int number, const std::string& what) const
{
    raise(number, "line " + std::to_string(lineNumber_) + " of the file " + what);
}

bool FieldReader::fillChunk()
{
    if (chunkAt_ < chunkSize_) return true;
    std::streambuf* buffer = input_.rdbuf();
    chunkSize_ = buffer ? static_cast<std::size_t>(std::max<std::streamsize>(
                              buffer->sgetn(chunk_.data(), static_cast<std::streamsize>(chunk_.size())), 0))
                        : 0;
    chunkAt_ = 0;
    return chunkSize_ > 0;
}

// The file is read from the stream's buffer a chunk at a time, without a stream
// operation (and its sentry) for each character, and a line is taken in runs of the
// characters that need no check: a project file is read a thousand lines at a time by
// the headless tools. Every control character but the tab is below 32.
void FieldReader::openLine()
{
    if (lineOpen_) return;
    line_.clear();
    at_ = 0;
    ++lineNumber_;
    const auto ordinary = [](char c) { return static_cast<unsigned char>(c) >= 32 || c == '\t'; };
    try {
        if (!fillChunk()) raise(model::errorNumber::inputPastEnd, "the file ends before all of the project is read");
        // A line ends at carriage return and line feed, or at either of them alone, or
        // at the end of the file.
        for (;;) {
            std::size_t end = chunkAt_;
            while (end < chunkSize_ && ordinary(chunk_[end])) ++end;
            if (line_.size() + (end - chunkAt_) > maxLineLength)
                refuse(fileError::lineBufferOverflow, "is too long for a project file");
            line_.append(chunk_.data() + chunkAt_, end - chunkAt_);
            chunkAt_ = end;
            if (chunkAt_ == chunkSize_) {
                if (!fillChunk()) break;
                continue;
            }
            const char character = chunk_[chunkAt_++];
            if (character == lineFeed) break;
            if (character == carriageReturn) {
                if (fillChunk() && chunk_[chunkAt_] == lineFeed) ++chunkAt_;
                break;
            }
            refuse(fileError::typeMismatch, "holds a control character: not a project file");
        }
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

void FieldReader::endField()
{
    skipBlanks();
    if (at_ == line_.size()) {
        lineOpen_ = false;
    } else if (line_[at_] == ',') {
        ++at_;
    } else {
        refuse(fileError::typeMismatch, "holds more than its fields");
    }
}

std::string FieldReader::readText()
{
    openLine();
    skipBlanks();
    std::string text;
    if (at_ < line_.size() && line_[at_] == '"') {
        // A quoted text may hold commas; without its closing quote it runs to the line end.
        const std::size_t close = line_.find('"', at_ + 1);
        const std::size_t end = close == std::string::npos ? line_.size() : close;
        text = line_.substr(at_ + 1, end - at_ - 1);
        at_ = close == std::string::npos ? line_.size() : close + 1;
    } else {
        const std::size_t comma = line_.find(',', at_);
        const std::size_t end = comma == std::string::npos ? line_.size() : comma;
        text = line_.substr(at_, end - at_);
        while (!text.empty() && isBlank(text.back())) text.pop_back();
        at_ = end;
    }
    endField();
    return text;
}

float FieldReader::readNumber()
{
    openLine();
    skipBlanks();
    const std::size_t start = at_;
    while (at_ < line_.size() && !isBlank(line_[at_]) && line_[at_] != ',') ++at_;
    const std::string_view field = std::string_view(line_).substr(start, at_ - start);
    float value = 0;
    if (!field.empty()) {
        const auto number = text::parseNumber(field);
        // The message quotes the start of the field only: it may be a line of garbage.
        const auto shown = [&] { return std::string(field.substr(0, 20)); };
        if (!number) refuse(fileError::typeMismatch, "holds \"" + shown() + "\" where a number belongs");
        value = static_cast<float>(*number);
        if (!std::isfinite(value))
            refuse(model::errorNumber::overflow, "holds a number too large for the program: " + shown());
    }
    endField();
    return value;
}

}  // namespace quorvex::files
