// frame_gaps WINDOW SECONDS: watches what a window shows for SECONDS and
// prints how many times its picture changed and the longest time, in
// milliseconds, that it stood still (from the start to the first change,
// between changes, and from the last change to the end).
//
// It reads the window's pixels from the X server through shared memory
// every millisecond or so, so it sees what a user would see, whatever the
// program draws with, and costs the server little.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
std::uint64_t Fingerprint(const XImage* pImage) {
    std::uint64_t hash = 1469598103934665603ULL;  // FNV-1a
    const auto* p = reinterpret_cast<const unsigned char*>(pImage->data);
    const std::size_t nBytes = std::size_t(pImage->bytes_per_line) * std::size_t(pImage->height);
    for (std::size_t i = 0; i < nBytes; i += 4) {
        hash ^= std::uint64_t(p[i]) | std::uint64_t(p[i + 1]) << 8 | std::uint64_t(p[i + 2]) << 16;
        hash *= 1099511628211ULL;
    }
    return hash;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW SECONDS\n", argv[0]);
        return 2;
    }
    const Window window = Window(std::strtoul(argv[1], nullptr, 0));
    const double fSeconds = std::atof(argv[2]);
    Display* pDisplay = XOpenDisplay(nullptr);
    if (pDisplay == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(pDisplay, window, &attributes) == 0 || !XShmQueryExtension(pDisplay)) return 1;
    XShmSegmentInfo segment{};
    XImage* pImage = XShmCreateImage(pDisplay, attributes.visual, unsigned(attributes.depth), ZPixmap, nullptr,
                                     &segment, unsigned(attributes.width), unsigned(attributes.height));
    if (pImage == nullptr) return 1;
    segment.shmid =
        shmget(IPC_PRIVATE, std::size_t(pImage->bytes_per_line) * std::size_t(pImage->height), IPC_CREAT | 0600);
    if (segment.shmid < 0) return 1;
    segment.shmaddr = pImage->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = False;
    const bool bAttached = XShmAttach(pDisplay, &segment) != 0;
    XSync(pDisplay, False);
    shmctl(segment.shmid, IPC_RMID, nullptr);  // goes once both sides let go
    if (!bAttached) return 1;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(fSeconds));
    Clock::time_point lastChange = start;
    Clock::duration longest{};
    std::uint64_t last = 0;
    bool bFirst = true;
    int nChanges = 0;
    for (Clock::time_point now = start; now < end; now = Clock::now()) {
        if (!XShmGetImage(pDisplay, window, pImage, 0, 0, AllPlanes)) break;
        const std::uint64_t fingerprint = Fingerprint(pImage);
        const Clock::time_point seen = Clock::now();
        if (bFirst) {
            bFirst = false;
        } else if (fingerprint != last) {
            ++nChanges;
            if (seen - lastChange > longest) longest = seen - lastChange;
            lastChange = seen;
        }
        last = fingerprint;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (Clock::now() - lastChange > longest) longest = Clock::now() - lastChange;
    std::printf("changes %d longest_still_ms %lld\n", nChanges,
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(longest).count()));
    XShmDetach(pDisplay, &segment);
    XDestroyImage(pImage);
    shmdt(segment.shmaddr);
    XCloseDisplay(pDisplay);
    return 0;
}
