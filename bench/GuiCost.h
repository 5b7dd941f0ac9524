// What a desktop user pays for the picture: on a 1920 x 1080 client area
// with N real, moving balls, the GUI thread's CPU time per second of
// frames (the drawing's helper threads counted in) and the bytes that a
// frame copies to the window, for the view's frames as they are (only what
// changed) and, as the reference, for frames that draw everything again,
// measured in turns in the same run.
#pragma once

struct GuiCost {
    int nBalls = 0;
    double fCpuMsPerSecond = 0.0;
    double fFullCpuMsPerSecond = 0.0;
    double fBytesPerFrame = 0.0;
    double fFullBytesPerFrame = 0.0;
    double Ratio() const { return fFullCpuMsPerSecond > 0.0 ? fCpuMsPerSecond / fFullCpuMsPerSecond : 0.0; }
};

// fSeconds of frames in each way, in turns of half a second.
GuiCost MeasureGuiCost(int nBalls, double fSeconds);
