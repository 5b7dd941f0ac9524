// The random start values of a ball and the colours of its brushes.
#pragma once

#include "platform/WinDef.h"

struct BallStart {
    float fVX;
    float fVY;
    COLORREF crFill;
};

// Draws exactly five values from the calling thread's generator: velocity x
// and y (whole numbers from -4 to 4), then blue, green and red.
BallStart DrawBallStart();

// The selection hatch: black on light balls (red + green + blue > 312),
// white on dark ones.
COLORREF HatchColour(COLORREF crFill);
// The hatch colour for XOR drawing: drawn with NOT(source XOR destination)
// over the ball's own colour, it shows the plain hatch colour.
COLORREF HatchXorColour(COLORREF crFill);
