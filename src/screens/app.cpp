/*
 * Counts the wipes made while the session has no wink rate, and from the fourth on animates them
 * at a rate stored there.
 */
#include "screens/app.h"

namespace quorvex::screens {

void App::wipe()
{
    float& winkRate = session.winkRate;
    float& wipeCount = session.wipeCount;
    if (winkRate == 0) wipeCount = wipeCount + 1;
    if (wipeCount > 3 && winkRate == 0) winkRate = 800;
    const bool animated = wipeCount >= 4;
    if (animated && wipeCount < 8) wipeCount = wipeCount + 1;
    console.wipe(animated, winkRate, wipeCount < 7 ? "TOO SLOW?   GO TO 'ETC' MENU & INCREASE WINK RATE." : "");
}

}  // namespace quorvex::screens
