/*
 * Defines the virtual destructor that lets DeleteObject free through the base pointer.
 */
#include "platform/raster/GdiObjectHandle.h"

GdiObject::~GdiObject() = default;
