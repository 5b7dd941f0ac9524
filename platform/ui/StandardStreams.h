// The standard streams at start-up. A program started with fd 0, 1 or 2
// closed would hand that number to the first file it opens, the display's
// socket among them, and its messages would go into that socket. Each
// closed one is opened onto /dev/null instead, so what is written to it
// goes nowhere and never blocks.
#pragma once

// Call first, before anything opens a file.
void AfxOpenStandardStreams();
