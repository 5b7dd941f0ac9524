// A pause of the GUI thread that keeps its windows drawn.
#pragma once

#include "platform/WinDef.h"

// Pauses the calling thread for at least dwMilliseconds. On the GUI thread,
// while no window is being destroyed, the event loop's timers and paints go
// on meanwhile, so a long series of pauses keeps the windows moving; user
// input, a closing window and the signal pipe wait until the pause is over,
// so no command runs inside it. Elsewhere it is a plain Sleep.
void AfxPaintingSleep(DWORD dwMilliseconds);
