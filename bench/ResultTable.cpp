/*
 * Writes the same results in two forms: an aligned table, printed row by row as the caller
 * supplies them, and a CSV file written in one call. Both end a row with the verdict, built from
 * the names that MissedTargets returns. In both forms the heading, the format string and the
 * argument list are tied together by position alone, so a new column has to go into all three at
 * the same place.
 */
#include "bench/ResultTable.h"

namespace {
// Joins the names with spaces, as in "missed: physics render". There is no comma in it, so the
// text stays a single field in the CSV file.
std::string Verdict(const BenchRow& row, const Targets& targets) {
    std::string verdict;
    for (const std::string& name : MissedTargets(row, targets)) verdict += (verdict.empty() ? "" : " ") + name;
    return verdict.empty() ? "all held" : "missed: " + verdict;
}
}  // namespace

// The column widths repeat those in PrintTableRow and must change with them, or the headings no
// longer stand above their values.
void PrintTableHeader(std::FILE* out) {
    std::fprintf(out,
                 "%5s %11s | %6s %6s %6s | %5s %5s | %6s %6s %5s | %5s %5s %5s %5s %5s | %6s %6s %5s %5s | %6s %5s %6s "
                 "| %6s %5s %6s %4s "
                 "%7s | %s\n",
                 "N", "client", "ref/s", "med/s", "wst/s", "fidM", "fidW", "ns/pr", "loop", "phys", "slpUs", "tckUs",
                 "rTck", "rstUs", "rRst", "fXorMs", "fCpyMs", "rXor", "rCpy", "floor", "rFlr", "flrB", "KiB/b", "thr/b",
                 "leftKB", "thrL", "clear", "verdict");
}

void PrintTableRow(std::FILE* out, const BenchRow& row, const Targets& targets) {
    // Joined beforehand so that both numbers share one column of 11 characters.
    const std::string client = std::to_string(row.client.cx) + "x" + std::to_string(row.client.cy);
    // CPU costs are held in nanoseconds but shown in microseconds: 3200 becomes 3.2. A value too
    // wide for its column is printed whole and pushes the rest of its line to the right. The
    // string returned by Verdict lives until the call ends, so its c_str() is valid here.
    std::fprintf(out,
                 "%5d %11s | %6.2f %6.2f %6.2f | %5.3f %5.3f | %6.2f %6.2f %5.2f | %5.1f %5.1f %5.2f %5.1f %5.2f | "
                 "%6.2f %6.2f %5.2f %5.2f | %6.2f "
                 "%5.2f %6.2f | %6.1f %5.2f %6.0f %4d %7s | %s\n",
                 row.nBalls, client.c_str(), row.fReferenceTicksMedian, row.fTicksMedian, row.fTicksWorst,
                 row.fFidelityMedian, row.fFidelityWorst, row.fFieldNsPerPair, row.fLoopNsPerPair, row.fPhysicsRatio,
                 row.fSleepCpuNsPerTick / 1e3, row.fTickCpuNs / 1e3, row.fTickRatio, row.fTickRestCpuNs / 1e3,
                 row.fTickRestRatio, row.fFrameXorMs, row.fFrameCopyMs, row.fRenderRatioXor, row.fRenderRatioCopy,
                 row.fFloorMs, row.fFloorRatio, row.fFloorBesideBallsMs, row.fResidentKiBPerBall, row.fThreadsPerBall,
                 row.fResidentLeftKiB, row.nThreadsLeft, row.sTeardown.c_str(), Verdict(row, targets).c_str());
    // Makes the row appear at once, even when out is a pipe or a file and therefore buffered.
    std::fflush(out);
}

// Replaces a file that is already at path. Without rows, the result is the heading alone.
bool WriteCsv(const std::vector<BenchRow>& rows, const Targets& targets, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    // One name per conversion in the format below, in the same order. Unlike in the table, CPU
    // costs stay in nanoseconds.
    std::fprintf(f,
                 "balls,client_width,client_height,ref_ticks_median,ref_ticks_worst,ticks_median,ticks_worst,"
                 "fidelity_median,fidelity_worst,pairs_per_s,sleep_cpu_ns_per_tick,field_ns_per_pair,loop_ns_per_pair,"
                 "physics_ratio,tick_cpu_ns,tick_ratio,tick_rest_cpu_ns,tick_rest_ratio,"
                 "frame_xor_ms,frame_copy_ms,draw_xor_ms,draw_copy_ms,reference_xor_ms,reference_copy_ms,"
                 "reference_white_ms,reference_discs_xor_ms,reference_discs_copy_ms,reference_window_copy_ms,"
                 "render_ratio_xor,render_ratio_copy,floor_ms,floor_ratio,floor_beside_balls_ms,"
                 "resident_kib_per_ball,threads_per_ball,resident_left_kib,threads_left,teardown,all_freed,verdict\n");
    for (const BenchRow& r : rows) {
        // Fields are written without quotes, so a text must not contain a comma: one in sTeardown
        // would shift the columns after it. The pair rate keeps four significant digits, so
        // 1234567 is written as 1.235e+06.
        std::fprintf(f,
                     "%d,%d,%d,%.3f,%.3f,%.3f,%.3f,%.4f,%.4f,%.4g,%.0f,%.3f,%.3f,%.3f,%.0f,%.3f,%.0f,%.3f,%.3f,%.3f,%."
                     "3f,%.3f,%.3f,%.3f,"
                     "%.3f,%.3f,%.3f,%.3f,%.3f,"
                     "%.3f,%.3f,%.3f,%.3f,%.2f,%.3f,%.0f,%d,%s,%d,%s\n",
                     r.nBalls, r.client.cx, r.client.cy, r.fReferenceTicksMedian, r.fReferenceTicksWorst,
                     r.fTicksMedian, r.fTicksWorst, r.fFidelityMedian, r.fFidelityWorst, r.fPairsPerSecond,
                     r.fSleepCpuNsPerTick, r.fFieldNsPerPair, r.fLoopNsPerPair, r.fPhysicsRatio, r.fTickCpuNs,
                     r.fTickRatio, r.fTickRestCpuNs, r.fTickRestRatio, r.fFrameXorMs, r.fFrameCopyMs,
                     r.render.fDrawXorMs, r.render.fDrawCopyMs, r.render.fReferenceXorMs, r.render.fReferenceCopyMs,
                     r.render.fReferenceWhiteMs, r.render.fReferenceDiscsXorMs, r.render.fReferenceDiscsCopyMs,
                     r.render.fReferenceWindowCopyMs, r.fRenderRatioXor, r.fRenderRatioCopy, r.fFloorMs, r.fFloorRatio,
                     r.fFloorBesideBallsMs, r.fResidentKiBPerBall, r.fThreadsPerBall, r.fResidentLeftKiB,
                     r.nThreadsLeft, r.sTeardown.c_str(), r.bAllFreed ? 1 : 0, Verdict(r, targets).c_str());
    }
    // fclose writes what is still buffered, so a disk that fills up at this point gives false.
    return std::fclose(f) == 0;
}
