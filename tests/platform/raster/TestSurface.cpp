/*
 * Keeps a block of 32-bit pixels and attaches a DC to it, so what the DC draws can be read back
 * directly. Rows are width plus kPadding pixels long, and every index and the DC's line length
 * must use that same stride. The padding starts with a marker value that fill() leaves alone,
 * which lets paddingUntouched() detect writes past a row's end.
 */
#include "TestSurface.h"

#include <stdexcept>

namespace {
// Swaps red and blue: RGB(0x12, 0x34, 0x56) is 0x00563412 and becomes 0xFF123456.
constexpr std::uint32_t toRaw(COLORREF c) {
    return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
}  // namespace

TestSurface::TestSurface(int width, int height, COLORREF fill)
    : width_(width), height_(height), pixels_(std::size_t(width + kPadding) * std::size_t(height), kPaddingPixel) {
    // The parameter hides the method of the same name, hence this->.
    this->fill(fill);
    const int bytesPerLine = (width + kPadding) * int(sizeof(std::uint32_t));
    if (!dc_.AttachSurface(pixels_.data(), width, height, bytesPerLine, SIZE{800, 600})) {
        throw std::runtime_error("AttachSurface failed");
    }
}

CDC& TestSurface::dc() { return dc_; }
int TestSurface::width() const { return width_; }
int TestSurface::height() const { return height_; }

std::uint32_t TestSurface::raw(int x, int y) const {
    return pixels_[std::size_t(y) * std::size_t(width_ + kPadding) + std::size_t(x)];
}

COLORREF TestSurface::at(int x, int y) const {
    const std::uint32_t p = raw(x, y);
    return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p));
}

void TestSurface::fill(COLORREF colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            pixels_[std::size_t(y) * std::size_t(width_ + kPadding) + std::size_t(x)] = toRaw(colour);
        }
    }
}

bool TestSurface::paddingUntouched() const {
    for (int y = 0; y < height_; ++y) {
        for (int x = width_; x < width_ + kPadding; ++x) {
            if (raw(x, y) != kPaddingPixel) return false;
        }
    }
    return true;
}
