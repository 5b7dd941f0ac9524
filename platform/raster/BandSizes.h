// How the deferred drawing cuts a surface into bands and how many threads
// it gives them: DrawBatch's rules, which the benchmark's floor follows too.
#pragma once

#include <cstdint>

// The rows of a band on a surface surfaceWidth pixels wide: a multiple of 8,
// where hatches start their pattern again, so a band draws them as the
// whole surface would.
int bandRowsFor(int surfaceWidth);

// The threads, the calling one among them, for drawing that covers this
// many pixels.
int threadsFor(std::int64_t pixels);
