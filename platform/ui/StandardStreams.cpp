#include "platform/ui/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
bool g_bClosedAtStart[3] = {false, false, false};
}  // namespace

void AfxOpenStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        g_bClosedAtStart[fd] = true;
        const int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        // The lowest free number is this one, as those below are open.
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

bool AfxWasStreamClosed(int fd) { return fd >= 0 && fd <= 2 && g_bClosedAtStart[fd]; }
