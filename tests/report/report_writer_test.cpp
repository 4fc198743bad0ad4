/*
 * Compares the written report line by line with the expected text, in its pagewise, sideways,
 * comma-delimited and printer forms. Most tests change a few fields of the fixture's finished
 * project, get the lines through reportLines and pick rows out by how they start. The printer test
 * calls writeReport itself, since it needs the raw bytes and the callback between pages. Many
 * numbers come from the fixture's simple pattern, such as 5000 plus the period for the net cash
 * flow, so a wrong column or period shows in the figure. Two lengths matter throughout: the
 * periods of the analysis and the shorter or equal life, where the operating rows end.
 */
#include "report/report_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report/report_lines.h"
#include "support/report_fixture.h"
#include "text/picture_format.h"

namespace quorvex::report {
namespace {

using testing::finishedProject;
using testing::reportLines;
using Lines = std::vector<std::string>;

// Looking backward from position 0 compares the start alone and does not search the rest of a long
// row.
bool startsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

// The lines that start with the text.
Lines linesStartingWith(const Lines& lines, std::string_view start)
{
    Lines found;
    for (const std::string& line : lines)
        if (startsWith(line, start)) found.push_back(line);
    return found;
}

std::size_t indexOf(const Lines& lines, std::string_view start)
{
    const auto found =
        std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return startsWith(l, start); });
    // When no line matches, the result is lines.size(), which is no valid index. Callers compare
    // it with the size before they use it.
    return static_cast<std::size_t>(found - lines.begin());
}

bool hasLineStartingWith(const Lines& lines, std::string_view start) { return indexOf(lines, start) < lines.size(); }

TEST(ReportWriter, TitleHeadingAndEndingValues)
{
    model::Project project = finishedProject(12, 6);
    const Lines lines = reportLines(project, ReportForm::pagewise);
    const Lines expected = {
        "SAMPLE VENTURE",
        std::string(55, ' ') + "(RATE-OF-RETURN ANALYSIS)",
        "",
        " YEAR-0 ENDING VALUES:                INITIAL CASH EQUITY      $     50,000.  EFFECTIVE TAX RATE= 0.4000     "
        "VAR. COSTS  = 0.3500",
        "FIXED ASSETS      $    120,000.       ENDING VALUE OF EQUITY   $     76,543.  BORROWING RATE    = 0.1000     "
        "FIXED COSTS = 0.2000",
        "WORKING CAPITAL   $      8,000.       TOTAL DEPRECIATION       $    108,000.  REINVESTMENT RATE = 0.0800     "
        "CAPITAL REC = 0.1500",
        // The future value taken in run 1, not the cleared futureValueInvest.
        "TOTAL INVEST      $    128,000.       F.V. INVEST. (I= 0.1200) $  2,345,678.  INFLATION RATE    = 0.0500     "
        "TAX COSTS   = 0.1000",
        "                                      P.V. INVEST. (I= 0.1500) $     45,679.  EQUITY ROR        = 0.1100     "
        "A.T. PROFIT = 0.2000",
        "",
    };
    // The slice below would run past the end of a shorter report, so the length has to stop the
    // test first.
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expected.size())), expected);
    EXPECT_EQ(project.futureValueInvest, 0) << "the fixture leaves it cleared, as the calculation does";
}

TEST(ReportWriter, ColumnThirtyNineStartsANewLineWhenAlreadyPassed)
{
    model::Project project = finishedProject(3, 3);
    // The label has 26 characters and the text after it 17, which makes 43. The second group of
    // the heading starts in column 39, already passed, so it moves to a new line behind 38 blanks.
    project.lineLabels[8] = "FISCAL YEAR OF THE VENTURE";
    // An equity of 5 is below the limit of 10, which also turns the heading EQUITY ROR into
    // INTERNAL ROR, checked at the end.
    project.initialEquity = 5;
    const Lines lines = reportLines(project, ReportForm::pagewise);
    const std::size_t first = indexOf(lines, "FISCAL YEAR OF THE VENTURE-0 ENDING VALUES:");
    ASSERT_LT(first + 1, lines.size());
    EXPECT_EQ(lines[first], "FISCAL YEAR OF THE VENTURE-0 ENDING VALUES:");
    EXPECT_EQ(lines[first + 1],
              std::string(38, ' ') +
                  "INITIAL CASH EQUITY      $          5.  EFFECTIVE TAX RATE= 0.4000     VAR. COSTS  = 0.3500");
    EXPECT_TRUE(hasLineStartingWith(
        lines, std::string(38, ' ') + "P.V. INVEST. (I= 0.1500) $     45,679.  INTERNAL ROR      = "));
}

