// The program's resource tables: the ids, and the properties that tie the
// menu, the accelerators, the toolbar and the strings together.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/ResourceHandle.h"
#include "platform/ui/VirtualKeys.h"
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

// Compares the resource tables with fixed expectations and with each other. The ids come first,
// because the menu, accelerator, toolbar and string entries refer to one another through them.
// MainMenu and MainAccelerators fetch the tables that several tests walk, KeyName turns an
// accelerator into the text that a menu shows, and String loads a text by id. An id of 0 marks a
// separator in both the menu and the toolbar, so the loops that need a command skip it.
struct IdCase {
    // Printed on failure, since a number alone can be ambiguous: IDD_ABOUTBOX and
    // IDP_OLE_INIT_FAILED are both 100.
    const char* name;
    unsigned value;
    unsigned expected;
};

// Two ids a row, in columns.
// clang-format off
const IdCase kIds[] = {
    {"ID_FILE_NEW", ID_FILE_NEW, 57600},           {"ID_FILE_DELETE", ID_FILE_DELETE, 32772},
    {"ID_FILE_RESET", ID_FILE_RESET, 32771},       {"ID_APP_EXIT", ID_APP_EXIT, 57665},
    {"ID_EDIT_UNSELECTALL", ID_EDIT_UNSELECTALL, 32777}, {"ID_EDIT_FREE", ID_EDIT_FREE, 32773},
    {"ID_EDIT_GLANCING", ID_EDIT_GLANCING, 32774}, {"ID_EDIT_BUMPING", ID_EDIT_BUMPING, 32775},
    {"ID_VIEW_XOR", ID_VIEW_XOR, 32785},           {"ID_VIEW_TOOLBAR", ID_VIEW_TOOLBAR, 59392},
    {"ID_VIEW_STATUS_BAR", ID_VIEW_STATUS_BAR, 59393}, {"ID_HELP_HELP", ID_HELP_HELP, 32776},
    {"ID_APP_ABOUT", ID_APP_ABOUT, 57664},         {"ID_FILE_OPEN", ID_FILE_OPEN, 57601},
    {"ID_FILE_SAVE", ID_FILE_SAVE, 57603},         {"ID_EDIT_CUT", ID_EDIT_CUT, 57635},
    {"ID_EDIT_COPY", ID_EDIT_COPY, 57634},         {"ID_EDIT_PASTE", ID_EDIT_PASTE, 57637},
    {"ID_FILE_PRINT", ID_FILE_PRINT, 57607},       {"ID_EDIT_UNDO", ID_EDIT_UNDO, 57643},
    {"ID_NEXT_PANE", ID_NEXT_PANE, 57680},         {"ID_PREV_PANE", ID_PREV_PANE, 57681},
    {"IDR_MAINFRAME", IDR_MAINFRAME, 128},         {"IDD_ABOUTBOX", IDD_ABOUTBOX, 100},
    {"IDP_OLE_INIT_FAILED", IDP_OLE_INIT_FAILED, 100}, {"IDD_DLG_HELP", IDD_DLG_HELP, 310},
    {"IDC_LIST_HELP", IDC_LIST_HELP, 1001},        {"IDC_STATIC_TITLE", IDC_STATIC_TITLE, 1006},
};
// clang-format on

TEST(ResourceIds, HaveTheirFixedValues) {
    for (const IdCase& c : kIds) EXPECT_EQ(c.value, c.expected) << c.name;
}

// The menu, accelerators, toolbar, bitmap and document string share the id IDR_MAINFRAME; the
// function called picks the kind. The reference points into g_resCaromix, so nothing is copied.
const RES_MENU& MainMenu() {
    const RES_MENU* pMenu = g_resCaromix.FindMenu(IDR_MAINFRAME);
    EXPECT_NE(pMenu, nullptr);
    return *pMenu;
}

