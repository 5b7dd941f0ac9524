#pragma once

#include "platform/core/Event.h"

// The process-wide stop event: manual-reset, non-signaled at start. While it
// is signaled, every ball thread leaves its motion loop at its next check.
// Only the field's Reset sets and clears it.
extern CEvent g_evStopBalls;
