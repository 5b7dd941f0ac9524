// A widget's frame, as its style draws it, on whole device pixels.
//
// Inside platform/ui only; GUI thread only.
#pragma once

#include <QBrush>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QWidget>

// Draws the style's frame of widget (option from its initStyleOption)
// around the device pixels of its rect, the line DeviceLineWidth device
// pixels wide on every side. Fills those device pixels with inside first,
// if it is a brush.
void DrawDeviceFrame(QPainter& painter, const QWidget& widget, QStyleOptionFrame option,
                     const QBrush& inside = Qt::NoBrush);
