#include "platform/ui/qt/RowDisjointGroups.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

// Taken by their tops, each rectangle joins a group whose last one has
// ended above it, or starts a group of its own: interval colouring, which
// needs no more groups than the deepest row.
std::vector<std::vector<RECT>> RowDisjointGroups(const std::vector<RECT>& rects) {
    std::vector<RECT> byTop;
    std::copy_if(rects.begin(), rects.end(), std::back_inserter(byTop),
                 [](const RECT& rc) { return !IsRectEmpty(&rc); });
    std::stable_sort(byTop.begin(), byTop.end(), [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::vector<std::vector<RECT>> groups;
    using Ending = std::pair<LONG, std::size_t>;  // a group's last bottom edge, and the group
    std::priority_queue<Ending, std::vector<Ending>, std::greater<>> endings;
    for (const RECT& rc : byTop) {
        std::size_t group = groups.size();
        if (!endings.empty() && endings.top().first <= rc.top) {
            group = endings.top().second;
            endings.pop();
        } else {
            groups.emplace_back();
        }
        groups[group].push_back(rc);
        endings.emplace(rc.bottom, group);
    }
    return groups;
}
