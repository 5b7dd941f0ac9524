// Pictures of the resource tables as Qt images; inside platform/ui only.
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/ui/ResourceFormat.h"

// Columns x to x + cx - 1 of a palette bitmap, '.' transparent.
QImage ImageFromBitmap(const RES_BITMAP& bitmap, int x, int cx);

// Image nIndex of a strip of cx-wide images, for a button, at its own size
// only: the button's style (CButtonImageStyle) enlarges it by whole pixels.
QIcon ButtonIcon(const RES_BITMAP& strip, int nIndex, int cx);

// Every size of the icon; an empty icon when no picture can be read.
QIcon IconFromResource(const RES_ICON& icon);
