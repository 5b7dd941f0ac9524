// The field when its surfaces cannot be had: a child process whose address
// space may grow by only a little more than it holds asks for a field far
// larger than that, and must go on drawing once the window is small again.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ball/BallThread.h"
#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "platform/ui/Document.h"

namespace {

constexpr COLORREF kLight = RGB(200, 150, 50);
constexpr COLORREF kWhite = RGB(255, 255, 255);
// What the child may map beyond what it has: room for a view, a ball thread
// and a 1600 x 1200 surface (7.5 MiB), never for 9000 x 9000 (309 MiB).
constexpr rlim_t kHeadroom = rlim_t(128) << 20;
constexpr int kHuge = 9000;

bool LimitAddressSpace() {
    std::ifstream statm("/proc/self/statm");
    unsigned long nPages = 0;
    if (!(statm >> nPages)) return false;
    const rlim_t nLimit = rlim_t(nPages) * rlim_t(sysconf(_SC_PAGESIZE)) + kHeadroom;
    const rlimit limit{nLimit, nLimit};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

#define CHILD_CHECK(condition)                                       \
    do {                                                             \
        if (!(condition)) {                                          \
            std::fprintf(stderr, "child: failed: %s\n", #condition); \
            return 1;                                                \
        }                                                            \
    } while (false)

// The child's part; its exit code is 0 when every check held. It ends with
// _exit, leaving its frozen ball's thread to the end of the process.
int DrawWithoutTheMemory() {
    CHILD_CHECK(LimitAddressSpace());
    CDocument doc;
    auto* pView = new CCaromixView;
    doc.AddView(pView);
    pView->SetDisplaySize({kHuge, kHuge});
    pView->SetClientSize(kHuge, kHuge);
    pView->OnInitialUpdate();
    // The display's bitmap cannot be had; the smallest one can.
    CHILD_CHECK(pView->m_bmpMem.GetWidth() == 1600);
    CHILD_CHECK(pView->m_bmpMem.GetHeight() == 1200);

    g_evStopBalls.SetEvent();  // the ball stands still
    pView->StartBall(60, 40);
    auto* pBall = static_cast<CBallThread*>(pView->m_BallList.GetTail());
    while (!pBall->IsStarted()) Sleep(1);
    pBall->ApplyStart(60, 40, BallStart{0.0f, 0.0f, kLight});

    // The window's pixels cannot be had either: nothing is drawn and
    // nothing breaks, frame after frame.
    for (int i = 0; i < 3; ++i) {
        pView->DrawField();
        CHILD_CHECK(pView->GetSurface().GetWidth() == 0);
        CHILD_CHECK(pView->GetSurface().GetPixel(60, 40) == CLR_INVALID);
    }
    // A window that fits shows the field as it is.
    pView->SetClientSize(120, 80);
    pView->DrawField();
    CHILD_CHECK(pView->GetSurface().GetWidth() == 120);
    CHILD_CHECK(pView->GetSurface().GetPixel(60, 40) == kLight);
    CHILD_CHECK(pView->GetSurface().GetPixel(5, 5) == kWhite);
    CHILD_CHECK(pView->m_BallList.GetCount() == 1);
    return 0;
}

TEST(SurfaceMemoryTest, AFieldWhosePixelsCannotBeHadDrawsNothingAndShowsAgainOnceTheyFit) {
#if defined(CAROMIX_SANITIZER_RUNTIME)
    GTEST_SKIP() << "a sanitizer's allocator ends the process when the address space runs out";
#endif
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) _exit(DrawWithoutTheMemory());
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's message above";
}

}  // namespace
