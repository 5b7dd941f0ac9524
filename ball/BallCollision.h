// Contact between two balls, apart from threads: a pure function of the two
// states. "Self" is the ball whose thread handles the pair (the one earlier
// in the list), "other" the ball behind it.
#pragma once

#include "ball/BallKinematics.h"
#include "platform/WinDef.h"

// Glancing: overlapping balls (overlap > 0) are pushed apart along the line
// of their centres, each by half the overlap. Bumping: balls that touch or
// overlap (overlap >= 0) exchange the velocity components along that line
// and keep the ones across it. Both use the distance and normal computed
// before the push. Balls whose distance is 0 (coincident centres) take the
// x axis as their normal, so that the result stays finite.
void CollidePair(BallKinematics& self, BallKinematics& other, int nRadius, BOOL bGlancing, BOOL bBumping);

// True when the two centres are so far apart that CollidePair would change
// nothing: a cheap, exact way to skip the square root for the common case.
// False for NaN, so such a pair always takes the full path.
inline bool CannotTouch(float fSelfX, float fSelfY, float fOtherX, float fOtherY, int nRadius) {
    // Beyond (2r + 1)^2 squared, the rounded distance exceeds 2r and the
    // overlap is negative. No test per axis comes first: which side the
    // other ball lies on is a coin toss, and branches on it would be
    // mispredicted half the time, while this one almost always goes the
    // same way. (A difference beyond 2r + 1 on one axis already puts the
    // rounded sum beyond the limit.)
    const float dx = fOtherX - fSelfX;
    const float dy = fOtherY - fSelfY;
    const float fLimit = static_cast<float>(2 * nRadius + 1);
    const float fDistSq = dx * dx + dy * dy;
    return static_cast<double>(fDistSq) > static_cast<double>(fLimit) * fLimit;
}
