/*
 * Turns the engine's progress calls into coloured text on a console that it refers to but does not
 * own. The run and step marks print wherever the cursor stands, so the order of the calls shapes
 * the screen.
 */
#include "screens/calculation/console_progress.h"

#include "console/print_using.h"
#include "screens/colours.h"

namespace quorvex::screens::calculation {

void ConsoleProgress::calculationStarted()
{
    console_.checkInterruption();
    console_.clearScreen();
    console_.locate(1, 15);
    console_.setColor(brightWhite, blue);
    console_.printText(" N O W   C O M P U T I N G  *  *  *  *  ", true);
    console_.setColor(yellow, black);
    console_.newLine();
    // Flushed so that the banner does not wait in a buffer while the computing goes on.
    console_.flush();
}

void ConsoleProgress::equityFound(engine::EquityLine line, float equity)
{
    console_.checkInterruption();
    switch (line) {
    case engine::EquityLine::initial: console::printUsing(console_, "EQUITY = $##########,.", equity, true); break;
    case engine::EquityLine::rsEquity:
        console_.setColor(yellow, black);
        console::printUsing(console_, "R.S.EQUITY = $##########,.", equity, true);
        break;
    case engine::EquityLine::limitedByInvestment:
        console_.setColor(lightRed, black);
        console::printUsing(console_, " EQUITY LIMITED BY INITIAL INVESTMENT $##########,.", equity, true);
        // Back to yellow, so that text printed next does not inherit the warning's red.
        console_.setColor(yellow, black);
        break;
    case engine::EquityLine::nonLeveraged:
        console_.setColor(brightWhite, black);
        console::printUsing(console_, "N.L. EQUITY = $##########,.", equity, true);
        break;
    }
}

void ConsoleProgress::runStarted()
{
    console_.checkInterruption();
    console_.setColor(lightGreen, black);
    console_.printText("$");
    console_.flush();
}

void ConsoleProgress::solverStepped(engine::StepMark mark)
{
    console_.checkInterruption();
    // Indexed by the mark's numeric value, so the colours must keep the order of the StepMark
    // enumerators, and a new enumerator needs a colour here.
    constexpr Colour colours[] = {yellow, red, lightCyan};  // rate or price, investment, R.S. equity
    console_.setColor(colours[static_cast<int>(mark)], black);
    console_.printText("~");
}

void ConsoleProgress::capitalizedValueFound(float beginningInvestment)
{
    console_.checkInterruption();
    // Jumps to a fixed place, unlike the marks, and leaves the cursor after the number.
    console_.locate(5, 10);
    console_.setColor(black, brightWhite);
    console_.printText(" CAPITALIZED P.V.= $ ");
    console_.printNumber(beginningInvestment, true);
    console_.setColor(yellow, black);
}

}  // namespace quorvex::screens::calculation
