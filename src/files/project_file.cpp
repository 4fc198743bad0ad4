#include "files/project_file.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

#include "files/field_reader.h"
#include "files/file_errors.h"
#include "text/number_text.h"

namespace quorvex::files {
namespace {

using model::ProjectData;
using model::Series;

using ScalarField = std::variant<float ProjectData::*, std::string ProjectData::*>;

// The lines of scalars after the title line, in file order.
const std::initializer_list<ScalarField> scalarLines[] = {
    {&ProjectData::modeRateOfReturn, &ProjectData::modeLifeCycle, &ProjectData::modePresentValue,
     &ProjectData::landCost, &ProjectData::otherIncomeMark},
    {&ProjectData::workingCapitalRate, &ProjectData::taxRate, &ProjectData::inflationRate, &ProjectData::discountRate,
     &ProjectData::firstRevenuePerUnit},
    {&ProjectData::firstUnits, &ProjectData::firstDirectCostPerUnit, &ProjectData::firstPayrollPerPeriod,
     &ProjectData::compoundingRate},
    {&ProjectData::reinvestmentRate, &ProjectData::borrowingRate, &ProjectData::firstDepreciation,
     &ProjectData::fixedAssetAdValoremRate},
    {&ProjectData::investmentTaxCredit, &ProjectData::initialEquity, &ProjectData::nonTaxedGain,
     &ProjectData::spareValue, &ProjectData::firstAdminPerPeriod},
    {&ProjectData::revenueAdValoremRate, &ProjectData::escalationFactor, &ProjectData::inventoryAdValoremRate,
     &ProjectData::fixedAssetAdValoremCost, &ProjectData::depreciableAssets},
};

// The lines of one period group; the older layout has the first four only.
const std::initializer_list<Series ProjectData::*> groupLines[] = {
    {&ProjectData::newFixedAssets, &ProjectData::depreciation},
    {&ProjectData::revenuePerUnit, &ProjectData::directCostPerUnit, &ProjectData::otherIncome},
    {&ProjectData::units, &ProjectData::payrollCost},
    {&ProjectData::adminGenCost, &ProjectData::fixedAssetAdValorem},
    {&ProjectData::taxDebits, &ProjectData::taxCredits},
};
constexpr std::size_t olderGroupLines = 4;
constexpr int currentLabels = 10;
constexpr int olderLabels = 9;
constexpr float fewestPeriods = 3;

// Every period counted by a group: p = 1, 2, ... while p is at most the life.
template <typename Visit>
void forEachPeriod(float life, Visit visit)
{
    for (int p = 1; static_cast<float>(p) <= life; ++p) visit(p);
}

class LineWriter {
public:
    explicit LineWriter(std::ostream& output) : output_(output) {}

    void field(float value, bool printNumberForm = false)
    {
        if (!std::isfinite(value))
            raise(model::errorNumber::overflow, "a value of the project is too large to be saved");
        separate();
        line_ += text::numberText(value);
        if (printNumberForm) line_ += ' ';
    }
    // A text between double quotes when it holds a comma, or when keepBlanks and it
    // starts or ends with a blank, which the reader drops from a text without quotes.
    void field(const std::string& text, bool keepBlanks = false)
    {
        separate();
        const bool padded = keepBlanks && !text.empty() && (text.front() == ' ' || text.back() == ' ');
        line_ += text.find(',') == std::string::npos && !padded ? text : '"' + text + '"';
    }
    // A text followed by the comma that ends a label line.
    void label(const std::string& text)
    {
        field(text);
        line_ += ',';
    }
    void endLine()
    {
        line_ += "\r\n";
        text_ += line_;
        line_.clear();
        first_ = true;
    }
    // Hands the whole file to the stream at once: nothing is written when a value fails.
    void finish() { output_ << text_; }

private:
    void separate()
    {
        if (!first_) line_ += ',';
        first_ = false;
    }

    std::ostream& output_;
    std::string text_;
    std::string line_;
    bool first_ = true;
};

void checkPeriods(float periods, const char* what)
{
    if (!(periods >= fewestPeriods && periods <= static_cast<float>(model::maxPeriods)))
        raise(fileError::subscriptOutOfRange,
              std::string("the file's ") + what + " is " + text::numberText(periods) + ", not 3 to 200 periods");
}

}  // namespace

void writeProjectFile(const model::Project& project, std::ostream& output)
{
    LineWriter line(output);
    line.field(std::string(currentVersion));
    line.endLine();
    line.field(project.projectTitle, true);
    line.field(project.analysisPeriods);
    line.field(project.projectLife);
    line.endLine();
    for (const auto& fields : scalarLines) {
        for (const ScalarField& member : fields)
            std::visit([&](auto pointer) { line.field(project.*pointer); }, member);
        line.endLine();
    }
    for (int i = 1; i <= currentLabels; ++i) {
        line.label(project.lineLabels[i]);
        line.endLine();
    }
    forEachPeriod(project.projectLife, [&](int p) {
        for (std::size_t g = 0; g < std::size(groupLines); ++g) {
            const bool lastLine = g + 1 == std::size(groupLines);
            for (const auto series : groupLines[g]) line.field((project.*series)[p], lastLine);
            line.endLine();
        }
    });
    line.finish();
}

void readProjectFile(std::istream& input, model::Project& project)
{
    FieldReader fields(input);
    const std::string fileVersion = fields.readText();
    const bool current = fileVersion == currentVersion;
    project.projectTitle = current ? fields.readText() : fileVersion;
    project.analysisPeriods = fields.readNumber();
    project.projectLife = fields.readNumber();
    checkPeriods(project.analysisPeriods, "time frame");

    for (const auto& line : scalarLines) {
        for (const ScalarField& member : line) {
            std::visit(
                [&](auto pointer) {
                    if constexpr (std::is_same_v<decltype(pointer), float ProjectData::*>)
                        project.*pointer = fields.readNumber();
                    else
                        project.*pointer = fields.readText();
                },
                member);
        }
    }

    // Each label line is a text and the empty number after its comma.
    for (int i = 1; i <= (current ? currentLabels : olderLabels); ++i) {
        project.lineLabels[i] = fields.readText();
        fields.readNumber();
    }

    // A life longer than the time frame, however long, is reduced to it first.
    if (project.analysisPeriods < project.projectLife) project.projectLife = project.analysisPeriods;
    checkPeriods(project.projectLife, "project life");
    const std::size_t linesPerGroup = current ? std::size(groupLines) : olderGroupLines;
    forEachPeriod(project.projectLife, [&](int p) {
        for (std::size_t g = 0; g < linesPerGroup; ++g)
            for (const auto series : groupLines[g]) (project.*series)[p] = fields.readNumber();
    });

    project.shownBorrowingRate = project.savedBorrowingRate = project.borrowingRate;
    project.shownReinvestmentRate = project.savedReinvestmentRate = project.reinvestmentRate;
    project.beginningInvestment = project.depreciableAssets + project.landCost;
}

}  // namespace quorvex::files
