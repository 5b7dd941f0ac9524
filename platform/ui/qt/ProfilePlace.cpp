/*
 * Works out the profile's file from the environment and makes the folders it goes into.
 * FindProfilePlace only looks and fills a ProfilePlace; MakeProfileFolders then works from its two
 * paths and does not look at why, so a caller checks why in between. Both report failure as a wide
 * phrase, and an empty one means success.
 */
#include "platform/ui/qt/ProfilePlace.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/ui/qt/QtText.h"

namespace {

// The variable's value as a path, when it is an absolute one that Qt can
// name (its bytes are UTF-8).
QString AbsolutePath(const char* pszName) {
    const char* pszValue = std::getenv(pszName);
    if (pszValue == nullptr || pszValue[0] != '/') return {};
    const QString path = QFile::decodeName(pszValue);
    // Decoding loses bytes that are not UTF-8. Encoding again then gives other bytes, and the
    // variable counts as absent instead of naming a different folder.
    return QFile::encodeName(path) == pszValue ? path : QString();
}

std::wstring SystemError(const QString& path, int nError) {
    return FromQString(path) + L": " + FromQString(QString::fromLocal8Bit(std::strerror(nError)));
}

// Makes the folder unless it is there already.
std::wstring MakeFolder(const QString& path) {
    if (mkdir(QFile::encodeName(path).constData(), 0700) == 0) return L"";
    // EEXIST comes for a plain file of that name too, so the next line still asks whether it is a
    // folder.
    if (errno != EEXIST) return SystemError(path, errno);
    return QFileInfo(path).isDir() ? L"" : SystemError(path, ENOTDIR);
}

}  // namespace

ProfilePlace FindProfilePlace(const QString& organisation, const QString& application) {
    ProfilePlace place;
    place.configFolder = AbsolutePath("XDG_CONFIG_HOME");
    if (place.configFolder.isEmpty()) {
        const QString home = AbsolutePath("HOME");
        if (home.isEmpty()) {
            place.why = std::getenv("HOME") == nullptr ? L"HOME is not set" : L"HOME is no absolute path";
            return place;
        }
        if (!QFileInfo(home).isDir()) {
            place.why = L"HOME (" + FromQString(home) + L") is no folder";
            return place;
        }
        place.configFolder = home + QStringLiteral("/.config");
    }
    place.path = place.configFolder + u'/' + organisation + u'/' + application + QStringLiteral(".conf");
    return place;
}

std::wstring MakeProfileFolders(const ProfilePlace& place) {
    const QString parent = QFileInfo(place.configFolder).path();
    // mkdir makes one level only: for /home/u/.config with /home/u absent, the error names
    // /home/u, the folder that is really lacking.
    if (!QFileInfo(place.configFolder).exists() && !QFileInfo(parent).isDir()) return SystemError(parent, ENOENT);
    std::wstring why = MakeFolder(place.configFolder);
    if (why.empty()) why = MakeFolder(QFileInfo(place.path).path());
    return why;
}
