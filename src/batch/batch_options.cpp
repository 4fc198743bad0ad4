/*
 * Turns the arguments of quorvex-batch into BatchOptions, or into the exit status of a run that
 * ends at once. parseCommandLine has describe and describeSolve bind each option to a local
 * variable, and CLI11 fills those variables while it parses. Values that need more than CLI11's
 * own checks (seed, factors, goal seek) stay as text until the parse has succeeded and are
 * converted then. A std::invalid_argument from those conversions ends as a usage error, just as a
 * CLI11 parse error does.
 */
#include "batch/batch_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "batch/help_formatter.h"
#include "batch/terminal_text.h"
#include "risk/factor_texts.h"
#include "risk/risk_analysis.h"

namespace quorvex::batch {
namespace {

// The keys serve twice: IsMember checks --report against them, and parseCommandLine looks the same
// names up after the parse. A form added here is accepted at once, but the help text of --report
// lists the names by hand.
const std::map<std::string, report::ReportForm> reportForms = {
    {"pagewise", report::ReportForm::pagewise},
    {"sideways", report::ReportForm::sideways},
    {"delimited", report::ReportForm::commaDelimited},
    {"printer", report::ReportForm::printer},
};

constexpr const char* usageLine = "usage: quorvex-batch [OPTIONS] FILE.DTA...";

// hardware_concurrency may return 0 when the count is not known; the result is at least 1, so it
// can serve as a job count.
unsigned coreCount() { return std::max(1u, std::thread::hardware_concurrency()); }

// -j beyond this is a usage error; within it, more jobs than cores are the cores (the work
// is calculation: more threads only wait).
constexpr unsigned mostJobs = 1024;

// What the risk options leave behind before conversion. Zero trials means that --risk was not
// given, since its range starts at 1. The seed stays text so that seedOf alone decides what counts
// as a whole number.
struct RiskArguments {
    std::size_t trials = 0;
    std::string seed = "1";
    std::vector<std::string> variations;
    std::vector<std::string> correlations;
    std::optional<double> hurdle;
};

// The two halves of a goal seek, still as typed; an empty group means that none was asked for.
struct SolveArguments {
    std::string group;
    std::string target;
};

// CLI11 keeps references to the strings of solve, so they must live until the parse is over.
void describeSolve(CLI::App& app, SolveArguments& solve)
{
    CLI::Option* group = app.add_option("--solve", solve.group,
                                        "goal seek: the factor of units, price, variable, fixed or assets at which "
                                        "the --for target holds (from 0.01 to 100)");
    CLI::Option* target = app.add_option("--for", solve.target,
                                         "METRIC=VALUE: npv (dollars at the discount rate), rate (a fraction a "
                                         "period), life_cycle_cost ($/unit) or capitalized_value (PV mode)");
    // Each option needs the other, so --solve without --for, or the reverse, is a parse error and
    // never reaches solveOptionsOf.
    group->needs(target);
    target->needs(group);
}

// Binds the options to the caller's variables by reference: nothing is read here, and the
// variables must outlive the parse.
void describe(CLI::App& app, BatchOptions& options, std::vector<std::string>& reports, RiskArguments& risk)
{
    app.description(
        "Loads each project file as Old.dta does, calculates it as Calc does and writes a summary table "
        "(or JSON lines), reports, CSV and HTML pages. Exit status: 0 when every project was calculated, "
        "1 when any could not be computed, 2 for usage or file errors.");
    app.add_option("FILE.DTA", options.files, "project files")->required();
    // With expected(1) each --report takes a single value, so in "--report printer a.dta" the
    // second word is still a project file; TakeAll gathers the values of repeated options. --vary
    // and --correlate work the same way.
    app.add_option("--report", reports,
                   "write a report beside each project (or into --out): pagewise, sideways, "
                   "delimited or printer; repeatable")
        ->check(CLI::IsMember(reportForms))
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_option("--out", options.outDirectory, "folder for the reports, made when missing");
    app.add_flag("--json", options.json, "JSON lines on standard output instead of the table");
    app.add_option("--csv", options.csvDirectory, "folder for projects.csv, periods.csv, labels.csv (trials.csv with --risk)");
    app.add_option("--html", options.htmlDirectory, "folder for a page per project and index.html");
    app.add_option("-j,--jobs", options.jobs, "projects (or risk trials) computed at once; default: the cores")
        ->check(CLI::Range(1u, mostJobs));
    // The pointer is kept for the needs() calls below: --seed, --vary, --correlate and --hurdle
    // without --risk are parse errors rather than being silently ignored.
    CLI::Option* trials = app.add_option("--risk", risk.trials, "risk analysis: N trials of the five factors")
                              ->check(CLI::Range(std::size_t{1}, risk::mostTrials));
    app.add_option("--seed", risk.seed, "seed of the risk trials, 0 to 18446744073709551615 (default 1)")
        ->needs(trials);
    app.add_option("--vary", risk.variations,
                   "FACTOR=DIST: units, price, variable, fixed or assets drawn from tri:low,mode,high, "
                   "norm:mean,sd or uni:low,high; repeatable")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(trials);
    app.add_option("--correlate", risk.correlations, "A,B=R: rank correlation R of two factors; repeatable")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->needs(trials);
    app.add_option("--hurdle", risk.hurdle,
                   "the rate (fraction a period), cost per unit or capitalized value that the trials are "
                   "measured against")
        ->needs(trials);
    app.set_version_flag("--version", "quorvex-batch " QUORVEX_VERSION);
}

// Reads the whole text as an unsigned 64-bit decimal number. from_chars skips no spaces and takes
// no sign here, so " 5", "+5" and "-1" fail, as do an empty text and a number too large.
std::uint64_t seedOf(const std::string& text)
{
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The end is checked too because from_chars stops without an error at the first character that
    // does not fit: "12x" would otherwise pass as 12.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("--seed: '" + text + "' is not a whole number from 0 to 18446744073709551615");
    return seed;
}

RiskOptions riskOptionsOf(const RiskArguments& risk)
{
    if (risk.hurdle && !std::isfinite(*risk.hurdle)) throw std::invalid_argument("--hurdle: not a finite number");
    // The initializers run from left to right, so a bad seed is reported before a bad factor.
    return {risk.trials, seedOf(risk.seed), risk::factorModelOf(risk.variations, risk.correlations), risk.hurdle};
}

// Returns the exit status 2 so that callers can report and return in one expression. The message
// may quote what the user typed, hence terminalText.
int usageError(std::ostream& err, const std::string& message)
{
    err << "quorvex-batch: " << terminalText(message) << "\n"
        << usageLine << "\nTry 'quorvex-batch --help' for more.\n";
    return 2;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    CLI::App app("quorvex-batch", "quorvex-batch");
    app.formatter(std::make_shared<HelpFormatter>());
    BatchOptions options;
    // The default is set before the parse, which overwrites it only when -j is given.
    options.jobs = coreCount();
    std::vector<std::string> reports;
    RiskArguments risk;
    describe(app, options, reports, risk);
    SolveArguments solve;
    describeSolve(app, solve);
    try {
        // CLI11 takes the arguments last first.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The help and version exceptions derive from ParseError, so their handlers must stand
        // before its own; otherwise --help would end as a usage error.
        out << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& error) {
        return {std::nullopt, usageError(err, error.what())};
    }
    // at() cannot throw here: IsMember has already refused names outside the map. The order and
    // any repeats of --report are kept.
    for (const std::string& name : reports) options.reports.push_back({reportForms.at(name), name});
    // On 8 cores, -j 100 passes the range check and becomes 8, while -j 3 stays 3.
    options.jobs = std::min(options.jobs, coreCount());
    if (risk.trials > 0) {
        try {
            options.risk = riskOptionsOf(risk);
        } catch (const std::invalid_argument& error) {
            return {std::nullopt, usageError(err, error.what())};
        }
    }
    if (!solve.group.empty()) {
        try {
            options.solve = solveOptionsOf(solve.group, solve.target);
        } catch (const std::invalid_argument& error) {
            return {std::nullopt, usageError(err, error.what())};
        }
    }
    return {std::move(options), 0};
}

}  // namespace quorvex::batch
