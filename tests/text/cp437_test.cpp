/*
 * Checks that typedKey turns a typed character into the key string the program reads, and that
 * toUtf8 and toCp437 undo each other on frame and shade bytes.
 */
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvex::text {
namespace {

TEST(TypedKey, GivesTheKeyOfEachTypedCharacter)
{
    struct Case {
        char32_t typed;
        std::string key;
    };
    // Different characters may share a key: line feed gives carriage return, and 0x7F gives
    // backspace.
    const Case cases[] = {
        {U'a', "a"},    {U'/', "/"},       {U'\r', "\r"},  // Enter
        {U'\n', "\r"},  {U'\x1B', "\x1B"},                 // Esc
        {U'\b', "\b"},  {U'\x7F', "\b"},                   // Backspace, Delete
        {U'é', "\x82"}, {U'½', "\xAB"},    {U'€', ""},     // not in the code page
    };
    for (const Case& c : cases) EXPECT_EQ(typedKey(c.typed), c.key) << "typed U+" << std::hex << unsigned(c.typed);
}

TEST(Cp437, TextRoundTripsThroughUtf8)
{
    const std::string bytes = "\xC9\xCD\xBB $=$ \xB0\xB1\xB2";
    EXPECT_EQ(toUtf8(bytes), "╔═╗ $=$ ░▒▓");
    EXPECT_EQ(toCp437(toUtf8(bytes)), bytes);
}

}  // namespace
}  // namespace quorvex::text
