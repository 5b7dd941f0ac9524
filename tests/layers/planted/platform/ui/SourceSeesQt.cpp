// Allowed: a framework source uses Qt.
#include <QWidget>

#include "platform/ui/qt/NativeWindow.h"
