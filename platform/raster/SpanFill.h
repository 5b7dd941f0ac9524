// Loops that combine a run of pixels with a colour. No bounds checks and no
// per-pixel decisions beyond the mix mode fixed at compile time: callers
// clip first.
#pragma once

#include <array>
#include <cstdint>

#include "platform/raster/MixMode.h"

template <int Mode>
void fillSpan(std::uint32_t* row, int begin, int end, std::uint32_t colour) {
    for (int x = begin; x < end; ++x) row[x] = mixPixel<Mode>(colour, row[x]);
}

// One row of an 8-wide pattern: the colour for each x & 7, and a mask that
// is all ones where the pixel is combined and zero where it is left alone.
struct PatternRow {
    std::array<std::uint32_t, 8> colour{};
    std::array<std::uint32_t, 8> mask{};
};

template <int Mode>
void fillPatternSpan(std::uint32_t* row, int begin, int end, const PatternRow& pattern) {
    for (int x = begin; x < end; ++x) {
        const std::uint32_t dest = row[x];
        const std::uint32_t mask = pattern.mask[x & 7];
        row[x] = (mixPixel<Mode>(pattern.colour[x & 7], dest) & mask) | (dest & ~mask);
    }
}
