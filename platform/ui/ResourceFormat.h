// Resource tables as C++ data: what a resource script holds (menus,
// accelerators, strings, toolbars and their images, icons, dialogs), in the form that the
// framework loads by id. A program fills a RESOURCE_MODULE with its tables
// and hands it to AfxSetResourceHandle before it starts.
//
// Everything here is constant data; spans refer to arrays of static
// storage duration.
#pragma once

#include <span>

#include "platform/WinDef.h"
#include "platform/ui/DialogTemplate.h"

// Accelerator flags
constexpr BYTE FVIRTKEY = 0x01;   // key is a virtual-key code
constexpr BYTE FNOINVERT = 0x02;  // the menu bar does not flash
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;

// One key assignment: key with the modifiers in fVirt gives command cmd.
struct ACCEL {
    BYTE fVirt;
    WORD key;
    WORD cmd;
};

// Key assignments in stored order; the first that matches a key wins.
struct RES_ACCELTABLE {
    UINT nID;
    std::span<const ACCEL> entries;
};

// A menu item: a command with its text, or a separator (nID 0, no text).
// In a text "&" marks the next character as the mnemonic ("&&" is a plain
// "&"), and a tab separates the shortcut shown at the right.
struct RES_MENUITEM {
    UINT nID;
    const wchar_t* pszText;
};

struct RES_POPUP {
    const wchar_t* pszText;
    std::span<const RES_MENUITEM> items;
};

// A menu bar: its pop-ups from the left.
struct RES_MENU {
    UINT nID;
    std::span<const RES_POPUP> popups;
};

struct RES_STRING {
    UINT nID;
    const wchar_t* pszText;
};

// A toolbar: the size of a button image and the command of each button
// from the left, ID_SEPARATOR (0) for a gap. The images are the bitmap of
// the same id, one per button in order, side by side.
struct RES_TOOLBAR {
    UINT nID;
    int cx;
    int cy;
    std::span<const UINT> items;
};

// A palette bitmap: rows top to bottom, each cx hexadecimal digits that
// index the palette ('0' to 'f'), or '.' for a transparent pixel.
struct RES_BITMAP {
    UINT nID;
    int cx;
    int cy;
    std::span<const COLORREF> palette;
    std::span<const char* const> rows;
};

// One picture of an icon: the bytes of a PNG file of cx by cy pixels.
struct RES_ICONIMAGE {
    int cx;
    int cy;
    std::span<const unsigned char> png;
};

// An icon: one picture at several sizes, smallest first.
struct RES_ICON {
    UINT nID;
    std::span<const RES_ICONIMAGE> images;
};

// Where a program's own documents (read-me, licence, notes) are, so that a
// link control whose target is a relative path finds them: installed, in a
// folder relative to the executable's, so that an installed tree can be
// moved; run from its build tree, in its source tree.
struct RES_DOCUMENTS {
    const wchar_t* pszInstalled;  // relative to the executable's folder
    // Absolute; both empty in a program built to be installed only, which
    // then names no folder of the machine it was built on.
    const wchar_t* pszBuildTree;
    const wchar_t* pszSourceTree;
};

struct RESOURCE_MODULE {
    std::span<const RES_MENU> menus;
    std::span<const RES_ACCELTABLE> accelTables;
    std::span<const RES_STRING> strings;
    std::span<const RES_TOOLBAR> toolBars;
    std::span<const RES_BITMAP> bitmaps;
    std::span<const RES_ICON> icons;
    std::span<const RES_DIALOG> dialogs = {};
    // Null when the program has no documents of its own.
    const RES_DOCUMENTS* pDocuments = nullptr;

    // Each returns the table with the id, or null when there is none.
    const RES_MENU* FindMenu(UINT nID) const;
    const RES_ACCELTABLE* FindAccelTable(UINT nID) const;
    const RES_STRING* FindString(UINT nID) const;
    const RES_TOOLBAR* FindToolBar(UINT nID) const;
    const RES_BITMAP* FindBitmap(UINT nID) const;
    const RES_ICON* FindIcon(UINT nID) const;
    const RES_DIALOG* FindDialog(UINT nID) const;
};
