/*
 * Tests typed answers and computes the values that follow from them. No state is kept here:
 * results are returned or written into the ProjectData passed in, whose source fields must be set
 * before a derive function runs.
 */
#include "model/entry_rules.h"

namespace quorvex::model {

bool isTimeFrameAccepted(float analysisPeriods) { return analysisPeriods >= 3 && analysisPeriods <= maxPeriods; }

bool isProjectLifeAccepted(float projectLife) { return projectLife >= 3; }

// The flags are cleared before the answer is compared, so a refused answer such as "Rr" also drops
// the earlier choice.
bool chooseAnalysisMode(ProjectData& data, std::string_view answer)
{
    data.modeRateOfReturn = 0;
    data.modeLifeCycle = 0;
    data.modePresentValue = 0;
    if (answer == "RR" || answer == "rr")
        data.modeRateOfReturn = 1;
    else if (answer == "LC" || answer == "lc")
        data.modeLifeCycle = 1;
    else if (answer == "PV" || answer == "pv")
        data.modePresentValue = 1;
    else
        return false;
    return true;
}

float percentAsFraction(float percent) { return percent / 100; }

// A period equal to the time frame is accepted; the lower end is not tested here.
bool isListPeriodAccepted(float period, float analysisPeriods) { return !(period > analysisPeriods); }

float enteredTaxCredit(float period, float amount, float investmentTaxCredit)
{
    return period == 1 ? amount + investmentTaxCredit : amount;
}

void deriveFixedAssetAdValoremCost(ProjectData& data)
{
    data.fixedAssetAdValoremCost = data.fixedAssetAdValoremRate * data.depreciableAssets;
}

// The life is a divisor and must not be 0. Assets of 90000, land of 10000 and a life of 10 give an
// investment of 100000 and a depreciation of 8100; an equity of 4000 is below 5000 and becomes 0,
// while 6000 stays.
void deriveEntryValues(ProjectData& data)
{
    data.beginningInvestment = data.depreciableAssets + data.landCost;
    data.firstDepreciation = data.depreciableAssets * 0.9f / data.projectLife;
    if (0.05f * data.beginningInvestment > data.initialEquity) data.initialEquity = 0;
}

// Taken as unsigned, so bytes from 128 up pass instead of counting as negative.
bool isLabelCharacter(unsigned char character) { return character >= 32 && character != 127 && character != '"'; }

}  // namespace quorvex::model