const RES_ACCELTABLE& MainAccelerators() {
    const RES_ACCELTABLE* pTable = g_resCaromix.FindAccelTable(IDR_MAINFRAME);
    EXPECT_NE(pTable, nullptr);
    return *pTable;
}

// Separators stay in the result as 0, so comparing two lists also checks where the separators
// stand.
std::vector<UINT> ItemIds(const RES_POPUP& popup) {
    std::vector<UINT> ids;
    for (const RES_MENUITEM& item : popup.items) ids.push_back(item.nID);
    return ids;
}

TEST(MainMenu, HasFourPopupsWithTheirCommandsInOrder) {
    struct PopupCase {
        const wchar_t* text;
        std::vector<UINT> ids;  // 0: a separator
    };
    const PopupCase expected[] = {
        {L"&File", {ID_FILE_NEW, ID_FILE_DELETE, ID_FILE_RESET, 0, ID_APP_EXIT}},
        {L"&Edit", {ID_EDIT_UNSELECTALL, 0, ID_EDIT_FREE, ID_EDIT_GLANCING, ID_EDIT_BUMPING}},
        {L"&View", {ID_VIEW_XOR, 0, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {L"&Help", {ID_HELP_HELP, ID_APP_ABOUT}},
    };
    const RES_MENU& menu = MainMenu();
    // Fatal, because the loop indexes menu.popups by the expected count.
    ASSERT_EQ(menu.popups.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_STREQ(menu.popups[i].pszText, expected[i].text);
        EXPECT_EQ(ItemIds(menu.popups[i]), expected[i].ids) << "popup " << i;
    }
}

TEST(MainMenu, SeparatorsHaveNoTextAndCommandsHaveText) {
    for (const RES_POPUP& popup : MainMenu().popups) {
        for (const RES_MENUITEM& item : popup.items) {
            // Comparing the two conditions catches both mistakes, a separator with text and a
            // command without. Other tests build a std::wstring from the text of each item whose
            // id is not 0, which needs a non-null pointer.
            EXPECT_EQ(item.nID == 0, item.pszText == nullptr) << item.nID;
        }
    }
}

// The character after the single "&" of a text, upper-cased.
wchar_t Mnemonic(const std::wstring& text) {
    // "&File" has its "&" at 0 and gives F. Upper-casing makes "&x" and "&X" count as the same
    // key. A text that ends in "&" gives a null character. Without any "&", amp + 1 wraps to 0 and
    // the first character comes back, after the failure has been recorded.
    const std::size_t amp = text.find(L'&');
    EXPECT_NE(amp, std::wstring::npos) << "no mnemonic in a menu text";
    EXPECT_EQ(text.find(L'&', amp + 1), std::wstring::npos) << "two mnemonics";
    return amp + 1 < text.size() ? wchar_t(std::towupper(wint_t(text[amp + 1]))) : L'\0';
}

TEST(MainMenu, EveryTextHasOneMnemonicUniqueWithinItsMenu) {
    std::set<wchar_t> bar;
    for (const RES_POPUP& popup : MainMenu().popups) {
        EXPECT_TRUE(bar.insert(Mnemonic(popup.pszText)).second) << "menu bar";
        // A fresh set for each popup: two menus may use the same letter, two items of one menu may
        // not.
        std::set<wchar_t> items;
        for (const RES_MENUITEM& item : popup.items) {
            if (item.nID == 0) continue;
            EXPECT_TRUE(items.insert(Mnemonic(item.pszText)).second) << item.nID;
        }
    }
}

// The name of a key as menu texts show it: "Ctrl+N", "Shift+F6".
std::wstring KeyName(const ACCEL& accel) {
    // The modifiers are added in a fixed order, Ctrl, Shift, Alt, so equal keys give equal names,
    // and menu texts must use that order too.
    std::wstring name;
    if (accel.fVirt & FCONTROL) name += L"Ctrl+";
    if (accel.fVirt & FSHIFT) name += L"Shift+";
    if (accel.fVirt & FALT) name += L"Alt+";
    // VK_F6 lies five above VK_F1, so it gives F6. This must come before the default case, which
    // would turn the code into an unrelated character.
    if (accel.key >= VK_F1 && accel.key <= VK_F24) return name + L"F" + std::to_wstring(accel.key - VK_F1 + 1);
    switch (accel.key) {
        case VK_INSERT: return name + L"Insert";
        case VK_DELETE: return name + L"Delete";
        case VK_BACK: return name + L"Backspace";
        // The virtual key code of a letter is its upper-case character, so the code can be
        // appended as it is.
        default: return name + wchar_t(accel.key);
    }
}

TEST(MainMenu, EveryShortcutShownIsAKeyOfTheSameCommand) {
    int shown = 0;
    for (const RES_POPUP& popup : MainMenu().popups) {
        for (const RES_MENUITEM& item : popup.items) {
            if (item.nID == 0) continue;
            const std::wstring text = item.pszText;
            const std::size_t tab = text.find(L'\t');
            if (tab == std::wstring::npos) continue;
            ++shown;
            const std::wstring shortcut = text.substr(tab + 1);
            const auto& keys = MainAccelerators().entries;
            // One entry must match in both command and name. A command may have several keys, as
            // ID_EDIT_GLANCING has Ctrl+S and Ctrl+G, and the menu may show either.
            EXPECT_TRUE(std::any_of(keys.begin(), keys.end(), [&](const ACCEL& a) {
                return a.cmd == item.nID && KeyName(a) == shortcut;
            })) << item.nID;
        }
    }
    // Items without a tab are skipped, so a lost shortcut text would go unnoticed but for this
    // count. Nine of the menu's commands have an entry in the accelerator table.
    EXPECT_EQ(shown, 9);
}

TEST(MainAccelerators, AreTheNineteenKeysInStoredOrder) {
    struct KeyCase {
        const wchar_t* key;
        UINT cmd;
    };
    const KeyCase expected[] = {
        {L"Ctrl+B", ID_EDIT_BUMPING},   {L"Ctrl+C", ID_EDIT_COPY},
        {L"Ctrl+Insert", ID_EDIT_COPY}, {L"Shift+Delete", ID_EDIT_CUT},
        {L"Ctrl+V", ID_EDIT_PASTE},     {L"Shift+Insert", ID_EDIT_PASTE},
        {L"Ctrl+R", ID_FILE_RESET},     {L"Alt+Backspace", ID_EDIT_UNDO},
        {L"Ctrl+Z", ID_EDIT_UNDO},      {L"Ctrl+U", ID_EDIT_UNSELECTALL},
        {L"Ctrl+D", ID_FILE_DELETE},    {L"Ctrl+N", ID_FILE_NEW},
        {L"Ctrl+F", ID_EDIT_FREE},      {L"F1", ID_HELP_HELP},
        {L"F6", ID_NEXT_PANE},          {L"Shift+F6", ID_PREV_PANE},
        {L"Ctrl+S", ID_EDIT_GLANCING},  {L"Ctrl+X", ID_VIEW_XOR},
        {L"Ctrl+G", ID_EDIT_GLANCING},
    };
    const auto& keys = MainAccelerators().entries;
    // Fatal, because expected is indexed by the size of the real table.
    ASSERT_EQ(keys.size(), std::size(expected));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(KeyName(keys[i]), expected[i].key) << i;
        EXPECT_EQ(keys[i].cmd, expected[i].cmd) << i;
        // The mask leaves out the modifiers, which KeyName has covered. FVIRTKEY matters to the
        // names as well: without it, key would hold a character and not a virtual key code.
        EXPECT_EQ(keys[i].fVirt & (FVIRTKEY | FNOINVERT), FVIRTKEY | FNOINVERT) << i;
    }
}

TEST(MainAccelerators, NoKeyIsAssignedTwice) {
    std::set<std::wstring> seen;
    // Names include the modifiers, so Ctrl+Insert and Shift+Insert differ. Two keys for one
    // command pass; one key for two commands fails.
    for (const ACCEL& a : MainAccelerators().entries) EXPECT_TRUE(seen.insert(KeyName(a)).second) << a.cmd;
}

std::wstring String(UINT nID) {
    std::wstring text;
    // AfxLoadString reads from the current resource handle, so it is set first. It stays set after
    // the call.
    AfxSetResourceHandle(&g_resCaromix);
    // The result is not checked here; callers notice a missing string by its text.
    AfxLoadString(nID, text);
    return text;
}

TEST(MainToolBar, HasOneImagePerButtonAndATooltipForEach) {
    const RES_TOOLBAR* pBar = g_resCaromix.FindToolBar(IDR_MAINFRAME);
    const RES_BITMAP* pBitmap = g_resCaromix.FindBitmap(IDR_MAINFRAME);
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pBitmap, nullptr);
    const auto buttons = std::count_if(pBar->items.begin(), pBar->items.end(), [](UINT id) { return id != 0; });
    EXPECT_EQ(buttons, 8);
    // The images lie side by side in one strip, and separators take no space in it. With eight
    // buttons, a button width of 16 would need a bitmap 128 wide.
    EXPECT_EQ(pBitmap->cx, pBar->cx * buttons);
    EXPECT_EQ(pBitmap->cy, pBar->cy);
    ASSERT_EQ(pBitmap->rows.size(), std::size_t(pBitmap->cy));
    // Each row is a string with one character per pixel, either a dot or a lower-case hexadecimal
    // digit.
    for (const char* row : pBitmap->rows) {
        const std::string r = row;
        EXPECT_EQ(r.size(), std::size_t(pBitmap->cx));
        EXPECT_EQ(r.find_first_not_of(".0123456789abcdef"), std::string::npos) << r;
    }
    for (UINT id : pBar->items) {
        if (id == 0) continue;
        const std::wstring prompt = String(id);
        // The prompt comes before the newline and the tooltip after it, and neither may be empty.
        // In "ab\ncd" nl is 2 and the size 5, so both checks hold; "\ncd" fails the first and
        // "ab\n" the second.
        const std::size_t nl = prompt.find(L'\n');
        ASSERT_NE(nl, std::wstring::npos) << id;
        EXPECT_GT(nl, 0u) << id;
        EXPECT_LT(nl + 1, prompt.size()) << id;
    }
}

