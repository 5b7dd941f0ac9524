// The ellipse by its definition, one pixel at a time, to check the drawn
// spans against: a pixel belongs when its centre lies inside or on the
// ellipse inscribed in [left, right) x [top, bottom).
#pragma once

#include <cstdint>

struct EllipseRect {
    std::int64_t left;
    std::int64_t top;
    std::int64_t right;
    std::int64_t bottom;
};

enum class EllipsePart { Outside, Border, Inside };

bool inEllipse(const EllipseRect& r, std::int64_t x, std::int64_t y);
// Border: in the ellipse with a 4-neighbour outside it.
EllipsePart ellipsePart(const EllipseRect& r, std::int64_t x, std::int64_t y);
