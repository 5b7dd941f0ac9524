#include "platform/ui/FileKind.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::wstring Widen(const char* text) { return std::wstring(text, text + std::strlen(text)); }

std::wstring SystemError(int nError) { return Widen(std::strerror(nError)) + L"."; }

// Empty for a regular file; otherwise what it is instead.
std::wstring WhyNotRegular(mode_t mode) {
    if (S_ISREG(mode)) return L"";
    const wchar_t* pszWhat = L"not a regular file";
    if (S_ISDIR(mode)) pszWhat = L"a folder";
    if (S_ISFIFO(mode)) pszWhat = L"a named pipe";
    if (S_ISSOCK(mode)) pszWhat = L"a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) pszWhat = L"a device";
    return std::wstring(L"It is ") + pszWhat + L", not a regular file.";
}

}  // namespace

std::wstring AfxWhyNotReadable(const std::string& pathBytes) {
    if (pathBytes.empty()) return L"No file is named.";
    struct stat st {};
    if (stat(pathBytes.c_str(), &st) != 0) return SystemError(errno);
    std::wstring why = WhyNotRegular(st.st_mode);
    if (!why.empty()) return why;
    // Non-blocking, in case something else has taken the name meanwhile;
    // the type is checked again on what was opened.
    const int fd = open(pathBytes.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return SystemError(errno);
    why = fstat(fd, &st) != 0 ? SystemError(errno) : WhyNotRegular(st.st_mode);
    close(fd);
    return why;
}

std::wstring AfxWhyNotReplaceable(const std::string& pathBytes) {
    struct stat st {};
    if (stat(pathBytes.c_str(), &st) != 0) return L"";  // a new name, or one that writing reports
    return WhyNotRegular(st.st_mode);
}
