// Which of Qt's platforms the program runs on, where it matters.
//
// Inside platform/ui only; GUI thread only.
#pragma once

// Whether the program runs on one of Qt's wayland platforms ("wayland",
// "wayland-egl"); false before the Qt application object is made.
bool IsWaylandPlatform();
