#include "platform/raster/SpanCache.h"

const EllipseSpans& SpanCache::spans(int width, int height) {
    const std::pair<int, int> key{width, height};
    auto found = tables_.find(key);
    if (found == tables_.end()) {
        if (tables_.size() >= kMaxSizes) tables_.clear();
        found = tables_.try_emplace(key, width, height).first;
    }
    return found->second;
}