TEST(ReportWriter, HeadingOfEachAnalysisMode)
{
    model::Project project = finishedProject(3, 3);
    // The mode fields are separate flags, so the test clears the old one each time it sets
    // another.
    project.modeRateOfReturn = 0;
    project.modeLifeCycle = 1;
    project.totalLifeCycleCost = 6006;  // as the calculation found it
    Lines lines = reportLines(project, ReportForm::pagewise);
    EXPECT_EQ(lines[1], std::string(40, ' ') + "(LIFE-CYCLE COST ANALYSIS: TLC = $      6,006.)");
    EXPECT_EQ(lines[2], "");

    // A zero rate of run 1 stands for a rate not yet found. The heading then becomes an empty line
    // and is not left out, so the lines below it stay in place.
    project.runRate[1] = 0;
    lines = reportLines(project, ReportForm::pagewise);
    EXPECT_EQ(lines[1], "") << "no total life-cycle cost before a rate was found";

    // The rate of run 1 is still zero here, which shows that this heading does not depend on it.
    project.modeLifeCycle = 0;
    project.modePresentValue = 1;
    lines = reportLines(project, ReportForm::pagewise);
    EXPECT_EQ(lines[1], std::string(50, ' ') + "(CAPITALIZED PRESENT VALUE ANALYSIS)");
}

TEST(ReportWriter, PeriodBlockRowsWindowsAndEmptyLines)
{
    model::Project project = finishedProject(3, 3);
    // An ad valorem row is written when its first period has a value, so this one field brings
    // REV.ADVAL into the block, with zeros for the other periods.
    project.revenueAdValorem[1] = 12;
    const Lines lines = reportLines(project, ReportForm::pagewise);
    // The first rule of the report is the one over the cash flows, so the slice begins there.
    const std::size_t rule = indexOf(lines, "- - ");
    ASSERT_LT(rule, lines.size());
    // The fixture's figures do not add up: net revenues of 2001 stand under 1000 and -51. The
    // writer must therefore print the stored totals, and a version that summed the rows itself
    // would fail here. Amounts take 11 places each, starting after the 19 places of the label and
    // its sign. In the rows marked K the letter takes the last of the 11.
    const Lines expected = {
        "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - CASH FLOWS - - - - - - - - - - - - - - - - - - - "
        "- - - - - - - - - - -",
        " YEAR-END VALUES . .     YEAR   1    YEAR   2    YEAR   3",
        "UNITS  .  .  .  .  #        101        102        103",
        "DOLLARS/UNIT .  .  $      12.50      12.50      12.50",
        "",
        "OPERATING REVENUES $       1000       2000       3000",
        "INTEREST INC-EXP . $        -51        -52        -53",
        "   NET REVENUES .  $       2001       2002       2003",
        "",
        "DIRECT COSTS       $        301        302        303",
        "REV.ADVAL          $         12          0          0",
        "PAYROLL COSTS      $        201        202        203",
        "   TOTAL VAR COST  $        501        502        503",
        "UNIT VARIABLE COST $       5.25       5.25       5.25",
        "",
        "ADMIN & GEN COSTS  $        101        102        103",
        "   TOTAL F.C. .  . $        151        152        153",
        "",
        "OPERATING PROFIT   $        401        402        403",
        "",
        "NEW FIXED ASSETS   $          0          0          0",
        "ADN'L WORK CAPITAL $         11         12         13",
        "   INVESTMENT .  . $         21         22         23",
        "",
        "DEPRECIATION .  .  $       9001       9002       9003",
        "",
        "TAXABLE EARNINGS   $        701        702        703",
        "A.T. EARNINGS  .   $        601        602        603",
        "A.T. NET CASH FLOW $       5001       5002       5003",
        "",
        "ACUM NET CASH FLOW $        41K        42K        43K",
        "",
        "- - - - - - - - - - - - - - - - - - - - - - - - - - - - CAPITAL BUDGETING - - - - - - - - - - - - - - - - - - "
        "- - - - - - - - - -",
        "BEGINING-OF- YEAR VALUES  FOR  MONIES . . .",
        "     BORROWED  . . $        61K        62K        63K",
        "     REINVESTED. . $        71K        72K        73K",
        "",
        "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - SENSITIVITIES - - - - - - - - - - - - - - - - - - - "
        "- - - - - - - - - -",
    };
    ASSERT_GE(lines.size(), rule + expected.size());
    EXPECT_EQ(Lines(lines.begin() + static_cast<long>(rule), lines.begin() + static_cast<long>(rule + expected.size())),
              expected);
}

