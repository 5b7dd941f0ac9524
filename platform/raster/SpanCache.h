// Keeps the span tables of recently drawn ellipse sizes, so drawing the
// same ball again costs no arithmetic and no allocation. One per DC, so
// DCs on different threads share nothing.
#pragma once

#include <map>
#include <utility>

#include "platform/raster/EllipseSpans.h"

class SpanCache {
public:
    // More distinct sizes than this, and trim() starts the cache afresh.
    static constexpr std::size_t kMaxSizes = 32;

    // The table for a width x height ellipse, valid until the next trim().
    const EllipseSpans& spans(int width, int height);
    // Forgets every table if there are too many; called when none is in use.
    void trim();

private:
    std::map<std::pair<int, int>, EllipseSpans> tables_;
};
