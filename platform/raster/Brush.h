// A brush object: solid or hatched, filling the inside of shapes.
#pragma once

#include "platform/raster/GdiObject.h"

class CBrush : public CGdiObject {
public:
    CBrush() = default;

    // Both fail when this already holds a brush, or for an unknown style.
    BOOL CreateSolidBrush(COLORREF colour);
    BOOL CreateHatchBrush(int style, COLORREF colour);

    // Fills *logBrush with the brush's kind, colour and hatch style; 0 when
    // this holds no brush.
    int GetLogBrush(LOGBRUSH* logBrush) const;

    // The held brush, or nullptr when empty or holding something else.
    HBRUSH GetBrush() const;
};
