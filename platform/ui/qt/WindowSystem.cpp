/*
 * Answers from the platform name's prefix, after testing qApp for null.
 */
#include "platform/ui/qt/WindowSystem.h"

#include <QGuiApplication>

bool IsWaylandPlatform() {
    return qApp != nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
