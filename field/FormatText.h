#pragma once

#include <string>

// printf-style formatting of a wide format text into at most 255
// characters: a longer result is cut to its first 255. An empty format gives
// "*** Error Format ***" without reading the arguments.
std::wstring FormatText(const wchar_t* pszFormat, ...);
