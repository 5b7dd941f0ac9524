#pragma once

// Rounds to the nearest int, halves away from zero. The fraction is taken
// before anything is added, so a value just below a half never rounds up
// through the rounding of a float addition. Every intermediate is a 32-bit
// float. NaN gives 0; magnitudes of 2^31 and more saturate to INT_MAX or
// INT_MIN.
int RoundToInt(float v);