TEST(ReportWriter, OptionalRowsNeedARoundedDownSumAboveZeroOrAFirstPeriodValue)
{
    model::Project project = finishedProject(4, 4);
    project.initialEquity = 0;
    // Two rules decide whether an optional row appears. Most rows need a sum above zero over the
    // periods of the analysis, with each value rounded down first: four times 0.75 gives 0 and no
    // row, though the plain sum is 3. The ad valorem rows look at period 1 alone, so the nines in
    // periods 2 to 4 do not bring the inventory row in.
    for (int p = 1; p <= 4; ++p) {
        project.directCosts[p] = -5;     // only negative values
        project.payrollCost[p] = 0.75f;  // each rounds down to 0
        project.otherIncome[p] = p == 4 ? 1.0f : 0.0f;
        project.taxDebitsApplied[p] = 3;
        project.inventoryAdValorem[p] = p == 1 ? 0.0f : 9.0f;  // only the first period decides
    }
    project.otherIncome[5] = 1000;  // past the analysis: not counted
    project.directCosts[5] = 1000;
    const Lines lines = reportLines(project, ReportForm::pagewise);
    EXPECT_FALSE(hasLineStartingWith(lines, "DIRECT COSTS"));
    EXPECT_FALSE(hasLineStartingWith(lines, "PAYROLL COSTS"));
    EXPECT_FALSE(hasLineStartingWith(lines, "INVEN.ADVAL COSTS"));
    EXPECT_FALSE(hasLineStartingWith(lines, "REV.ADVAL"));
    EXPECT_FALSE(hasLineStartingWith(lines, "TAX CREDITS"));
    EXPECT_FALSE(hasLineStartingWith(lines, "CAPITAL BUDGETING") || hasLineStartingWith(lines, "BEGINING-OF-"))
        << "no capital-budgeting block without equity";
    // A single 1 in the last period is enough for the row, and the zeros before it are printed
    // too.
    EXPECT_TRUE(hasLineStartingWith(lines, "OTHER INCOME       $          0          0          0          1"));
    EXPECT_TRUE(hasLineStartingWith(lines, "TAX DEBITS  .  .   $          3          3          3          3"));
    // The mark is shared by the tests of the optional rows, so after the report it holds the
    // outcome of the last one. Other income sums to 1 here and would have set it by itself.
    EXPECT_EQ(project.otherIncomeMark, "") << "the last row test, tax credits, failed";
    project.taxCredits[2] = 1;
    // The lines are not needed. The call is made for what it does to the project, which
    // reportLines changes.
    reportLines(project, ReportForm::pagewise);
    EXPECT_EQ(project.otherIncomeMark, "P");
}

TEST(ReportWriter, UserLabelsArePaddedToNineteenOrFollowedDirectlyByTheDollarSign)
{
    model::Project project = finishedProject(1, 1);
    // Labels are padded to 19 places but not cut. With 20 characters the dollar sign follows at
    // once, and the amounts of that row stand one column further right.
    project.lineLabels[2] = "COSTS OF THE VENTURE";  // 20 characters
    project.lineLabels[4] = "EXACTLY NINETEEN CH";
    const Lines lines = reportLines(project, ReportForm::pagewise);
    EXPECT_TRUE(hasLineStartingWith(lines, "COSTS OF THE VENTURE$        301"));
    EXPECT_TRUE(hasLineStartingWith(lines, "EXACTLY NINETEEN CH$        201"));
}

