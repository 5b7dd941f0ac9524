// The pixels of a surface window inside its top-level window's backing
// store: the very picture that Qt hands the window system. A window DC that
// draws there saves the copy from pixels of the window's own into the
// backing store; showing the new pixels is then only the backing store's
// flush.
//
// Lent only where the backing store keeps one 32-bit opaque image from one
// paint to the next (the X11 and the offscreen platforms), at one device
// pixel per pixel, and while the widget lies wholly inside that image and
// has no more than kMaxSurfacePixels pixels.
//
// Inside platform/ui/qt; GUI thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/WinDef.h"
#include "platform/raster/Surface.h"

class QPainter;
class QWidget;

namespace BackingStorePixels {

// Where the widget's pixels are in its backing store now, or nothing when
// the backing store does not lend them.
std::optional<Surface> Find(QWidget* pWidget);

// Find, with the backing store readied for writing (it may wait for the
// window system to finish reading an earlier flush). Each successful Begin
// is followed by one End.
std::optional<Surface> Begin(QWidget* pWidget);
// Ends the writing and sends what changed (widget coordinates) to the screen.
void End(QWidget* pWidget, const std::vector<RECT>& changed);

// The painter paints into the backing store itself (not, say, into a
// picture of the widget that someone grabs).
bool PaintsInto(const QPainter& painter, QWidget* pWidget);

}  // namespace BackingStorePixels
