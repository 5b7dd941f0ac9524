#include "ball/BallCollision.h"

#include <cmath>

void CollidePair(BallKinematics& self, BallKinematics& other, int nRadius, BOOL bGlancing, BOOL bBumping) {
    const float dx = other.fX - self.fX;
    const float dy = other.fY - self.fY;
    const float fDistSq = dx * dx + dy * dy;
    const float d = std::sqrt(fDistSq);
    const float fOverlap = static_cast<float>(2 * nRadius) - d;
    // Coincident centres have no direction of their own; any fixed one keeps
    // both balls finite, and the push then separates them.
    const float nx = d != 0.0f ? dx / d : 1.0f;
    const float ny = d != 0.0f ? dy / d : 0.0f;

    if (fOverlap > 0.0f && bGlancing) {
        const float h = fOverlap * 0.5f;
        self.fX = self.fX - nx * h;
        self.fY = self.fY - ny * h;
        other.fX = other.fX + nx * h;
        other.fY = other.fY + ny * h;
    }
    if (fOverlap >= 0.0f && bBumping) {
        const float ux = self.fVX;
        const float uy = self.fVY;
        const float wx = other.fVX;
        const float wy = other.fVY;
        const float t = nx * uy - ny * ux;  // this ball's tangential component
        const float n = nx * wx + ny * wy;  // the other's normal component
        self.fVX = nx * n - ny * t;
        self.fVY = ny * n + nx * t;
        other.fVX = ux + wx - self.fVX;
        other.fVY = uy + wy - self.fVY;
    }
}
