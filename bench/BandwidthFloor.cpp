#include "bench/BandwidthFloor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/raster/BandRunner.h"
#include "platform/raster/BandSizes.h"
#include "platform/raster/Blit.h"

double BandwidthFloorMs(int nWidth, int nHeight, int nRounds) {
    const std::size_t nPixels = std::size_t(nWidth) * std::size_t(nHeight);
    std::vector<std::uint32_t> surface(nPixels, 0);
    std::vector<std::uint32_t> window(nPixels, 0);
    const Surface surfaceRows{surface.data(), nWidth, nHeight, nWidth};
    const Surface windowRows{window.data(), nWidth, nHeight, nWidth};
    // Bands as the drawing cuts them, and its threads for a frame that
    // fills and copies every pixel.
    const int nBandRows = bandRowsFor(nWidth);
    const int nThreads = threadsFor(2 * std::int64_t(nPixels));
    // The fastest way found: each band whitened in a buffer of its thread
    // that stays in the cache, then streamed to both, so that no pixel of
    // either is read.
    std::vector<std::vector<std::uint32_t>> buffers(std::size_t(nThreads),
                                                    std::vector<std::uint32_t>(std::size_t(nBandRows) * nWidth));
    double fBest = 0.0;
    for (int round = 0; round < nRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        forEachBand(nHeight, nBandRows, nThreads, [&](int worker, int y0, int y1) {
            const Surface band{buffers[std::size_t(worker)].data(), nWidth, y1 - y0, nWidth};
            fillRect(band, 0, 0, nWidth, y1 - y0, 0xFFFFFFFFu);
            streamRect(surfaceRows, 0, y0, nWidth, y1 - y0, band, 0, 0);
            streamRect(windowRows, 0, y0, nWidth, y1 - y0, band, 0, 0);
        });
        const double fMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        fBest = round == 0 ? fMs : std::min(fBest, fMs);
    }
    return fBest;
}
