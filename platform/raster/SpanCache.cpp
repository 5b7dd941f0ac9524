/*
 * Builds each size's span table on first request and returns the stored one afterwards.
 */
#include "platform/raster/SpanCache.h"

const EllipseSpans& SpanCache::spans(int width, int height) {
    return tables_.try_emplace({width, height}, width, height).first->second;
}

void SpanCache::trim() {
    if (tables_.size() > kMaxSizes) tables_.clear();
}
