#include "ball/BallMotion.h"

#include <algorithm>
#include <climits>

#include "ball/RoundToInt.h"

namespace {
// Keeps centre plus or minus the radius within int, for centres that no
// sane field produces but that must not overflow either.
int ClampCentre(float v, int nRadius) { return std::clamp(RoundToInt(v), INT_MIN + nRadius, INT_MAX - nRadius); }
}  // namespace

RECT BoundingSquare(float fX, float fY, int nRadius) {
    const int rx = ClampCentre(fX, nRadius);
    const int ry = ClampCentre(fY, nRadius);
    RECT rc;
    SetRect(&rc, rx - nRadius, ry - nRadius, rx + nRadius, ry + nRadius);
    return rc;
}

namespace {
// One axis of the wall step. dLow and dHigh are the room left to the low and
// high edge (0 or less means the square touches or crosses it); 64 bits wide
// so that no difference of two ints overflows.
void ReflectAxis(float& fPos, float& fVel, long long dLow, long long dHigh) {
    if (dLow <= 0) {
        fVel = fVel * -1.0f;
        fPos = fPos - static_cast<float>(dLow);
    } else if (dHigh <= 0) {
        fVel = fVel * -1.0f;
        fPos = fPos + static_cast<float>(dHigh);
    }
}
}  // namespace

void WallStep(BallKinematics& k, const RECT& rcBall, const RECT& rcClient) {
    ReflectAxis(k.fX, k.fVX, 0LL + rcBall.left - rcClient.left, 0LL + rcClient.right - rcBall.right);
    ReflectAxis(k.fY, k.fVY, 0LL + rcBall.top - rcClient.top, 0LL + rcClient.bottom - rcBall.bottom);
}

void AdvanceStep(BallKinematics& k) {
    k.fX = k.fX + k.fVX;
    k.fY = k.fY + k.fVY;
}
