/*
 * Shows five periods of the project's inputs side by side and lets the arrow keys move that
 * window. runPeriodStrip redraws before each key, so a scroll only has to change
 * session.firstShownPeriod, and the next pass shows the result. That field is shared with the
 * output pages, whose settleWindow also sets it, so the strip may open at the period they showed
 * last or find a 0 there. Keys other than the arrows end the loop with a route.
 */
#include "screens/entry/period_strip.h"

#include <algorithm>
#include <cmath>

#include "console/keys.h"
#include "console/print_using.h"
#include "text/number_text.h"

namespace quorvex::screens::entry {
namespace {

using model::ProjectData;

constexpr int stripColumn = 24;
constexpr int periodsShown = 5;
// Equal to the length of the pictures below, so the heads, the units and the picture rows line up.
// Five cells and the closing space take 56 columns, from 24 to 79.
constexpr std::size_t cellWidth = 11;

// A text right-aligned in one cell; a longer text keeps its first 11 characters.
std::string rightAligned(const std::string& text)
{
    if (text.size() >= cellWidth) return text.substr(0, cellWidth);
    return std::string(cellWidth - text.size(), ' ') + text;
}

// The value of a series in a period of the strip; a period outside the tables (only a
// window that another screen left there) shows 0.
float valueAt(const model::Series& series, float period)
{
    const int column = model::periodColumn(period);
    return column >= 0 && column <= model::maxPeriods ? series[column] : 0.0f;
}

struct StripRow {
    model::Series ProjectData::*series;
    const char* picture;
};

// Drawn from row 8 downwards in this order, so the nine entries fill rows 8 to 16; moving one
// moves its row on the screen. The credits come from the copy kept at entry, not from the
// taxCredits series.
constexpr StripRow pictureRows[] = {
    {&ProjectData::revenuePerUnit, "#######,.##"},    {&ProjectData::otherIncome, "#########,."},
    {&ProjectData::directCostPerUnit, "#########,."}, {&ProjectData::payrollCost, "#########,."},
    {&ProjectData::adminGenCost, "#########,."},      {&ProjectData::newFixedAssets, "#########,."},
    {&ProjectData::depreciation, "#########,."},      {&ProjectData::taxDebits, "#########,."},
    {&ProjectData::taxCreditsEntered, "#########,."},
};

// The return point of the strip: a later "/" replaces one still pending.
void leaveStripReturnPoint(App& app)
{
    std::erase(app.returnPoints, Route::lineNumberPrompt);
    app.leaveReturnPoint(Route::lineNumberPrompt);
}

}  // namespace

void drawPeriodStrip(console::Console& console, const model::Project& project, Session& session)
{
    // settleWindow of the output pages can leave 0 here, which is no period to start from.
    if (session.firstShownPeriod == 0) session.firstShownPeriod = 1;
    const auto period = [&](int k) { return session.firstShownPeriod + static_cast<float>(k); };

    console.locate(6, stripColumn);
    console.setColor(black, lightCyan);
    for (int k = 0; k < periodsShown; ++k)
        console.printText(rightAligned(project.lineLabels[8] + text::numberText(period(k))));
    console.printText(" ");

    console.setColor(brightWhite, blue);
    console.locate(7, stripColumn);
    // Units are shown as whole numbers rounded down, so 12.7 shows as 12.
    for (int k = 0; k < periodsShown; ++k)
        console.printText(rightAligned(text::numberText(std::floor(valueAt(project.units, period(k))))));
    console.printText(" ");
    int row = 8;
    for (const StripRow& line : pictureRows) {
        console.locate(row++, stripColumn);
        for (int k = 0; k < periodsShown; ++k)
            printUsing(console, line.picture, valueAt(project.*line.series, period(k)));
        console.printText(" ");
    }
    console.setColor(yellow, black);
}

void scrollPeriodStrip(const model::Project& project, Session& session, float step)
{
    float& first = session.firstShownPeriod;
    first = first + step;
    // Takes back a step that would push the fifth cell past the time frame: with 10 periods, a
    // step right from 6 gives 7, and 7 + 4 is 11, so it returns to 6.
    if (first + 4 > project.analysisPeriods) first = first - 1;
    if (first < 1) first = first + 1;
    // Needed for time frames of three periods or fewer. With 3 periods, a step left from 1 gives
    // 0; 0 + 4 is over 3, so it drops to -1, the line above lifts it to 0, and this one restores
    // 1.
    if (first == 0) first = 1;
}

Route runPeriodStrip(App& app)
{
    model::Project& project = app.project;
    console::Console& console = app.console;
    for (;;) {
        drawPeriodStrip(console, project, app.session);
        // Tested after the drawing, so a resumed edit still has the strip on the screen although
        // no key is awaited.
        if (app.session.dataState == DataState::resumed) return Route::lineNumberPrompt;
        const std::string stripKey = console.waitKey();
        if (stripKey == console::keys::left || stripKey == console::keys::right) {
            scrollPeriodStrip(project, app.session, stripKey == console::keys::right ? 1.0f : -1.0f);
        } else if (stripKey == "/") {
            leaveStripReturnPoint(app);
            return Route::commandBarRestoring;
        } else if (stripKey == console::keys::escape) {
            app.session.keyIn = "S";
            app.wipe();
            return Route::outputScreen;
        } else if (stripKey == "R") {
            app.session.keyIn = "N";
            return Route::refreshPass;
        } else {
            // The key itself is not kept: the prompt reads a line of its own.
            return Route::lineNumberPrompt;
        }
    }
}

}  // namespace quorvex::screens::entry
