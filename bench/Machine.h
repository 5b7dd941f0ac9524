// What the benchmark ran on, in one line, and the limits that cap N.
#pragma once

#include <cstdint>
#include <string>

// CPU model, online cores, memory, kernel and compiler.
std::string MachineDescription();

// Why nBalls ball threads with a field of nSurfaceBytes bytes of pixels
// cannot be held here (threads allowed to the user, threads of the system,
// available memory), or empty when they can.
std::string CapacityProblem(int nBalls, std::int64_t nSurfaceBytes);
