// The GUI thread's operations at random against live ball threads, with
// the delay points on. test.sh runs these under ThreadSanitizer and under
// AddressSanitizer with leak detection, where any report ends the run.
//
// Each seed is a test of its own: the seed is CAROMIX_STRESS_SEED (test.sh
// draws a new one for every run and prints it) plus the test's index, and
// every test prints the command that replays it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "field/FieldFixture.h"
#include "platform/core/DelayPoint.h"
#include "stress/FieldDriver.h"

namespace {

constexpr int kSeeds = 64;
constexpr int kOperations = 2000;
constexpr int kCrowdedSeeds = 4;
constexpr int kCrowdedOperations = 500;
// Renders cost most under the sanitizers: client areas stay below 800 by
// 800 here; the fuzzer tries larger ones.
constexpr CFieldDriver::Options kLive{/*bFrozen=*/false, /*nMaxBalls=*/24, /*nMaxResetBalls=*/3, /*nMaxSide=*/800};
// A crowded field: many threads colliding at once, each Delete and Reset
// against many passes under way.
constexpr CFieldDriver::Options kCrowded{/*bFrozen=*/false, /*nMaxBalls=*/48, /*nMaxResetBalls=*/8,
                                         /*nMaxSide=*/800};

std::uint64_t BaseSeed() {
    const char* pszSeed = std::getenv("CAROMIX_STRESS_SEED");
    return pszSeed != nullptr ? std::strtoull(pszSeed, nullptr, 0) : 1;
}

class RandomOperationsTest : public FieldTest, public ::testing::WithParamInterface<int> {
protected:
    void RunOperations(const CFieldDriver::Options& options, int nOperations);
};
class CrowdedRandomOperationsTest : public RandomOperationsTest {};

TEST_P(RandomOperationsTest, KeepTheFieldSound) { RunOperations(kLive, kOperations); }
TEST_P(CrowdedRandomOperationsTest, KeepTheFieldSound) { RunOperations(kCrowded, kCrowdedOperations); }

void RandomOperationsTest::RunOperations(const CFieldDriver::Options& options, int nOperations) {
    const std::uint64_t nSeed = BaseSeed() + std::uint64_t(GetParam());
    const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string replayFilter = std::string(pInfo->test_suite_name()) + "." + pInfo->name();
    std::printf("seed %llu; replay: CAROMIX_STRESS_SEED=%llu %s --gtest_filter='%s'\n",
                static_cast<unsigned long long>(nSeed), static_cast<unsigned long long>(nSeed),
                std::filesystem::read_symlink("/proc/self/exe").c_str(),
                replayFilter.substr(0, replayFilter.rfind('/') + 1).append("0").c_str());
    std::fflush(stdout);

    std::mt19937_64 rng(nSeed);
    CFieldDriver driver(View(), m_doc, options, [&rng](int nCount) { return int(rng() % unsigned(nCount)); });
    View().OnInitialUpdate();
    EnableDelayPoints(nSeed);
    for (int i = 0; i < nOperations; ++i) {
        const char* pszOperation = driver.Step();
        ASSERT_EQ(driver.FindFault(), "") << "operation " << i << ", " << pszOperation << ", seed " << nSeed;
    }
    m_view.reset();  // the tear-down too, with the delays on
    DisableDelayPoints();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomOperationsTest, ::testing::Range(0, kSeeds));
INSTANTIATE_TEST_SUITE_P(Seeds, CrowdedRandomOperationsTest, ::testing::Range(0, kCrowdedSeeds));

}  // namespace