TEST(ReportWriter, BlocksOfTenPeriods)
{
    // Ten periods fill exactly one block and must not open an empty second one. With 23 there are
    // blocks of 10, 10 and 3, the last with only the headings it needs.
    const struct {
        int periods;
        Lines heads;
    } cases[] = {
        {10,
         {" YEAR-END VALUES . .     YEAR   1    YEAR   2    YEAR   3    YEAR   4    YEAR   5    YEAR   6    YEAR   7"
          "    YEAR   8    YEAR   9    YEAR  10"}},
        {23,
         {" YEAR-END VALUES . .     YEAR   1    YEAR   2    YEAR   3    YEAR   4    YEAR   5    YEAR   6    YEAR   7"
          "    YEAR   8    YEAR   9    YEAR  10",
          " YEAR-END VALUES . .     YEAR  11    YEAR  12    YEAR  13    YEAR  14    YEAR  15    YEAR  16    YEAR  17"
          "    YEAR  18    YEAR  19    YEAR  20",
          " YEAR-END VALUES . .     YEAR  21    YEAR  22    YEAR  23"}},
    };
    for (const auto& c : cases) {
        model::Project project = finishedProject(c.periods, c.periods);
        const Lines lines = reportLines(project, ReportForm::pagewise);
        EXPECT_EQ(linesStartingWith(lines, " YEAR-END VALUES"), c.heads) << c.periods;
        // The fixture's net cash flow is 5000 plus the period, so with 23 periods the last row has
        // to end in 5023. Comparing the tail alone leaves out the label and the earlier columns.
        const std::string last = text::formatPicture("###########", 5000.0f + static_cast<float>(c.periods));
        const std::string row = linesStartingWith(lines, "A.T. NET CASH FLOW").back();
        EXPECT_EQ(row.substr(row.size() - last.size()), last) << "the last block ends with the last period";
    }
}

TEST(ReportWriter, ABlockPastTheLifeShowsOnlyThePeriodZeroOperatingProfit)
{
    // With 12 periods and a life of 6, the second block covers periods 11 and 12, both past the
    // life.
    model::Project project = finishedProject(12, 6);
    const Lines lines = reportLines(project, ReportForm::pagewise);
    const Lines units = linesStartingWith(lines, "UNITS");
    ASSERT_EQ(units.size(), 2u);
    // The label and its sign are still written when the row has no period to show, so both blocks
    // have the same lines.
    EXPECT_EQ(units[1], "UNITS  .  .  .  .  #");
    EXPECT_EQ(linesStartingWith(lines, "DEPRECIATION").back(), "DEPRECIATION .  .  $");
    EXPECT_EQ(linesStartingWith(lines, "OPERATING PROFIT").back(), "OPERATING PROFIT   $       -777");
    // Net revenues go on to the end of the analysis, unlike the operating rows, so periods 11 and
    // 12 are there.
    EXPECT_EQ(linesStartingWith(lines, "   NET REVENUES").back(), "   NET REVENUES .  $       2011       2012");
    // In the first block the same row stops after period 6, with no blanks to fill the columns up
    // to 10.
    EXPECT_EQ(linesStartingWith(lines, "UNITS")[0],
              "UNITS  .  .  .  .  #        101        102        103        104        105        106");
}

TEST(ReportWriter, SensitivityTable)
{
    model::Project project = finishedProject(3, 3);
    const Lines lines = reportLines(project, ReportForm::pagewise);
    const std::size_t rule = indexOf(lines, "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - SENSITIVITIES");
    // The rule, two heading lines and five rows make 8, so the table has to be the last thing in
    // the report.
    ASSERT_EQ(rule + 8, lines.size());
    // The rows use runs 2 to 16, three to a row, and the fixture's cost is 10 plus the run. The
    // middle rate is that of run 1, 0.1100, in each row. For variable costs the line comes from 18
    // and 20: slope 10, A = 20 - 11 = 9, and 10 divided by the unit cost of 5.25 is 1.904762.
    // Fixed assets give A = 26 - 11 = 15 and 10 / 120,000 = 8.333333E-05.
    const Lines expected = {
        std::string(26, ' ') + "EQUITY ROR (EqRR) . . " + std::string(14, ' ') + " YEAR 1 LC $'S/UNIT: EqRR =  .15 ",
        "VALUES ADJUSTED TO -->    -10%     100%     +10%               -10%       100%       +10%   ----->  WHERE "
        "$'s/UNIT=A + (B * X)",
        "    UNITS               0.1200   0.1100   0.1400             12.000     13.000     14.000   " +
            sensitivityLineText(12, 14, 103),
        "    $'S/UNIT            0.1500   0.1100   0.1700              0.000     16.000      0.000   ",
        "    VARIABLE COSTS      0.1800   0.1100   0.2000             18.000     19.000     20.000      =  9  +  ( "
        "1.904762  * X)",
        "    FIXED COSTS         0.2100   0.1100   0.2300             21.000     22.000     23.000   " +
            sensitivityLineText(21, 23, 151),
        "    FIXED ASSETS        0.2400   0.1100   0.2600             24.000     25.000     26.000      =  15  +  ( "
        "8.333333E-05  * X)",
    };
    EXPECT_EQ(Lines(lines.begin() + static_cast<long>(rule) + 1, lines.end()), expected);

    // Without equity the capital-budgeting block goes: its rule, its heading, two rows and an
    // empty line. That is why the table is looked for five lines higher.
    project.initialEquity = 0;
    // This is the quantity by which the slope of the fixed costs would be divided. At zero the row
    // keeps its rates and costs but ends without an equation.
    project.totalFixedCost[1] = 0;
    const Lines internal = reportLines(project, ReportForm::pagewise);
    EXPECT_EQ(internal[rule - 5 + 1], std::string(26, ' ') + "INTERNAL ROR (IRR) . . ." + std::string(9, ' ') +
                                          " YEAR 1 LC $'S/UNIT: IRR =  .15 ")
        << "the table moves up by the capital-budgeting block's five lines";
    EXPECT_EQ(internal.back().substr(0, 21), "    FIXED ASSETS     ");
    EXPECT_EQ(internal[internal.size() - 2],
              "    FIXED COSTS         0.2100   0.1100   0.2300             21.000     22.000     23.000   ")
        << "no line with a zero base quantity";
}

