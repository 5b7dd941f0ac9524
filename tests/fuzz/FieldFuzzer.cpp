// libFuzzer target: the input's bytes choose a stream of GUI operations on a
// view without a window (clicks, the commands, the switches, resizes to any
// size, renders and ticks run directly on frozen balls), and after every
// operation the field must be sound (CFieldDriver::FindFault). A fault ends
// the run with the operation and the rule that it broke.
//
// Every ball is frozen, so that a run depends on the input alone, and few
// balls are on the field at once: Reset pauses 25 ms for each.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ball/StopEvent.h"
#include "field/CaromixView.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Document.h"
#include "stress/FieldDriver.h"

namespace {
constexpr CFieldDriver::Options kFrozen{/*bFrozen=*/true, /*nMaxBalls=*/8, /*nMaxResetBalls=*/2, /*nMaxSide=*/2000};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t nSize) {
    FuzzedDataProvider input(pData, nSize);
    crt::srand(1);  // New draws its places from this thread's generator
    {
        CDocument doc;
        CCaromixView view;
        doc.AddView(&view);
        view.SetClientSize(400, 400);
        view.OnInitialUpdate();
        CFieldDriver driver(view, doc, kFrozen,
                            [&input](int nCount) { return input.ConsumeIntegralInRange(0, nCount - 1); });
        for (int i = 0; input.remaining_bytes() > 0; ++i) {
            const char* pszOperation = driver.Step();
            const std::string fault = driver.FindFault();
            if (!fault.empty()) {
                std::fprintf(stderr, "operation %d (%s): %s\n", i, pszOperation, fault.c_str());
                std::abort();
            }
        }
    }
    g_evStopBalls.ResetEvent();
    return 0;
}
