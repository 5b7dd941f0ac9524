#pragma once

// A ball's centre (client pixels) and velocity (pixels per tick), the state
// that the motion step and the collision work on.
struct BallKinematics {
    float fX;
    float fY;
    float fVX;
    float fVY;
};