// Control characters other than the line ends.
bool hasControlCharacters(const Lines& lines)
{
    for (const std::string& line : lines)
        for (const char c : line)
            if (static_cast<unsigned char>(c) < 32) return true;
    return false;
}

TEST(ReportWriter, DiskFormsWriteNoControlCharactersAndStartWithTheTitle)
{
    for (const ReportForm form : {ReportForm::pagewise, ReportForm::sideways, ReportForm::commaDelimited}) {
        // 23 periods make three blocks, so there are two page changes at which the printer form
        // would send control characters.
        model::Project project = finishedProject(23, 20);
        const Lines lines = reportLines(project, form);
        EXPECT_EQ(lines.front(), "SAMPLE VENTURE");
        EXPECT_FALSE(hasControlCharacters(lines));
        EXPECT_EQ(lines.back().substr(0, 21), "    FIXED ASSETS     ");
    }
}

TEST(ReportWriter, PrinterPagesWithControlCharactersAndWaits)
{
    // The equity chooses how a page ends: with 50,000 by a form feed, with 0 by twenty empty
    // lines. Both ways go through the same checks.
    for (const float equity : {50000.0f, 0.0f}) {
        model::Project project = finishedProject(23, 23);
        project.initialEquity = equity;
        std::vector<std::size_t> turnsAtLine;
        std::ostringstream out;
        // writeReport is called directly here, so the project has to be prepared first.
        project = preparedForViews(project);
        // The callback stands for the wait between pages. It notes how many bytes had been written
        // at that moment, so despite the name the entries are byte offsets and not line numbers.
        writeReport(project, ReportForm::printer, out, [&] { turnsAtLine.push_back(out.str().size()); });
        const std::string text = out.str();
        const std::string pageStart =
            "\x0F\x1B\x0E"
            "SAMPLE VENTURE\r\n";
        // The first page has two empty lines before its control characters, which the later pages
        // do not.
        EXPECT_TRUE(startsWith(text, "\r\n\r\n" + pageStart));
        ASSERT_EQ(turnsAtLine.size(), 2u) << "two waits between three blocks";
        for (const std::size_t at : turnsAtLine) {
            const std::string pageEnd = equity > 10 ? std::string("\x0C\r\n") : repeated("\r\n", 20);
            // The page must be complete before the wait, so the bytes just before the offset are
            // the page end.
            EXPECT_EQ(text.substr(at - pageEnd.size(), pageEnd.size()), pageEnd) << equity;
            // Nothing of the next page may come before the wait, so its control characters and
            // title start exactly at the offset. The 14 bytes after them are seven line ends,
            // standing where the first page has its heading.
            EXPECT_EQ(text.substr(at, pageStart.size() + 14), pageStart + repeated("\r\n", 7));
        }
        // The zero byte is joined as a single character, because a zero inside a literal would end
        // the text there. The comparison covers the length too, so nothing may follow the last
        // line end.
        const std::string closing =
            repeated("\r\n", 2) + std::string(119, ' ') + "\x0E[$=$]\x14\x1BS" + '\0' + "tm\x1BT\r\n\x0C\r\n";
        EXPECT_EQ(text.substr(text.size() - closing.size()), closing);
    }
}

