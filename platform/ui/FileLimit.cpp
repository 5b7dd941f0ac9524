/*
 * Checks the soft limit on open files and raises it when the hard limit permits, otherwise reports
 * the shortage.
 */
#include "platform/ui/FileLimit.h"

#include <cstdio>
#include <string>

bool AfxEnsureFileLimit(const char* pszCalledAs) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= kLeastFileLimit) {
        return true;
    }
    if (limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= kLeastFileLimit) {
        // The hard limit is passed back unchanged, since an unprivileged process could not raise
        // it again.
        const rlimit raised{kLeastFileLimit, limit.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) return true;
    }
    const std::string calledAs = pszCalledAs != nullptr ? pszCalledAs : "caromix";
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    std::fprintf(stderr, "%s: only %llu files may be open (ulimit -n); at least %llu are needed\n",
                 calledAs.substr(calledAs.find_last_of('/') + 1).c_str(),
                 static_cast<unsigned long long>(limit.rlim_cur), static_cast<unsigned long long>(kLeastFileLimit));
    return false;
}
