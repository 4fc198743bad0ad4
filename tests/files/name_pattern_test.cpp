/*
 * Checks wildcard matching of file names from one table, in which each row gives a name, a pattern
 * and whether they match.
 */
#include "files/name_pattern.h"

#include <gtest/gtest.h>

namespace quorvex::files {
namespace {

TEST(NamePattern, MatchesNamePartAndExtensionSeparatelyWithoutRegardToCase)
{
    // The extension starts at the last dot, so A.B.DTA matches A.B.* but not A.*. A pattern
    // without a dot asks for a name without extension, while *.* also takes MILL. The long row of
    // a's would keep a matcher that tries every split of the stars busy for a very long time.
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"MILL.DTA", "*.dta", true},
        {"mill.dta", "*.DTA", true},
        {"Mill.Dta", "*.dta", true},
        {"MILL.DTAX", "*.dta", false},
        {"MILL.PRN", "*.dta", false},
        {"MILL", "*.dta", false},
        {"MILL", "*.*", true},
        {"MILL.DTA", "*.*", true},
        {"MILL", "*", true},
        {"MILL.DTA", "*", false},
        {"MILL.DTA", "M?LL.DTA", true},
        {"MIL.DTA", "M?LL.DTA", false},
        {"MILL.DTA", "M*.D?A", true},
        {"PLANT.DTA", "M*.DTA", false},
        {"A.B.DTA", "*.DTA", true},
        {"A.B.DTA", "A.*", false},
        {"A.B.DTA", "A.B.*", true},
        {"SHOP", "S*P", true},
        {"SHOP", "S*Q", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
        {"MILL.DTA", "MILL.DTA", true},
        {"", "*.*", true},
    };
    for (const auto& c : cases) EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " / " << c.pattern;
}

}  // namespace
}  // namespace quorvex::files
