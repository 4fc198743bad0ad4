#include "screens/calculation/console_progress.h"

#include "console/print_using.h"

namespace quorvex::screens::calculation {

void ConsoleProgress::calculationStarted()
{
    console_.clearScreen();
    console_.locate(1, 15);
    console_.setColor(15, 1);
    console_.printText(" N O W   C O M P U T I N G  *  *  *  *  ", true);
    console_.setColor(14, 0);
    console_.newLine();
    console_.flush();
}

void ConsoleProgress::equityFound(engine::EquityLine line, float equity)
{
    switch (line) {
    case engine::EquityLine::initial:
        console::printUsing(console_, "EQUITY = $##########,.", equity, true);
        break;
    case engine::EquityLine::rsEquity:
        console_.setColor(14, 0);
        console::printUsing(console_, "R.S.EQUITY = $##########,.", equity, true);
        break;
    case engine::EquityLine::limitedByInvestment:
        console_.setColor(12, 0);
        console::printUsing(console_, " EQUITY LIMITED BY INITIAL INVESTMENT $##########,.", equity, true);
        console_.setColor(14, 0);
        break;
    case engine::EquityLine::nonLeveraged:
        console_.setColor(15, 0);
        console::printUsing(console_, "N.L. EQUITY = $##########,.", equity, true);
        break;
    }
}

void ConsoleProgress::runStarted()
{
    console_.setColor(10, 0);
    console_.printText("$");
    console_.flush();
}

void ConsoleProgress::solverStepped(engine::StepMark mark)
{
    constexpr int colours[] = {14, 4, 11};  // rate or price, investment, R.S. equity
    console_.setColor(colours[static_cast<int>(mark)], 0);
    console_.printText("~");
}

void ConsoleProgress::capitalizedValueFound(float beginningInvestment)
{
    console_.locate(5, 10);
    console_.setColor(0, 15);
    console_.printText(" CAPITALIZED P.V.= $ ");
    console_.printNumber(beginningInvestment, true);
    console_.setColor(14, 0);
}

}  // namespace quorvex::screens::calculation
