// Accelerator keys as Qt key sequences.
#pragma once

#include <QKeySequence>

#include "platform/ui/ResourceFormat.h"

// Empty for an accelerator that names a character instead of a virtual key
// (FVIRTKEY clear) or a key that has no Qt counterpart.
QKeySequence KeySequenceFromAccel(const ACCEL& accel);
