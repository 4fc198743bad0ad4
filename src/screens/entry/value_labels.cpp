#include "screens/entry/value_labels.h"

#include <array>

namespace quorvex::screens::entry {
namespace {

struct ValueLabel {
    std::string_view name;
    std::string_view label;  // the screen's text; empty where a line label stands
    int lineLabel = 0;       // the user's line label (lineLabels[i]) that names the value
};

// The items of the data inputs screen, and the values spread from them or copied.
constexpr std::array valueLabels{
    ValueLabel{"units", "NUMBER OF UNITS"},
    ValueLabel{"firstUnits", "NUMBER OF UNITS"},
    ValueLabel{"revenuePerUnit", "DOLLARS/UNIT"},
    ValueLabel{"firstRevenuePerUnit", "DOLLARS/UNIT"},
    ValueLabel{"basePricePerUnit", "DOLLARS/UNIT"},
    ValueLabel{"otherIncome", "", 1},
    ValueLabel{"directCostPerUnit", "", 2},
    ValueLabel{"firstDirectCostPerUnit", "", 2},
    ValueLabel{"payrollCost", "", 4},
    ValueLabel{"firstPayrollPerPeriod", "", 4},
    ValueLabel{"adminGenCost", "", 5},
    ValueLabel{"firstAdminPerPeriod", "", 5},
    ValueLabel{"newFixedAssets", "NEW FIXED ASSETS"},
    ValueLabel{"depreciation", "DEPRECIATION"},
    ValueLabel{"firstDepreciation", "DEPRECIATION"},
    ValueLabel{"taxDebits", "TAX DEBITS"},
    ValueLabel{"taxCredits", "TAX CREDITS"},
    ValueLabel{"taxRate", "TAX RATE"},
    // The inflation grows every amount from period to period.
    ValueLabel{"inflationRate", "INFLATION"},
    ValueLabel{"escalationFactor", "INFLATION"},
    ValueLabel{"compoundingRate", "COMPOUND"},
    ValueLabel{"discountRate", "DISCOUNT"},
    ValueLabel{"borrowingRate", "BORROWING RATE"},
    ValueLabel{"shownBorrowingRate", "BORROWING RATE"},
    ValueLabel{"savedBorrowingRate", "BORROWING RATE"},
    ValueLabel{"reinvestmentRate", "REINVESTMENT RATE"},
    ValueLabel{"shownReinvestmentRate", "REINVESTMENT RATE"},
    ValueLabel{"savedReinvestmentRate", "REINVESTMENT RATE"},
    ValueLabel{"workingCapitalRate", "WORKING CAPITAL"},
    ValueLabel{"revenueAdValoremRate", "", 3},
    ValueLabel{"inventoryAdValoremRate", "", 6},
    ValueLabel{"fixedAssetAdValoremRate", "", 7},
    ValueLabel{"fixedAssetAdValoremCost", "", 7},
    ValueLabel{"fixedAssetAdValorem", "", 7},
    ValueLabel{"landCost", "LAND COSTS"},
    ValueLabel{"depreciableAssets", "DEPRECIABLE ASSETS"},
    ValueLabel{"investmentTaxCredit", "INVEST. TAX CREDIT"},
    ValueLabel{"beginningInvestment", "BEGIN.INVEST"},
    ValueLabel{"initialEquity", "EQUITY"},
};

// The widest a line label stands on the data inputs screen.
constexpr std::size_t longestLineLabel = 22;

}  // namespace

std::string valueLabel(const model::Project& project, std::string_view name)
{
    for (const ValueLabel& value : valueLabels)
        if (value.name == name)
            return value.lineLabel > 0 ? project.lineLabels[value.lineLabel].substr(0, longestLineLabel)
                                       : std::string(value.label);
    return "a figure of the project";
}

}  // namespace quorvex::screens::entry
