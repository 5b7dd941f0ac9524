#include "field/FormatText.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

namespace {
constexpr std::size_t kMaxChars = 255;
// Past this, a result is treated as a formatting failure rather than grown
// into without bound.
constexpr std::size_t kMaxBuffer = std::size_t(1) << 20;
}  // namespace

std::wstring FormatText(const wchar_t* pszFormat, ...) {
    if (pszFormat == nullptr || pszFormat[0] == L'\0') return L"*** Error Format ***";
    // vswprintf reports only failure when the buffer is too small, so grow
    // it until the whole result fits, then cut.
    std::vector<wchar_t> buffer(kMaxChars + 1);
    for (;;) {
        va_list args;
        va_start(args, pszFormat);
        const int n = std::vswprintf(buffer.data(), buffer.size(), pszFormat, args);
        va_end(args);
        if (n >= 0) {
            std::wstring text(buffer.data(), std::size_t(n));
            if (text.size() > kMaxChars) text.resize(kMaxChars);
            return text;
        }
        if (buffer.size() >= kMaxBuffer) return L"*** Error Format ***";
        buffer.resize(buffer.size() * 2);
    }
}
