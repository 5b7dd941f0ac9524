/*
 * Holds the single stop event that the ball threads share.
 */
#include "ball/StopEvent.h"

// TRUE is manual reset: an auto-reset event would release just one waiting thread.
CEvent g_evStopBalls(FALSE, TRUE);
