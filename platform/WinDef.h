// The Windows base types, a few macros and the rectangle functions that
// every platform layer shares.
// Header-only, standard library only: platform/core and platform/raster both
// include it, and neither may include the other.
#pragma once

#include <algorithm>
#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = INT_PTR;
using LRESULT = INT_PTR;
using COLORREF = DWORD;  // 0x00BBGGRR

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) { return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16); }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
    friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// A point with a constructor, as message handlers receive it.
struct CPoint : POINT {
    constexpr CPoint() = default;
    constexpr CPoint(LONG x0, LONG y0) : POINT{x0, y0} {}
};

inline BOOL SetRect(RECT* rc, int left, int top, int right, int bottom) {
    if (rc == nullptr) return FALSE;
    *rc = RECT{left, top, right, bottom};
    return TRUE;
}

// Rectangles are [left, right) x [top, bottom); one whose right is not past
// its left, or whose bottom is not past its top, holds no pixel. None of
// these subtracts coordinates, so any LONG extents are safe.
inline BOOL IsRectEmpty(const RECT* rc) { return rc->right <= rc->left || rc->bottom <= rc->top; }

inline BOOL PtInRect(const RECT* rc, POINT pt) {
    return pt.x >= rc->left && pt.x < rc->right && pt.y >= rc->top && pt.y < rc->bottom;
}

// The common part of a and b; an empty one becomes {0, 0, 0, 0} and gives
// FALSE. dst may be a or b.
inline BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    const RECT common{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                      std::min(a->bottom, b->bottom)};
    *dst = IsRectEmpty(&common) ? RECT{} : common;
    return !IsRectEmpty(dst);
}

// The smallest rectangle around a and b, an empty one counting for
// nothing; FALSE, with {0, 0, 0, 0}, when both are empty. dst may be a or b.
inline BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (IsRectEmpty(a) || IsRectEmpty(b)) {
        *dst = !IsRectEmpty(a) ? *a : !IsRectEmpty(b) ? *b : RECT{};
        return !IsRectEmpty(dst);
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}
