// Every rate of return of a project's flows: the real roots of the net present value
// between lowestRate and highestRate, with a proof that none is left out.
//
// How no root is missed: the profile grid gives brackets (neighbouring rates where the
// value changes sign), each refined by Brent's method. Descartes' rule of signs, mapped
// onto a stretch of the grid, bounds the roots the stretch can hold; a stretch whose
// bound exceeds the brackets found in it is halved, down to single cells and then
// halves of cells, until every bound equals the brackets found. Then each bracket holds
// exactly one root and there is none elsewhere in the range, whatever the number of
// periods. Two roots (or a root that touches 0 without crossing) closer together than
// clusterWidth cannot be told apart; they are reported as a cluster.
#pragma once

#include <optional>
#include <vector>

#include "analysis/npv_profile.h"

namespace quorvex::analysis {

// Relative to 1 + rate.
inline constexpr double clusterWidth = 1e-9;

struct RateCluster {
    double low, high;  // rates
};

struct RateRoots {
    int signChanges = 0;        // of the flows from time 0 on, zeros skipped
    std::vector<double> roots;  // per period, ascending
    std::vector<RateCluster> clusters;
    // Descartes' bounds beyond the range: the roots there can be at most so many.
    int atMostBelowRange = 0;  // rates from -100 % to lowestRate
    int atMostAboveRange = 0;  // rates above highestRate
};

// grid: the polynomial's scaledGrid, which brackets the roots.
RateRoots rateRoots(const NpvPolynomial& polynomial, const ScaledGrid& grid);
RateRoots rateRoots(const NpvPolynomial& polynomial);

// What the roots say about the rate of return.
enum class RateVerdict {
    oneRate,
    severalRates,  // compare the MIRR rather than any one of them
    noRate,
};
RateVerdict verdictOf(const RateRoots& roots);

// The root that the program's rate stands for: the nearest root when it lies within
// tolerance of the rate. tolerance is the search's own: the rates whose net present
// value is within the search's dollar tolerance of 0, to first order.
std::optional<double> rootFoundBy(const RateRoots& roots, const NpvPolynomial& polynomial, double programRate,
                                  double npvTolerance);

}  // namespace quorvex::analysis
