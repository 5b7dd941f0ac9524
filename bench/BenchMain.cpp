// caromix_bench: runs the real field without a screen at several N and
// reports each measurement as a ratio against a reference measured in the
// same run. Prints a table, writes a CSV and an SVG plot.
//
// First, what a desktop user pays: the GUI thread's CPU and the bytes
// copied per frame on a 1920 x 1080 client area with 0, 10 and 100 balls,
// against full redraws.
//
//   caromix_bench [--balls 10,100,...] [--seconds S] [--warmup S] [--out DIR]
//                 [--gui-seconds S]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/BandwidthFloor.h"
#include "bench/BenchRow.h"
#include "bench/DcFrame.h"
#include "bench/FieldRun.h"
#include "bench/GuiCost.h"
#include "bench/Machine.h"
#include "bench/ReferenceFrame.h"
#include "bench/ResultPlot.h"
#include "bench/ResultTable.h"
#include "bench/SleepField.h"
#include "platform/raster/Surface.h"

namespace {

// glibc keeps what it may reuse: up to 40 MiB of ended threads' stacks,
// resident pages and all, and a malloc arena for each of up to eight threads
// per core, which it never gives back whole. Ball threads would then reuse
// the sleepers' stacks, and memory would not return after a Reset for
// reasons that are the C library's, not the program's. The benchmark turns
// both off for itself, by starting itself again with the tunables set, so
// that each ball's stack and objects are counted with the ball and leave
// with it. A ball allocates only when it starts, never per tick.
constexpr const char* kTunables = "glibc.pthread.stack_cache_size=0:glibc.malloc.arena_max=1";

void RestartWithoutLibraryCaches(char** argv) {
    const char* pszTunables = std::getenv("GLIBC_TUNABLES");
    if (pszTunables != nullptr && std::strstr(pszTunables, kTunables) != nullptr) return;
    const std::string tunables = pszTunables != nullptr && *pszTunables != '\0'
                                     ? std::string(pszTunables) + ":" + kTunables
                                     : std::string(kTunables);
    setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    execv("/proc/self/exe", argv);
    std::fprintf(stderr, "warning: could not restart without the C library's caches; memory figures include them\n");
}

struct Options {
    std::vector<int> balls{10, 100, 1000, 2000, 4000, 8000, 12000};
    double fWindow = 8.0;
    double fGuiSeconds = 3.0;  // per way and ball count; 0 leaves the GUI cost out
    double fWarmup = 1.0;
    std::string outDir = "bench/results";
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--balls") {
            options.balls.clear();
            std::istringstream in(value);
            for (std::string n; std::getline(in, n, ',');) options.balls.push_back(std::atoi(n.c_str()));
        } else if (key == "--seconds") {
            options.fWindow = std::atof(value.c_str());
        } else if (key == "--warmup") {
            options.fWarmup = std::atof(value.c_str());
        } else if (key == "--gui-seconds") {
            options.fGuiSeconds = std::atof(value.c_str());
        } else if (key == "--out") {
            options.outDir = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// The view's surface is as large as the display it reports, which the
// benchmark makes the client area, and at least this large.
constexpr SIZE kMinSurface{1600, 1200};

// Discs as StartBalls scatters the balls, in colours at random: the load of
// rendering for the sleep-only field.
std::vector<ReferenceDisc> ScatteredDiscs(int nBalls, ClientSize client, int nRadius) {
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> x(nRadius, std::max(nRadius, client.cx - nRadius));
    std::uniform_int_distribution<int> y(nRadius, std::max(nRadius, client.cy - nRadius));
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<ReferenceDisc> discs;
    for (int i = 0; i < nBalls; ++i) {
        const int cx = x(random);
        const int cy = y(random);
        discs.push_back({cx - nRadius, cy - nRadius, RGB(channel(random), channel(random), channel(random))});
    }
    return discs;
}

// Two surfaces of the view, two of the reference frame and two of the
// floor measured beside them.
std::int64_t SurfaceBytes(int nBalls, int nRadius) {
    const ClientSize size = QuarterCoverageSize(nBalls, nRadius);
    return 6 * std::int64_t(size.cx) * size.cy * 4;
}

}  // namespace

int main(int argc, char** argv) {
    RestartWithoutLibraryCaches(argv);
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--balls 10,100,...] [--seconds S] [--warmup S] [--out DIR] [--gui-seconds S]\n",
                     argv[0]);
        return 2;
    }
    constexpr int kRadius = 25;  // the view's, for sizing before a view exists
    constexpr int kPeriodMs = 25;
    const std::string machine = MachineDescription();
    std::printf("%s\n\n", machine.c_str());
    const Targets targets;
    bool bGuiHeld = true;
    if (options.fGuiSeconds > 0.0) {
        std::printf("GUI cost on a 1920x1080 client area, frames of what changed against full redraws:\n");
        std::printf("%5s | %10s %10s %6s | %12s %12s | %s\n", "N", "cpu ms/s", "full ms/s", "ratio", "bytes/frame",
                    "full b/frame", "verdict");
        for (const int nBalls : {0, 10, 100}) {
            const GuiCost cost = MeasureGuiCost(nBalls, options.fGuiSeconds);
            const bool bHeld = GuiCostHeld(cost, targets);
            bGuiHeld = bGuiHeld && bHeld;
            std::printf("%5d | %10.3f %10.3f %6.3f | %12.0f %12.0f | %s\n", nBalls, cost.fCpuMsPerSecond,
                        cost.fFullCpuMsPerSecond, cost.Ratio(), cost.fBytesPerFrame, cost.fFullBytesPerFrame,
                        bHeld ? "held" : "missed");
        }
        std::printf("\n");
    }
    PrintTableHeader(stdout);

    std::vector<BenchRow> rows;
    for (int nBalls : options.balls) {
        std::string problem = CapacityProblem(nBalls, SurfaceBytes(nBalls, kRadius));
        // The view would fall back to a smaller surface than the field.
        const ClientSize area = QuarterCoverageSize(nBalls, kRadius);
        if (std::int64_t(area.cx) * area.cy > kMaxSurfacePixels) problem = "the field is more than a surface holds";
        if (!problem.empty()) {
            std::printf("%5d skipped: %s\n", nBalls, problem.c_str());
            continue;
        }
        const SleepFieldResult sleepers = [&] {
            const ClientSize client = QuarterCoverageSize(nBalls, kRadius);
            const SIZE surface{std::max(client.cx, int(kMinSurface.cx)), std::max(client.cy, int(kMinSurface.cy))};
            CDcFrame load(surface, client.cx, client.cy, kRadius, ScatteredDiscs(nBalls, client, kRadius));
            bool bXor = true;
            return RunSleepField(nBalls, kPeriodMs, options.fWarmup, options.fWindow, [&] {
                load.Render(bXor);
                bXor = !bXor;
            });
        }();
        FieldConfig config;
        config.nBalls = nBalls;
        config.fWarmup = options.fWarmup;
        config.fWindow = options.fWindow;
        // A tick's pass grows with the field, its pause does not: in the
        // smallest judged fields the pass is a tenth of a tick's CPU, and at
        // 1000 balls twelve rounds gave figures half apart between two runs,
        // 48 kept them within 5 %.
        const bool bSmallJudged = nBalls >= targets.nPhysicsFromBalls && nBalls < 2 * targets.nPhysicsFromBalls;
        config.nCollisionRounds = bSmallJudged ? 48 : 12;
        const FieldResult field = RunField(config);
        // Measured once the field has gone, on a quieter machine.
        const double fFloorMs = BandwidthFloorMs(field.client.cx, field.client.cy, 15);
        rows.push_back(MakeRow(nBalls, sleepers, field, fFloorMs));
        PrintTableRow(stdout, rows.back(), targets);
    }

    const auto largest = [&](const std::vector<std::string>& ignored) {
        const int n = LargestHeld(rows, targets, ignored);
        return n > 0 ? std::to_string(n) : std::string("none");
    };
    std::printf("\nlargest N holding every target: %s; every target but the frame time: %s\n", largest({}).c_str(),
                largest({"frame"}).c_str());

    const std::string csv = options.outDir + "/caromix_bench.csv";
    const std::string svg = options.outDir + "/caromix_bench.svg";
    const bool bWritten = WriteCsv(rows, targets, csv) && WriteResultPlot(rows, machine, svg);
    std::printf("%s %s and %s\n", bWritten ? "wrote" : "could not write", csv.c_str(), svg.c_str());
    if (!bGuiHeld) std::printf("the GUI cost missed its target\n");
    return bWritten ? 0 : 1;
}
