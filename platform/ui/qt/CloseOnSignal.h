// SIGTERM, SIGINT and SIGHUP (a logout, kill, Ctrl+C in the terminal) close
// the main window the way File > Exit does, so that the program saves its
// profile and ends with exit code 0.
//
// The handler only writes the signal into a pipe; a socket notifier on the
// GUI thread reads it there and closes the main window once no modal dialog
// and no nested loop is in the way. A second signal while the program
// closes ends it at once, by the signal's default action.
#pragma once

// Call once on the GUI thread, after the Qt application object exists.
void AfxCloseOnSignals();
