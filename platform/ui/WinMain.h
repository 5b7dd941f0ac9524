// The program's entry into the framework, called from main.
#pragma once

// Starts the GUI: the Qt application, the application object's name and
// arguments, InitInstance and, when that succeeds, Run. Returns the exit
// code. The resource tables must be set before (AfxSetResourceHandle).
int AfxWinMain(int argc, char* argv[]);
