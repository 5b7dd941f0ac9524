// The one QApplication of a test program (QtEnvironment.cpp).
#pragma once

// A test that destroys its program's main window posts the quit of the
// program's loop, and a program that has quit runs no more modal loops.
// For the tests after it in the same process, this runs the loop once, so
// that such a quit ends this run instead of their modal loops.
void RunOutPostedQuit();
