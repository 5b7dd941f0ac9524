// The signals that a user, a session or the system sends to end a program
// (SIGTERM, SIGINT, SIGHUP, SIGUSR1, SIGUSR2, SIGPWR, SIGSTKFLT and the
// real-time ones) close the main window the way File > Exit does, so that
// the program saves its profile and ends with exit code 0. The timer and
// asynchronous-input signals (SIGALRM, SIGVTALRM, SIGPROF, SIGIO), which
// the program never asks for, are ignored.
//
// The handler only writes the signal into a pipe; a socket notifier on the
// GUI thread reads it there and closes the main window once no modal dialog
// and no nested loop is in the way. A second signal while the program
// closes ends it at once, by the signal's default action.
#pragma once

// Call before the Qt application object is made: from then on a signal is kept in the pipe until
// the event loop reads it, even while the start-up's message boxes are up.
void AfxCatchClosingSignals();

// Call once on the GUI thread, after the Qt application object exists.
void AfxCloseOnSignals();

// From now on (the profile is saved, the main window is going) a signal
// ends the program at once, by its default action.
void AfxEndAtOnceOnSignals();
