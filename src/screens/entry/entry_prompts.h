// The typed numbers of the entry steps, each with its place on the screen. The guided
// entry asks them screen by screen; an item of the data inputs screen asks one of them
// on its own, at the same place.
#pragma once

#include <array>
#include <string_view>

#include "model/project.h"
#include "screens/app.h"

namespace quorvex::screens::entry {

using ProjectValue = float model::ProjectData::*;

struct NumberPrompt {
    int row = 0;  // 0: asked at the cursor
    int column = 0;
    int label = 0;  // the line label printed right before the text; 0: none
    std::string_view text;
    bool percent = false;                   // typed as a percent, stored as a fraction
    std::array<ProjectValue, 3> targets{};  // every value that takes the entry
    bool lineBefore = false;                // an empty line before the prompt
    bool lineAfter = false;                 // an empty line after the answer
};

// Asks the number and stores it in its targets.
void ask(App& app, const NumberPrompt& prompt);

namespace prompts {

using P = model::ProjectData;

inline constexpr NumberPrompt workingCapital{6, 4, 0, "WORKING CAPITAL(%/PERIOD) .", true, {&P::workingCapitalRate}};
inline constexpr NumberPrompt taxRate{7, 4, 0, "EFFECTIVE TAX RATE(%) . . .", true, {&P::taxRate}};
inline constexpr NumberPrompt inflationRate{8, 4, 0, "INFLATION RATE(%) . . . . .", true, {&P::inflationRate}};
inline constexpr NumberPrompt compoundingRate{9, 4, 0, "COMPOUNDING RATE(%) . . . .", true, {&P::compoundingRate}};
inline constexpr NumberPrompt discountRate{10, 4, 0, "DISCOUNT RATE(%)  . . . . .", true, {&P::discountRate}};

inline constexpr NumberPrompt initialEquity{6, 4, 0, "INITIAL EQUITY($)  . . .", false, {&P::initialEquity}};
inline constexpr NumberPrompt borrowingRate{
    8, 4, 0, "BORROWING RATE(%)  . . .", true, {&P::borrowingRate, &P::shownBorrowingRate, &P::savedBorrowingRate}};
inline constexpr NumberPrompt reinvestmentRate{
    9,    4,
    0,    "REINVESTMENT RATE(%) . .",
    true, {&P::reinvestmentRate, &P::shownReinvestmentRate, &P::savedReinvestmentRate}};

inline constexpr NumberPrompt landCost{6, 4, 0, "LAND COSTS($) . . . . .", false, {&P::landCost}};
inline constexpr NumberPrompt depreciableAssets{7, 4, 0, "DEPRECIABLE ASSETS($) .", false, {&P::depreciableAssets}};
inline constexpr NumberPrompt investmentTaxCredit{9, 4, 0, "INVEST. TAX CREDIT($) .", false, {&P::investmentTaxCredit}};

inline constexpr NumberPrompt revenueAdValorem{0, 0, 3, ". . (%)", true, {&P::revenueAdValoremRate}};
inline constexpr NumberPrompt inventoryAdValorem{0, 0, 6, ". . (%)", true, {&P::inventoryAdValoremRate}, false, true};
// Asked through askFixedAssetAdValorem, which also sets the cost.
inline constexpr NumberPrompt fixedAssetAdValorem{0, 0, 7, ". . (%)", true, {&P::fixedAssetAdValoremRate}};

inline constexpr NumberPrompt firstUnits{5, 4, 0, "UNITS  FOR  REVENUE(#) .", false, {&P::firstUnits}};
inline constexpr NumberPrompt firstRevenue{
    0, 0, 0, "$'S REVENUE/UNIT . . .", false, {&P::firstRevenuePerUnit, &P::basePricePerUnit}};
inline constexpr NumberPrompt firstDirectCost{0, 0, 2, ":($'s/UNIT) .", false, {&P::firstDirectCostPerUnit}, true};
inline constexpr NumberPrompt firstPayroll{0, 0, 4, "/PERIOD($) .", false, {&P::firstPayrollPerPeriod}, true};
inline constexpr NumberPrompt firstAdmin{0, 0, 5, "/PERIOD($) .", false, {&P::firstAdminPerPeriod}, true};

}  // namespace prompts

// The fixed-asset ad valorem rate, and the cost it gives on the depreciable assets.
void askFixedAssetAdValorem(App& app);

// Land, depreciable assets and investment tax credit, always asked together.
void askAssets(App& app);

}  // namespace quorvex::screens::entry
