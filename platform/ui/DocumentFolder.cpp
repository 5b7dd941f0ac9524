/*
 * Picks the folder of the program's documents from the executable's directory and the module's
 * RES_DOCUMENTS. Paths are resolved before they are compared, so links and ".." do not mislead the
 * choice between installed folder and source tree.
 */
#include "platform/ui/DocumentFolder.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <system_error>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/qt/QtText.h"

namespace {

namespace fs = std::filesystem;

// Symbolic links and ".." resolved as far as the path exists.
fs::path Resolved(const fs::path& path) {
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : resolved;
}

// Compares whole path elements, not characters: /a/build/bin lies within /a/build, and so does
// /a/build itself, but /a/build2 does not.
bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path inner = Resolved(path);
    const fs::path outer = Resolved(folder);
    // A trailing separator leaves an empty last element.
    auto outerEnd = outer.end();
    if (outerEnd != outer.begin() && std::prev(outerEnd)->empty()) --outerEnd;
    return std::mismatch(outer.begin(), outerEnd, inner.begin(), inner.end()).first == outerEnd;
}

}  // namespace

fs::path FindDocumentFolder(const fs::path& exeDir, const RES_DOCUMENTS& documents) {
    const fs::path installed = Resolved(exeDir / documents.pszInstalled);
    std::error_code error;
    // An installed folder wins even inside the build tree. When neither condition for the source
    // tree holds, the installed path is returned although it may not exist.
    if (!fs::is_directory(installed, error) && *documents.pszBuildTree != L'\0' &&
        IsWithin(exeDir, documents.pszBuildTree)) {
        return Resolved(documents.pszSourceTree);
    }
    return installed;
}

std::wstring AfxGetDocumentFolder() {
    const RESOURCE_MODULE* pModule = AfxGetResourceHandle();
    if (pModule == nullptr || pModule->pDocuments == nullptr) return {};
    const fs::path exeDir = FromQString(QCoreApplication::applicationDirPath());
    return FindDocumentFolder(exeDir, *pModule->pDocuments).wstring();
}
