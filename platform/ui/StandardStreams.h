// The standard streams at start-up. A program started with fd 0, 1 or 2
// closed would hand that number to the first file it opens, the display's
// socket among them, and its messages would go into that socket. Each
// closed one is opened onto /dev/null instead, so what is written to it
// goes nowhere and never blocks; an answer that is the whole point of the
// run (--help, --version) asks first whether its stream was closed.
#pragma once

// Call first, before anything opens a file.
void AfxOpenStandardStreams();

// Whether standard stream fd (0, 1 or 2) was closed when the program started.
bool AfxWasStreamClosed(int fd);
