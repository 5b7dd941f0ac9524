// Toolbar IDR_MAINFRAME and its bitmap: eight 16x15 images side by side,
// in the order of the buttons (New, Open, Save, Cut, Copy, Paste, Print,
// About). '.' lets the button's own background show.
#include "res/CaromixResources.h"
#include "res/Resource.h"

namespace {

// The tables keep their layout: each string of a row is a row of pixels of one image.
// clang-format off
constexpr UINT kButtons[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_CUT,
    ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_APP_ABOUT,
};

// 16 by 15 is the size of one button's image, not of the whole bitmap. Separators have no image,
// so a button's image number is its place in kButtons less the separators before it: ID_EDIT_COPY
// is at place 5 with one separator before it, which gives image 4, starting at pixel column 4 * 16
// = 64.
constexpr RES_TOOLBAR kToolBars[] = {{IDR_MAINFRAME, 16, 15, kButtons}};

// The 16 colours of the system palette.
constexpr COLORREF kPalette[] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// Fifteen rows from top to bottom, each made of eight 16-character strings that the compiler joins
// into one of 128 characters. The comma stands only after the eighth string; one missing there
// would join two rows, and one placed earlier would cut a row short. A character other than '.' is
// a hexadecimal index into kPalette: 'f' is entry 15, white, and 'b' is entry 11, yellow. A new
// button needs a further string in every row, in button order, and 16 more pixels in the width
// given in kBitmaps.
constexpr const char* kRows[] = {
    "...0000000......" "................" "................" "................"
        "00000000........" "....0000........" "................" "................",
    "...0fffff00....." "..........000..." ".00000000000000." "....0.....0....."
        "0ffffff00......." ".000b33000000..." "....000000000..." ".....0000000....",
    "...0fffff0f0...." ".........0...0.0" ".0330ffffff0.30." "....0.....0....."
        "0f0000f0f0......" "0333000033330..." "...0ffffffff0..." "....0ccccccc0...",
    "...0fffff0ff0..." "..............00" ".0330ffffff0330." "....0.....0....."
        "0ffffff0000....." "03300000000330.." "...0f000000f0..." "...0cc0000cc0...",
    "...0fffff00000.." ".000.........000" ".0330ffffff0330." "....00...00....."
        "0f00000000000000" "0330ffffff0330.." "..0ffffffff0...." "...0cc0..0cc0...",
    "...0fffffffff0.." "0bfb00000......." ".0330ffffff0330." ".....0...0......"
        "0fffff04fffff040" "03330000000330.." "..0f0000ff0000.." "....00..0cc0....",
    "...0fffffffff0.." "0fbfbfbf0......." ".03330000003330." ".....00.00......"
        "0f000004f0000040" "0333333333330..." ".00000000000770." ".......0cc0.....",
    "...0fffffffff0.." "0bfb000000000000" ".03333333333330." "......000......."
        "0ffffff4ffffff40" "03333300000000.." "0777777777770770" "......0cc0......",
    "...0fffffffff0.." "0fb03333333333.0" ".03300000000330." "......c0c......."
        "0000000444444440" "033333044440f0.." "0000000000000770" "......0cc0......",
    "...0fffffffff0.." "0b03333333333.0." ".03300000770330." "...ccc.c.ccc...."
        ".......0ffffff40" "033333044440ff0." "07777777aa770770" ".......00.......",
    "...0fffffffff0.." "0f0333333333.0.." ".03300000770330." "..c..c.c.c..c..."
        ".......0f0000040" "03333304ff40000." "000000000000.770" "......0000......",
    "...0fffffffff0.." "00333333333.0..." ".03300000770330." "..c..c...c..c..."
        ".......0ffffff40" "0333330444444f0." ".0777777777070.." "......0cc0......",
    "...0fffffffff0.." "0.3333333333.0.." ".03300000000330." "..c..c...c..c..."
        ".......0f0000040" "0333330ffffff40." "..0ffffffff0...." "......0cc0......",
    "...0fffffffff0.." "000000000000...." ".00000000000000." "...cc.....cc...."
        ".......0ffffff40" ".00000044444440." "...0000000000..." ".......00.......",
    "...00000000000.." "................" "................" "................"
        ".......000000000" "......00000000.." "................" "................",
};
// clang-format on

constexpr RES_BITMAP kBitmaps[] = {{IDR_MAINFRAME, 128, 15, kPalette, kRows}};

}  // namespace

// The span only points at kToolBars, which lives as long as the program. constinit rejects any
// initialiser that would have to run at start-up, and g_resCaromix relies on that when it copies
// the span.
constinit const std::span<const RES_TOOLBAR> g_resToolBars{kToolBars};
// The bitmap has the toolbar's id, and its width of 128 is eight images of 16 pixels.
constinit const std::span<const RES_BITMAP> g_resBitmaps{kBitmaps};
