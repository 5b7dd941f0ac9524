#include "platform/ui/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>

namespace {

std::wstring SystemError(int nError) {
    const char* pszText = std::strerror(nError);
    return std::wstring(pszText, pszText + std::strlen(pszText)) + L".";
}

// Where the file's contents are: the target of a link (of links), or the
// name itself.
std::string ContentsPlace(const std::string& pathBytes) {
    const std::unique_ptr<char, void (*)(void*)> pReal(realpath(pathBytes.c_str(), nullptr), std::free);
    return pReal != nullptr ? std::string(pReal.get()) : pathBytes;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t nWritten = write(fd, content.data(), content.size());
        if (nWritten < 0 && errno == EINTR) continue;
        if (nWritten < 0) return false;
        content.remove_prefix(std::size_t(nWritten));
    }
    return true;
}

}  // namespace

std::wstring AfxReplaceFile(const std::string& pathBytes, std::string_view content) {
    const std::string target = ContentsPlace(pathBytes);
    struct stat old {};
    const bool bReplacing = stat(target.c_str(), &old) == 0;

    // A name of its own beside the target, made with O_EXCL so that nothing
    // else is ever written through; mode 0666 lets the umask apply.
    std::random_device random;
    std::string temporary;
    int fd = -1;
    for (int nTry = 0; fd < 0 && nTry < 100; ++nTry) {
        temporary = target + ".caromix-" + std::to_string(random() % 1000000);
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) return SystemError(errno);
    }
    if (fd < 0) return SystemError(EEXIST);

    bool bDone = WriteAll(fd, content) && (!bReplacing || fchmod(fd, old.st_mode & 07777) == 0) && fsync(fd) == 0;
    int nError = errno;
    if (close(fd) != 0 && bDone) {
        bDone = false;
        nError = errno;
    }
    if (bDone && rename(temporary.c_str(), target.c_str()) == 0) return L"";
    if (bDone) nError = errno;
    unlink(temporary.c_str());
    return SystemError(nError);
}