TEST(ReportWriter, SidewaysFileHasOneBlockOfEveryPeriod)
{
    // A life shorter than the analysis separates the two row lengths, and 200 periods would make
    // twenty blocks in the pagewise form.
    model::Project project = finishedProject(200, 150);
    const Lines lines = reportLines(project, ReportForm::sideways);
    EXPECT_EQ(linesStartingWith(lines, "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - CASH FLOWS").size(),
              1u);
    // A heading takes 12 places for each period where an amount takes 11, so headings and figures
    // drift apart by one column per period: 2421 characters against 2220 for the cash flow.
    EXPECT_EQ(linesStartingWith(lines, " YEAR-END VALUES").at(0).size(), 21u + 12u * 200u);
    EXPECT_EQ(linesStartingWith(lines, "A.T. NET CASH FLOW").at(0).size(), 2220u);
    EXPECT_EQ(linesStartingWith(lines, "     REINVESTED").at(0).size(), 2220u);
    // The operating rows stop at the life of 150 periods: 20 + 11 * 150 = 1670 characters. Using
    // at() makes a missing row a test failure instead of a read past the end.
    EXPECT_EQ(linesStartingWith(lines, "UNITS").at(0).size(), 20u + 11u * 150u);
    EXPECT_EQ(linesStartingWith(lines, "OPERATING PROFIT").at(0).size(), 20u + 11u * 150u);
}

TEST(ReportWriter, SidewaysFileOfFewerThanTenPeriodsEqualsThePagewiseFile)
{
    // Nine periods fit in one block in either form, so no difference between the two may show.
    model::Project project = finishedProject(9, 7);
    EXPECT_EQ(reportLines(project, ReportForm::sideways), reportLines(project, ReportForm::pagewise));
}

TEST(ReportWriter, CommaDelimitedFile)
{
    model::Project project = finishedProject(12, 6);
    project.modeRateOfReturn = 0;
    project.modeLifeCycle = 1;
    project.totalLifeCycleCost = 123456;
    const Lines lines = reportLines(project, ReportForm::commaDelimited);
    // Amounts are written without separators in this form, since a comma inside a number would
    // split it into two cells.
    EXPECT_EQ(lines[1], std::string(40, ' ') + "(LIFE-CYCLE COST ANALYSIS: TLC = $" +
                            text::formatPicture("##########.", project.totalLifeCycleCost) + ")");
    EXPECT_EQ(lines[3].substr(0, 64), " YEAR-0 ENDING VALUES:                INITIAL CASH EQUITY      $");
    EXPECT_EQ(lines[3].substr(64, 11), "     50000.") << "amounts without separators";
    // The delimiter at the end of these three lines is part of the format, and the two lines after
    // them must not have it.
    for (const int line : {3, 4, 5}) EXPECT_EQ(lines[line].substr(lines[line].size() - 3), " , ") << line;
    EXPECT_EQ(lines[6].find(" , "), std::string::npos);
    EXPECT_EQ(lines[7].find(" , "), std::string::npos);
    EXPECT_EQ(lines[6].substr(38, 37), "F.V. INVEST. (I= 0.1200) $   2345678.");

    std::string heads = " YEAR-END VALUES . . ";
    std::string cashFlows = "A.T. NET CASH FLOW $";
    std::string units = "UNITS  .  .  .  .  #";
    std::string accumulated = "ACUM NET CASH FLOW K";
    // A delimiter stands before each period, the first included, so the label has a cell of its
    // own. The units stop at the life of 6 with no empty cells after it.
    for (int p = 1; p <= 12; ++p) {
        heads += " ,     YEAR" + text::formatPicture("####", static_cast<float>(p));
        cashFlows += " , " + text::formatPicture("###########", 5000.0f + static_cast<float>(p));
        // The figures carry no K here, since a letter would turn the cell into text. The label
        // ends in K instead of the dollar sign.
        accumulated += " , " + text::formatPicture("###########", 40.0f + static_cast<float>(p));
        if (p <= 6) units += " , " + text::formatPicture("###########", 100.0f + static_cast<float>(p));
    }
    EXPECT_EQ(linesStartingWith(lines, " YEAR-END VALUES"), Lines{heads});
    EXPECT_EQ(linesStartingWith(lines, "A.T. NET CASH FLOW"), Lines{cashFlows});
    EXPECT_EQ(linesStartingWith(lines, "ACUM NET CASH FLOW"), Lines{accumulated}) << "thousands marked in the label";
    EXPECT_EQ(linesStartingWith(lines, "UNITS"), Lines{units});
}

}  // namespace
}  // namespace quorvex::report
