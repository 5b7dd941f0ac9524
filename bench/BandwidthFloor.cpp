#include "bench/BandwidthFloor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/BandRunner.h"
#include "platform/raster/DrawBatch.h"

double BandwidthFloorMs(int nWidth, int nHeight, int nRounds) {
    const std::size_t nPixels = std::size_t(nWidth) * std::size_t(nHeight);
    std::vector<std::uint32_t> surface(nPixels, 0);
    std::vector<std::uint32_t> window(nPixels, 0);
    const std::size_t nRowBytes = std::size_t(nWidth) * sizeof(std::uint32_t);
    // Bands as the drawing cuts them, and its threads for a frame that
    // fills and copies every pixel.
    const int nBandRows = DrawBatch::BandRowsFor(nWidth);
    const int nThreads = DrawBatch::ThreadsFor(2 * std::int64_t(nPixels));
    double fBest = 0.0;
    for (int round = 0; round < nRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        forEachBand(nHeight, nBandRows, nThreads, [&](int y0, int y1) {
            std::uint32_t* from = surface.data() + std::size_t(y0) * std::size_t(nWidth);
            std::memset(from, 0xFF, std::size_t(y1 - y0) * nRowBytes);
            std::memcpy(window.data() + std::size_t(y0) * std::size_t(nWidth), from, std::size_t(y1 - y0) * nRowBytes);
        });
        const double fMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        fBest = round == 0 ? fMs : std::min(fBest, fMs);
    }
    return fBest;
}
