// The texts of --solve and --for: "price", "npv=0".
#pragma once

#include <string>

#include "risk/goal_seek.h"

namespace quorvex::batch {

struct SolveOptions {
    risk::FactorName group = risk::FactorName::price;
    risk::SolveTarget target;
};

// Throws std::invalid_argument with a message that names the text and what is wrong.
SolveOptions solveOptionsOf(const std::string& group, const std::string& target);

}  // namespace quorvex::batch
