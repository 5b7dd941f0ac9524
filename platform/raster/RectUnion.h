// The union of rectangles that may overlap, as disjoint rectangles: the
// part of a window that a frame changed, exactly, and the region that a
// flush hands the window system.
#pragma once

#include <vector>

#include "platform/WinDef.h"

// The union of rects (which may overlap or be empty) as bands between the
// rectangles' edges, in the form QRegion keeps: top to bottom, the pieces
// of a band left to right, and a band that covers the same columns as the
// one right above it lengthens that one's pieces.
std::vector<RECT> BandedUnion(const std::vector<RECT>& rects);

// Disjoint rectangles, by top edges and then left ones, that cover exactly
// the pixels that some rectangle of rects covers; empty ones add nothing. A
// rectangle that overlaps no other stays whole: a window's copies and the
// X server's cost by the piece as well as by the pixel. Those that overlap
// are cut into bands as BandedUnion cuts them.
std::vector<RECT> DisjointUnion(const std::vector<RECT>& rects);
