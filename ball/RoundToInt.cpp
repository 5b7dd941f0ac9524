#include "ball/RoundToInt.h"

#include <climits>
#include <cmath>

int RoundToInt(float v) {
    if (std::isnan(v)) return 0;
    float a = std::fabs(v);
    // Converting a float of 2^31 or more to int would be undefined.
    if (a >= 2147483648.0f) return v > 0.0f ? INT_MAX : INT_MIN;
    const float frac = a - std::trunc(a);
    if (!(frac < 0.5f)) a = a + 1.0f;  // only below 2^23, where a has a fraction
    const int n = static_cast<int>(a);
    return v > 0.0f ? n : -n;
}
