// A face as a style paints it, with its lines along the right and bottom
// edges on whole device pixels.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QPainter>
#include <QRect>
#include <functional>

// Draws the face that paint paints in a rect (rect, in the painter's
// coordinates, at first) as it paints it. At a fractional scale factor a
// style's line, one pixel of its own, falls on one device pixel or two,
// and at 2 it may fall a device pixel short of the edge; at any factor but
// 1 paint paints the face a pixel larger to the right and below, on an
// image that starts on a whole device pixel, so that its lines along those
// edges fall beyond rect. Those lines then come out DeviceLineWidth device
// pixels wide along the edges, and the rest as the style painted it, never
// interpolated.
void DrawDeviceFace(QPainter& painter, const QRect& rect, const std::function<void(QPainter&, const QRect&)>& paint);
