// A small finished project filled by hand, as a calculation leaves it, for the tests
// of the report values, the report writer and the output screen.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "model/project.h"
#include "report/report_values.h"
#include "report/report_writer.h"

namespace quorvex::testing {

// A rate-of-return project with equity: periods 1 .. analysisPeriods, a life of
// projectLife periods; every series of period p holds a value that names the row and
// the period (units 100 + p, operating revenues 1000·p, ...), so that a test can tell
// which period a value came from.
inline model::Project finishedProject(int analysisPeriods, int projectLife)
{
    model::Project project;
    model::applyDefaults(project);
    project.projectTitle = "SAMPLE VENTURE";
    project.analysisPeriods = static_cast<float>(analysisPeriods);
    project.projectLife = static_cast<float>(projectLife);
    project.modeRateOfReturn = 1;
    project.analysisOption = "RR";
    project.initialEquity = 50000;
    project.beginningInvestment = 120000;
    project.initialWorkingCapital = 8000;
    project.totalInitialInvestment = 128000;
    project.equityBalance = 76543;
    project.depreciationTotal = 108000;
    project.taxRate = 0.4f;
    project.borrowingRate = 0.1f;
    project.reinvestmentRate = 0.08f;
    project.simBorrowingRate = 0.1f;
    project.simReinvestmentRate = 0.08f;
    project.shownBorrowingRate = 0.1f;
    project.shownReinvestmentRate = 0.08f;
    project.inflationRate = 0.05f;
    project.compoundingRate = 0.12f;
    project.discountRate = 0.15f;
    project.presentValueInvest = 45678.9f;
    project.futureValueInvestK = 2345;
    project.firstRunFutureValueInvest = 2345678;
    project.firstRunRate = 0.1834f;
    project.variableCostShare = 0.35f;
    project.fixedCostShare = 0.2f;
    project.capitalRecoveryShare = 0.15f;
    project.taxCostShare = 0.1f;
    project.profitShare = 0.2f;
    for (int run = 1; run <= 16; ++run) {
        project.runRate[run] = 0.1f + 0.01f * static_cast<float>(run);
        project.runLifeCycleCost[run] = 10.0f + static_cast<float>(run);
    }
    for (int p = 1; p <= analysisPeriods; ++p) {
        const float f = static_cast<float>(p);
        if (p <= projectLife) {
            project.units[p] = 100 + f;
            project.revenuePerUnit[p] = 12.5f;
            project.operatingRevenues[p] = 1000 * f;
            project.directCosts[p] = 300 + f;
            project.payrollCost[p] = 200 + f;
            project.totalVariableCost[p] = 500 + f;
            project.unitVariableCost[p] = 5.25f;
            project.adminGenCost[p] = 100 + f;
            project.totalFixedCost[p] = 150 + f;
            project.depreciation[p] = 9000 + f;
            project.additionalWorkingCapital[p] = 10 + f;
            project.investment[p] = 20 + f;
        }
        project.operatingProfit[p] = 400 + f;
        project.interestIncomeExpense[p] = -50 - f;
        project.netRevenues[p] = 2000 + f;
        project.taxableEarnings[p] = 700 + f;
        project.afterTaxEarnings[p] = 600 + f;
        project.afterTaxNetCashFlow[p] = 5000 + f;
        project.cumulativeNetCashFlow[p] = 40 + f;
        project.borrowedBalance[p] = 60 + f;
        project.reinvestedBalance[p] = 70 + f;
    }
    project.operatingProfit[0] = -777;
    return project;
}

// The report's lines without their CR LF ends, after the preparation step.
inline std::vector<std::string> reportLines(model::Project& project, report::ReportForm form,
                                            const report::PageTurn& turnPage = {})
{
    project = report::preparedForViews(project);
    std::ostringstream out;
    // The mark the report leaves, kept in the project as the program keeps it.
    project.otherIncomeMark = report::writeReport(project, form, out, turnPage);
    std::vector<std::string> lines;
    const std::string text = out.str();
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start != text.size()) lines.push_back("<unterminated>" + text.substr(start));
    return lines;
}

}  // namespace quorvex::testing
