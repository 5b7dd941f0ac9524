#include "platform/ui/FileLimit.h"

bool AfxEnsureFileLimit(rlim_t* pLimit) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kLeastFileLimit) {
        return true;
    }
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kLeastFileLimit) {
        limit.rlim_cur = kLeastFileLimit;
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) return true;
    }
    *pLimit = limit.rlim_cur;
    return false;
}
