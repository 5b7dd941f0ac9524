// What a document's file may be: only a regular file is ever opened or
// replaced. A named pipe, a socket or a device is refused before anything
// opens it, since opening a pipe waits for a writer and replacing a device
// node would destroy it. Names are the file system's bytes.
#pragma once

#include <string>

// Opens and closes the file without ever waiting on it; empty when it is a
// regular file that can be read, and otherwise why not, as a sentence.
std::wstring AfxWhyNotReadable(const std::string& pathBytes);
// Empty when nothing is there or a regular file is; otherwise why what is
// there must not be replaced, as a sentence.
std::wstring AfxWhyNotReplaceable(const std::string& pathBytes);
