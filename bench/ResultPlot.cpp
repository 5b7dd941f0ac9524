/*
 * Turns the benchmark rows into two panels and hands them to WriteSvgPlot. SeriesOf makes each
 * curve, with a small function that picks the value from a row. A panel gets its series before its
 * y range, because the range is computed from their lowest and highest points.
 */
#include "bench/ResultPlot.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "bench/SvgPlot.h"

namespace {

PlotSeries SeriesOf(const std::vector<BenchRow>& rows, std::string name, std::string colour,
                    const std::function<double(const BenchRow&)>& value) {
    PlotSeries series{std::move(name), std::move(colour), {}};
    for (const BenchRow& row : rows) series.points.emplace_back(row.nBalls, value(row));
    return series;
}

double Lowest(const std::vector<PlotSeries>& series) {
    double fLow = 1e300;
    for (const PlotSeries& s : series) {
        for (const auto& point : s.points) fLow = std::min(fLow, point.second);
    }
    return fLow;
}

double Highest(const std::vector<PlotSeries>& series) {
    // When no point lies above 0 the result is 0, and the caller's maximum with the period takes
    // over.
    double fHigh = 0;
    for (const PlotSeries& s : series) {
        for (const auto& point : s.points) fHigh = std::max(fHigh, point.second);
    }
    return fHigh;
}

}  // namespace

bool WriteResultPlot(const std::vector<BenchRow>& rows, const std::string& machine, const std::string& path) {
    // The first row's period stands for all rows. A period of 25 ms makes the ideal 1000 / 25 = 40
    // ticks a second.
    const double fPeriod = rows.empty() ? 25.0 : rows.front().nPeriodMs;
    const double fIdeal = 1000.0 / fPeriod;

    PlotPanel ticks{"Ticks per ball per second", "balls (N)", "ticks / s", 0, 0, false, {}, {}};
    ticks.series.push_back(SeriesOf(rows, "sleep-only threads, median", "#888888",
                                    [](const BenchRow& r) { return r.fReferenceTicksMedian; }));
    ticks.series.push_back(
        SeriesOf(rows, "balls, median", "#1f6fd0", [](const BenchRow& r) { return r.fTicksMedian; }));
    ticks.series.push_back(SeriesOf(rows, "balls, worst", "#d03a1f", [](const BenchRow& r) { return r.fTicksWorst; }));
    // Leaves room for the 97 % guide even when no curve falls that low. With an ideal of 40 and a
    // worst of 39.2, the guide at 38.8 decides: 38.3 is rounded down to 38, and the top is 41.
    ticks.yMin = std::floor(std::min(Lowest(ticks.series), fIdeal * 0.97) - 0.5);
    ticks.yMax = std::ceil(fIdeal + 0.5);
    ticks.guides = {{fIdeal, "1000 / period"}, {0.97 * fIdeal, "97 %"}};

    PlotPanel frames{"Frame time (DrawField, median)", "balls (N)", "ms", 0, 0, true, {}, {}};
    frames.series.push_back(SeriesOf(rows, "XOR mode", "#8a3fc0", [](const BenchRow& r) { return r.fFrameXorMs; }));
    frames.series.push_back(SeriesOf(rows, "copy mode", "#2a9d4a", [](const BenchRow& r) { return r.fFrameCopyMs; }));
    // The axis spans whole powers of ten: a lowest frame time of 3 ms starts it at 1. The bound of
    // 0.001 keeps a time of 0 away from the logarithm.
    frames.yMin = std::pow(10.0, std::floor(std::log10(std::max(Lowest(frames.series), 1e-3))));
    // The period takes part so that its guide fits. The extra 1 % leaves space above a value that
    // is itself a power of ten: 100 ms puts the top at 1000.
    frames.yMax = std::pow(10.0, std::ceil(std::log10(std::max(Highest(frames.series), fPeriod) * 1.01)));
    frames.guides = {{fPeriod, "one period"}, {fPeriod / 2, "half a period"}};

    return WriteSvgPlot({ticks, frames}, machine, path);
}
