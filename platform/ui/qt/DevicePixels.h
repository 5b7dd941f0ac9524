// Drawing on whole device pixels at any scale factor. Qt scales a widget's
// painting by the screen's factor: at 1.5 a line one pixel wide falls on one
// and a half device pixels and comes out one or two pixels wide, or not at
// all, and an image drawn at its size is interpolated. With these helpers a
// painter addresses the device pixels themselves.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

// The painter's scale from its coordinates to device pixels.
qreal DeviceScale(const QPainter& painter);

// The device pixels of rect (in the painter's coordinates), its edges
// rounded as Qt rounds the area of a widget.
QRect DeviceRect(const QPainter& painter, const QRectF& rect);

// How many whole device pixels a line one pixel of the painter's wide
// takes: as many as the scale holds, at least one.
int DeviceLineWidth(const QPainter& painter);

// The device pixels of such a line (rect one pixel tall or wide),
// DeviceLineWidth across from where the line starts.
QRect DeviceLine(const QPainter& painter, const QRectF& rect);

// Draws image with each of its pixels an nTimes by nTimes square of device
// pixels, never interpolated, centred on rcDevice (device pixels).
void DrawMagnified(QPainter& painter, const QRect& rcDevice, const QImage& image, int nTimes);

// While it lives, the painter's coordinates are device pixels, unscaled,
// and nothing is antialiased.
class CDevicePixelScope {
public:
    explicit CDevicePixelScope(QPainter& painter);
    ~CDevicePixelScope();
    CDevicePixelScope(const CDevicePixelScope&) = delete;
    CDevicePixelScope& operator=(const CDevicePixelScope&) = delete;

private:
    QPainter& m_painter;
};
