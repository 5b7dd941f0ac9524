// Deliberate faults, one for each sanitizer check that test.sh relies on. A
// sanitizer that is really at work reports the fault; a run in which the
// report is missing means that the sanitizer runs of test.sh prove nothing.
//
//   sanitizer_canary race|overflow|leak|float-cast
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

int g_nShared = 0;
int* volatile g_pLost = nullptr;
volatile int g_nCount = 8;
volatile float g_fHuge = 1e20f;

// Two threads write one int with nothing ordering the writes.
int Race() {
    std::thread first([] { ++g_nShared; });
    std::thread second([] { ++g_nShared; });
    first.join();
    second.join();
    return g_nShared;
}

int Overflow() {
    int* p = new int[g_nCount];
    const int n = p[g_nCount];
    delete[] p;
    return n;
}

int Leak() {
    g_pLost = new int[g_nCount];
    g_pLost = nullptr;
    return 0;
}

int FloatCast() { return static_cast<int>(g_fHuge); }

}  // namespace

int main(int argc, char** argv) {
    const char* pszFault = argc == 2 ? argv[1] : "";
    if (std::strcmp(pszFault, "race") == 0) return Race() == 0 ? 1 : 0;
    if (std::strcmp(pszFault, "overflow") == 0) return Overflow();
    if (std::strcmp(pszFault, "leak") == 0) return Leak();
    if (std::strcmp(pszFault, "float-cast") == 0) return FloatCast();
    std::fprintf(stderr, "usage: %s race|overflow|leak|float-cast\n", argv[0]);
    return 2;
}
