// The texts of --vary and --correlate: "units=tri:0.8,1,1.25", "price,units=-0.5".
#pragma once

#include <string>
#include <vector>

#include "risk/factor_sampler.h"

namespace quorvex::risk {

// The factor model the texts describe: the factors named by --vary drawn as they say,
// the others held at 1; the default model when none is named. Throws std::invalid_argument
// with a message that names the text and what is wrong with it.
FactorModel factorModelOf(const std::vector<std::string>& variations, const std::vector<std::string>& correlations);

}  // namespace quorvex::risk
