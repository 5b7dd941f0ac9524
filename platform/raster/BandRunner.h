// Runs work on the horizontal bands of a surface, on several threads when
// it is worth it. Bands are taken in turn by whichever thread is free, so
// a thread slowed by the rest of the machine holds up no fixed share.
//
// The helper threads are kept between calls, asleep, and end with the
// process. One call at a time has them; a call made meanwhile on another
// thread does its bands alone.
//
// Thread-safety: the bands share only an atomic band counter, each band is
// written by the one thread that took it, and forEachBand returns once every
// helper has finished its part. The pool's two CMutexes, which clang's
// analysis checks, guard its threads and the call that they wait for; the
// rest ThreadSanitizer checks (raster_batch_tests).
#pragma once

#include <functional>

// Calls band(worker, y0, y1) once for each band [y0, y1) of bandRows rows
// (the last may be shorter) that covers [0, height), using the calling
// thread and up to threads - 1 more; worker, in [0, threads), tells which of
// them runs the call, so that each may have buffers of its own. Returns
// when every band is done. A thread that cannot be started leaves its
// bands to the others.
void forEachBand(int height, int bandRows, int threads, const std::function<void(int, int, int)>& band);

// The CPU time that forEachBand's helper threads have spent, all together,
// since the process started; counted as each helper finishes its part of a
// call, so complete whenever no forEachBand runs. For measuring other
// threads' CPU time without the drawing's. Any thread.
double bandHelperCpuSeconds();
