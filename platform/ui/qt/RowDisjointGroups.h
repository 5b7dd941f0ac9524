// Rectangles sorted into groups in which no two share a row of pixels.
//
// The X server copies a flushed region rectangle by rectangle, each clipped
// by the whole region. Banded as one region, a frame's damage is cut at the
// top and bottom edges of every rectangle beside it: a hundred balls make
// some five hundred short pieces. Flushed a group at a time, each rectangle
// stays whole and is clipped only by its own group.
//
// Inside platform/ui only.
#pragma once

#include <vector>

#include "platform/WinDef.h"

// Every non-empty rectangle of rects in exactly one group, in as few groups
// as the most rectangles that share one row.
std::vector<std::vector<RECT>> RowDisjointGroups(const std::vector<RECT>& rects);
