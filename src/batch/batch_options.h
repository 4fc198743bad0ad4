// The command line of quorvex-batch, read by CLI11.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "batch/solve_option.h"
#include "report/report_writer.h"
#include "risk/factor_sampler.h"

namespace quorvex::batch {

struct ReportChoice {
    report::ReportForm form;
    std::string name;  // as typed after --report, and in the file name
};

struct RiskOptions {
    std::size_t trials = 0;
    std::uint64_t seed = 1;
    risk::FactorModel factors = risk::defaultFactorModel();
    std::optional<double> hurdle;
};

struct BatchOptions {
    std::vector<std::string> files;
    std::vector<ReportChoice> reports;
    std::optional<std::string> outDirectory;
    bool json = false;
    std::optional<std::string> csvDirectory;
    std::optional<std::string> htmlDirectory;
    unsigned jobs = 1;
    std::optional<RiskOptions> risk;
    std::optional<SolveOptions> solve;
};

// The options, or the exit status when the program ends at once: 0 after --help or
// --version (written to out), 2 after a usage error (its message and the usage line
// written to err).
struct ParsedCommandLine {
    std::optional<BatchOptions> options;
    int exitStatus = 0;
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quorvex::batch
