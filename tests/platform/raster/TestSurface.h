// Pixels owned by a test, with a DC drawing on them. Rows carry a few
// padding pixels that no drawing may touch.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/Dc.h"

class TestSurface {
public:
    static constexpr int kPadding = 3;
    static constexpr std::uint32_t kPaddingPixel = 0x00ABCDEFu;

    TestSurface(int width, int height, COLORREF fill = RGB(255, 255, 255));

    CDC& dc();
    int width() const;
    int height() const;
    COLORREF at(int x, int y) const;
    std::uint32_t raw(int x, int y) const;
    void fill(COLORREF colour);
    bool paddingUntouched() const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    CDC dc_;
};
