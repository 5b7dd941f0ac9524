// Writing a document's file whole or not at all, by the file system's bytes,
// so that a name that is not UTF-8 (which Qt's files cannot spell) is
// written as it is named.
#pragma once

#include <string>
#include <string_view>

// Writes content to a new file beside pathBytes, flushes it to the disk and
// renames it over pathBytes, so that a file that was there stays whole until
// the new one takes its place. The new file keeps the old one's permissions
// (a new name gets 0666 less the umask); a symbolic link stays and its target
// is replaced. Empty on success, and otherwise why not, as a sentence; what
// was written by then is removed.
std::wstring AfxReplaceFile(const std::string& pathBytes, std::string_view content);
