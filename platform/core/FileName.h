// File names as the file system keeps them: bytes, which need not be UTF-8.
// A name becomes a wide string without loss: valid UTF-8 as its characters,
// and every other byte b as the lone surrogate U+DC00 + b, which no valid
// UTF-8 yields. So a name that is not UTF-8 still names its file, and
// converts back to the same bytes.
#pragma once

#include <string>
#include <string_view>

std::wstring AfxFileNameFromBytes(std::string_view bytes);
std::string AfxFileNameToBytes(std::wstring_view name);
// Whether c stands for a byte that is not UTF-8.
constexpr bool AfxIsFileNameByteEscape(wchar_t c) { return c >= 0xDC80 && c <= 0xDCFF; }
