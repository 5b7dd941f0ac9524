// Virtual-key codes, as accelerator tables name keys. Letters and digits
// are their upper-case ASCII codes ('A', '0').
#pragma once

#include "platform/WinDef.h"

constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_F1 = 0x70;  // VK_F1 + n - 1 is Fn, up to F24
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F24 = 0x87;
