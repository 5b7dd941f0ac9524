// Planted: the core may include the standard library only.
#include <QObject>
#include <mutex>

#include "platform/WinDef.h"