TEST(Strings, TheProgramsOwnCommandsHaveNoPrompt) {
    // None of these ids could be given to a toolbar button as things stand, since the toolbar test
    // demands a string with a tooltip for each button.
    for (UINT id : {ID_FILE_RESET, ID_FILE_DELETE, ID_EDIT_FREE, ID_EDIT_GLANCING, ID_EDIT_BUMPING, ID_HELP_HELP,
                    ID_EDIT_UNSELECTALL, ID_VIEW_XOR}) {
        std::wstring text;
        EXPECT_FALSE(AfxLoadString(id, text)) << id;
        EXPECT_TRUE(text.empty());
    }
}

TEST(Strings, TheDocumentStringHasSevenFields) {
    const std::wstring doc = String(IDR_MAINFRAME);
    // Six newlines separate seven fields, and an empty field still counts. The first field must
    // equal the application title.
    EXPECT_EQ(std::count(doc.begin(), doc.end(), L'\n'), 6);
    EXPECT_EQ(doc.substr(0, doc.find(L'\n')), String(AFX_IDS_APP_TITLE));
}

TEST(Strings, NoIdAppearsTwice) {
    std::set<UINT> seen;
    // The table is walked directly, because loading by id yields one text even where two entries
    // share that id.
    for (const RES_STRING& s : g_resCaromix.strings) EXPECT_TRUE(seen.insert(s.nID).second) << s.nID;
}

}  // namespace
