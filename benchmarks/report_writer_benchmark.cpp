/*
 * Times how long a long project takes to be written as the sideways report. The project is filled
 * and prepared once, before the timed loop, so an iteration covers only the stream, the writing
 * and the reading of the text's size.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "report/report_values.h"
#include "report/report_writer.h"

namespace {

using quorvex::model::Project;

// A prepared project of 200 periods with a life of 150, every series filled.
Project longProject()
{
    Project project;
    quorvex::model::applyDefaults(project);
    project.projectTitle = "LONG HORIZON";
    project.analysisPeriods = 200;
    project.projectLife = 150;
    project.modeRateOfReturn = 1;
    project.initialEquity = 250000;
    // Column p holds 1234.5 * p, from 1234.5 in period 1 to 246900 in period 200, so the figures
    // differ in width. Index 0 is not filled here.
    for (int p = 1; p <= 200; ++p) {
        const float f = static_cast<float>(p);
        using Row = quorvex::model::Series quorvex::model::ProjectData::*;
        for (const Row series :
             {&Project::units, &Project::revenuePerUnit, &Project::operatingRevenues, &Project::otherIncome,
              &Project::directCosts, &Project::payrollCost, &Project::adminGenCost, &Project::taxableEarnings,
              &Project::afterTaxNetCashFlow, &Project::cumulativeNetCashFlow, &Project::borrowedBalance})
            (project.*series)[p] = 1234.5f * f;
    }
    return quorvex::report::preparedForViews(project);
}

// The sideways file of the longest project: rows of 2,220 characters.
void writeSidewaysFileOf200Periods(benchmark::State& state)
{
    Project project = longProject();
    for (auto _ : state) {
        // A fresh stream for each iteration: a kept one would grow by a whole report every time.
        std::ostringstream out;
        quorvex::report::writeReport(project, quorvex::report::ReportForm::sideways, out);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(writeSidewaysFileOf200Periods)->Unit(benchmark::kMillisecond);

}  // namespace
