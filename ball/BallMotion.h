// The per-tick motion arithmetic of one ball, apart from threads and
// windows. Every result is a 32-bit float, rounded where it is stored.
#pragma once

#include "ball/BallKinematics.h"
#include "platform/WinDef.h"

// The ball's bounding square: its rounded centre with nRadius on each side.
RECT BoundingSquare(float fX, float fY, int nRadius);

// Reflects the ball at the edges of rcClient, by the square rcBall computed
// at the start of the tick. Per axis the low edge is tested first; the high
// edge only when the low one was not hit. A hit negates the velocity
// component, whatever its sign, and moves the centre back by the overlap.
void WallStep(BallKinematics& k, const RECT& rcBall, const RECT& rcClient);

// Moves the centre by the velocity, x first.
void AdvanceStep(BallKinematics& k);
