// Window and thread message numbers, notification codes and the structures
// that travel with them.
#pragma once

#include "platform/WinDef.h"

// Zero also terminates a message map's table, so no entry can handle this message.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SETICON = 0x0080;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_USER = 0x0400;

// Codes of WM_COMMAND entries in a message map.
constexpr int CN_COMMAND = 0;
// Update requests share WM_COMMAND with the commands themselves; this code alone tells the two
// entries for one id apart.
constexpr int CN_UPDATE_COMMAND_UI = -1;

struct NMHDR {
    void* hwndFrom = nullptr;
    UINT_PTR idFrom = 0;
    UINT code = 0;
};

// Its address travels in the LPARAM of WM_CREATE, where CreateThunk casts it back for OnCreate.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    void* hwndParent = nullptr;
    UINT_PTR hMenu = 0;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    const wchar_t* lpszName = nullptr;
    const wchar_t* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return WPARAM(lo) | (WPARAM(hi) << 16); }
// Narrowing to WORD first keeps a negative lo from filling the high half with sign bits: (-5, 10)
// packs to 0x000AFFFB.
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16)); }
// The signed coordinates packed into a mouse message's LPARAM.
constexpr int GET_X_LPARAM(LPARAM lp) { return int(std::int16_t(WORD(lp & 0xFFFF))); }
// The cast through int16_t restores the sign, so a packed 0xFFFB reads as -5 and not 65531.
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(std::int16_t(WORD((lp >> 16) & 0xFFFF))); }

struct MSG {
    void* hwnd = nullptr;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
