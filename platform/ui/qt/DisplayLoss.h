// What the program does when its display goes away under it (the X server
// ends, or a window manager's "force quit" closes the connection).
//
// Qt's X11 platform reports a broken connection with a warning and then
// calls exit(), which would run the static destructors while windows and
// ball threads still live. Installed, the handler below sees that warning
// first, on the GUI thread, with Qt still whole: it ends the session of the
// main window (its view stops its work), saves the profile through
// ExitInstance, says so in one line on the standard error and ends the
// process with kExitDisplayLost, running no destructor.
#pragma once

constexpr int kExitDisplayLost = 1;

// Call once, after the Qt application object exists.
void AfxEndWhenDisplayIsLost();
