/*
 * Draws a ball's random velocity and colour, and derives hatch colours that contrast with it.
 */
#include "ball/BallStart.h"

#include "platform/core/Runtime.h"

BallStart DrawBallStart() {
    BallStart start{};
    start.fVX = static_cast<float>(crt::rand() % 9 - 4);
    start.fVY = static_cast<float>(crt::rand() % 9 - 4);
    const int blue = crt::rand() % 256;
    const int green = crt::rand() % 256;
    const int red = crt::rand() % 256;
    start.crFill = RGB(BYTE(red), BYTE(green), BYTE(blue));
    return start;
}

COLORREF HatchColour(COLORREF crFill) {
    const int sum = GetRValue(crFill) + GetGValue(crFill) + GetBValue(crFill);
    return sum > 312 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

// Fill 0x0000FF sums to 255, so its hatch is white; the result, 0x0000FF, XORed with the fill and
// inverted gives 0xFFFFFF.
COLORREF HatchXorColour(COLORREF crFill) { return HatchColour(crFill) ^ crFill ^ 0xFFFFFFu; }
