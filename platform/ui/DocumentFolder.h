// The folder of the program's own documents, against which link controls
// resolve targets that are relative paths (RES_DOCUMENTS).
#pragma once

#include <filesystem>
#include <string>

#include "platform/ui/ResourceFormat.h"

// For an executable in exeDir: the installed folder beside it, unless
// exeDir lies in the build tree and has no installed documents beside it,
// for which it is the source tree. So a program unpacked anywhere, even into
// the build tree, finds its own documents, and a program run from the build
// tree finds those of the tree that it was built from.
std::filesystem::path FindDocumentFolder(const std::filesystem::path& exeDir, const RES_DOCUMENTS& documents);

// The folder for the running program; empty when its resource module names
// none. GUI thread, once the application object exists.
std::wstring AfxGetDocumentFolder();
