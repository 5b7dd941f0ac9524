// The floor that a full frame cannot beat: whitening a client area of the
// view's surface and copying it to a window buffer, each band whitened in
// a buffer that the cache keeps and streamed to both, so that nothing is
// read from memory, on as many threads as the drawing of a full frame uses.
// The fastest of nRounds rounds, on the machine as it is at the time.
#pragma once

// Milliseconds for a nWidth x nHeight client area.
double BandwidthFloorMs(int nWidth, int nHeight, int nRounds);
