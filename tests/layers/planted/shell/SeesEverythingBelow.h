// Allowed: the shell sees every layer below it, but not the Qt side of the framework.
#include "field/CaromixView.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/qt/NativeWindow.h"
