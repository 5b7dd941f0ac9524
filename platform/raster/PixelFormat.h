// Every surface holds 0xFFRRGGBB pixels (Qt's Format_RGB32), so the Qt
// layer can copy rows straight; COLORREF (0x00BBGGRR) is converted once,
// when a brush or colour is set.
#pragma once

#include <cstdint>

#include "platform/WinDef.h"

constexpr std::uint32_t kOpaqueAlpha = 0xFF000000u;
constexpr std::uint32_t kColourBits = 0x00FFFFFFu;

constexpr std::uint32_t pixelFromColor(COLORREF c) {
    return kOpaqueAlpha | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
           std::uint32_t(GetBValue(c));
}

constexpr COLORREF colorFromPixel(std::uint32_t p) { return RGB(BYTE(p >> 16), BYTE(p >> 8), BYTE(p)); }
