// A failing operation abandons what it was doing by throwing this error with its
// run-time error number; the screen loop hands it to the error handler screen.
#pragma once

#include <stdexcept>
#include <string>

namespace quorvex::model {

namespace errorNumber {
inline constexpr int illegalFunctionCall = 5;
inline constexpr int overflow = 6;
inline constexpr int divisionByZero = 11;
inline constexpr int fileNotFound = 53;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int badFileName = 64;
inline constexpr int pathNotFound = 76;
}  // namespace errorNumber

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(int number, const std::string& detail) : std::runtime_error(detail), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace quorvex::model
