// What the program does when it has no display that can show it: none to
// open at the start, a QT_SCALE_FACTOR that no screen can show, a screen of
// too few colours, or the display goes away under it (the X server or the
// Wayland compositor ends, or a window manager's "force quit" closes the
// connection). Either way it says what is
// missing in one line on the standard error and ends with
// kExitDisplayLost, as the man page promises.
//
// At the start, Qt finds no platform that it can open and aborts with a
// fatal message of several lines. The handler installed before the Qt
// application object is made keeps Qt's messages back while it is made,
// and on the fatal one writes its own line instead and ends the process.
//
// Later, Qt's X11 platform reports a broken connection with a warning and
// then calls exit(), which would run the static destructors while windows
// and ball threads still live. The handler sees that warning first, on the
// GUI thread, with Qt still whole: it ends the session of the main window
// (its view stops its work), saves the profile through ExitInstance, says
// so and ends the process, running no destructor.
//
// Qt's Wayland platform warns and calls _exit() on whichever thread finds
// the connection broken, its reader thread as well as the GUI thread. The
// reader thread's warning hands the ending to the GUI thread and keeps the
// reader waiting, so that the profile is saved before the process ends.
#pragma once

#include <string>
#include <vector>

constexpr int kExitDisplayLost = 1;

// Call just before the Qt application object is made, with the arguments
// that it gets (Qt's spelling: "-display", "-platform" and their values).
// A scale factor out of range ends the program here.
void AfxEndWhenNoDisplay(const std::vector<std::string>& toolkitArgs);

// Call once the Qt application object exists, before any window: Qt's
// messages of the start go out as they would have, a screen of too few bits
// a pixel ends the program, and the watch for a lost display begins.
void AfxEndWhenDisplayIsLost();
