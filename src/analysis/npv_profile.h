// The net present value of a project's flows as a function of the rate per period: the
// sum the rate search solves, -outlay + the sum over p of flow[p] / (1 + rate)^p, taken
// as the polynomial it is in the discount factor x = 1 / (1 + rate), and its profile on a
// grid of rates.
#pragma once

#include <vector>

namespace quorvex::analysis {

// The rates the roots are looked for between, per period.
inline constexpr double lowestRate = -0.99;
inline constexpr double highestRate = 10.0;

class NpvPolynomial {
public:
    // flows[0] is the flow of time 0 (minus the outlay), flows[p] that of period p.
    explicit NpvPolynomial(std::vector<double> flows);

    // The net present value at the rate (> -1), in extended precision; infinite where it
    // is beyond a double.
    double npv(double rate) const;
    // A value of the same sign as npv(rate) that stays within the sum of the flows'
    // magnitudes: npv x (1 + rate)^n for rates below 0, npv itself from 0 on.
    double scaledNpv(double rate) const;
    // scaledNpv at many rates at once, in double precision (the scaled values stay
    // within the flows' magnitudes), the rates taken side by side so that the loop runs
    // in vector registers.
    std::vector<double> scaledNpvs(const std::vector<double>& rates) const;
    // d npv / d rate.
    double slope(double rate) const;

    // The coefficients in x (flows[p] multiplies x^p), for counting roots.
    const std::vector<long double>& coefficients() const { return coefficients_; }
    int periods() const { return static_cast<int>(coefficients_.size()) - 1; }

private:
    std::vector<long double> coefficients_;
};

struct ProfilePoint {
    double rate;
    double npv;
};

// The rates of the grid: 1 + rate in equal ratios from 1 + lowestRate to 1 + highestRate,
// cells + 1 of them (about 1 % of 1 + rate apart with the default).
inline constexpr int profileCells = 700;
std::vector<double> profileRates(int cells = profileCells);

// The default grid's rates and the polynomial's scaled values there, evaluated once for
// the root search (which brackets its roots between them) and the profile.
struct ScaledGrid {
    std::vector<double> rates;
    std::vector<double> values;  // scaledNpv at each rate
};
ScaledGrid scaledGrid(const NpvPolynomial& polynomial);

std::vector<ProfilePoint> npvProfile(const NpvPolynomial& polynomial, const ScaledGrid& grid);

}  // namespace quorvex::analysis
