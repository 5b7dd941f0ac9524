// A QRegion made from many rectangles at once.
//
// Adding rectangles to a QRegion one by one rebands the whole region each
// time; a frame hands the window system hundreds of them. Here they are
// sorted into bands once, in the form QRegion keeps, and handed over whole.
//
// Inside platform/ui only.
#pragma once

#include <QRegion>
#include <vector>

#include "platform/WinDef.h"

// The union of rects (which may overlap or be empty), equal to adding them
// to an empty QRegion one by one.
QRegion BandedRegion(const std::vector<RECT>& rects);
