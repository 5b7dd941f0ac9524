// The main frame's toolbar: docked at the top in a dock bar of its own, its
// buttons and images from the toolbar table, enabled by the update rules
// once the program is idle, tooltips and prompts from the string table, and
// the operations that the help dialog uses on it.
#include <gtest/gtest.h>

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "platform/ui/DockBar.h"
#include "tests/platform/ui/RunUntilIdle.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Compares the Qt widgets behind the toolbar with the toolbar table, the bitmap strip and the
// string table. Buttons() is the bar that holds the buttons, and DockBar() is the bar around it.
// The tests hide the toolbar through its parent and bring it back with the ID_VIEW_TOOLBAR
// command. The size tests look for the images pixel by pixel on the drawn buttons and then map the
// place found into both bars. TearDown docks the toolbar at the top and shows it again, because
// the tests share one frame.
class ToolBarTest : public ShellTest {
protected:
    void TearDown() override {
        Frame()->DockControlBar(&Frame()->m_ToolBar, AFX_IDW_DOCKBAR_TOP);
        Frame()->ShowControlBar(&Frame()->m_ToolBar, TRUE);
        ShellTest::TearDown();
    }

    static QToolBar* Buttons() { return qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(&Frame()->m_ToolBar)); }
    static QToolBar* DockBar() {
        // Looked up on each call, so that the result is still right after DockControlBar has moved
        // the toolbar to another side.
        return qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(Frame()->m_ToolBar.GetParent()));
    }
    static QMainWindow* Window() { return qobject_cast<QMainWindow*>(Widget()); }
    static const RES_TOOLBAR& Table() { return *g_resCaromix.FindToolBar(IDR_MAINFRAME); }
    // Separators are left out, so a button's index here is also the place of its image in the
    // strip, which has no images for gaps.
    static std::vector<QAction*> ButtonActions() {
        std::vector<QAction*> actions;
        for (QAction* pAction : Buttons()->actions()) {
            if (!pAction->isSeparator()) actions.push_back(pAction);
        }
        return actions;
    }
    static std::wstring PromptLine(UINT nID, int nLine) {
        std::wstring prompt;
        AfxLoadString(nID, prompt);
        const std::size_t nl = prompt.find(L'\n');
        return nLine == 0 ? prompt.substr(0, nl) : prompt.substr(nl + 1);
    }
    static std::wstring MessagePane() { return Frame()->m_StatusBar.GetPaneText(0); }
};

TEST_F(ToolBarTest, IsDockedAtTheTopInADockBarOfItsOwn) {
    CWnd* pParent = Frame()->m_ToolBar.GetParent();
    // Stops the test here if there is no parent, because the next checks call through the pointer.
    ASSERT_NE(pParent, nullptr);
    EXPECT_TRUE(pParent->IsKindOf(RUNTIME_CLASS(CDockBar)));
    EXPECT_EQ(pParent->GetParent(), Frame());
    ASSERT_NE(DockBar(), nullptr);
    EXPECT_EQ(Window()->toolBarArea(DockBar()), Qt::TopToolBarArea);
    EXPECT_TRUE(Frame()->m_ToolBar.IsWindowVisible());
    // It has a gripper, and may go to any side or float.
    EXPECT_TRUE(DockBar()->isMovable());
    EXPECT_TRUE(DockBar()->isFloatable());
    EXPECT_EQ(DockBar()->allowedAreas(), Qt::AllToolBarAreas);
}

TEST_F(ToolBarTest, HasTheButtonsAndGapsOfItsTableInOrder) {
    std::vector<UINT> items;
    for (const QAction* pAction : Buttons()->actions())
        items.push_back(pAction->isSeparator() ? 0 : pAction->data().toUInt());
    EXPECT_EQ(items, std::vector<UINT>(Table().items.begin(), Table().items.end()));
}

TEST_F(ToolBarTest, EachButtonShowsItsImageOfTheStrip) {
    const RES_BITMAP& strip = *g_resCaromix.FindBitmap(IDR_MAINFRAME);
    const std::vector<QAction*> actions = ButtonActions();
    for (std::size_t n = 0; n < actions.size(); ++n) {
        // The ratio 1.0 keeps the pixmap at the table's size on high-density screens too, so that
        // one image pixel answers to one strip pixel.
        const QImage image = actions[n]->icon().pixmap(QSize(Table().cx, Table().cy), 1.0).toImage();
        ASSERT_EQ(image.size(), QSize(Table().cx, Table().cy)) << n;
        for (int y = 0; y < Table().cy; ++y) {
            for (int x = 0; x < Table().cx; ++x) {
                // The images lie side by side in the strip. If cx were 16, pixel x 3 of button 2
                // would be in column 2 * 16 + 3 = 35.
                const char c = strip.rows[std::size_t(y)][std::size_t(int(n) * Table().cx + x)];
                const QRgb pixel = image.pixel(x, y);
                // A dot marks a transparent pixel, which has no palette entry to look up.
                if (c == '.') {
                    EXPECT_EQ(qAlpha(pixel), 0) << n << " " << x << "," << y;
                    continue;
                }
                // Each other character is one digit of a palette index: '0' to '9' give 0 to 9,
                // 'a' gives 10, 'b' gives 11 and so on.
                const COLORREF cr = strip.palette[std::size_t(c <= '9' ? c - '0' : c - 'a' + 10)];
                EXPECT_EQ(pixel, qRgb(GetRValue(cr), GetGValue(cr), GetBValue(cr))) << n << " " << x << "," << y;
            }
        }
    }
}

TEST_F(ToolBarTest, OnceIdleAButtonIsEnabledExactlyWhenSomethingHandlesItsCommand) {
    // Disabled by hand first, so that a button found enabled afterwards was enabled by the idle
    // update.
    for (QAction* pAction : ButtonActions()) pAction->setEnabled(false);
    RunUntilIdle();
    for (const QAction* pAction : ButtonActions()) {
        const UINT nID = pAction->data().toUInt();
        AFX_CMDHANDLERINFO info;
        // Given a handler info, OnCmdMsg only reports whether a handler exists and does not run
        // the command.
        EXPECT_EQ(pAction->isEnabled(), Frame()->OnCmdMsg(nID, CN_COMMAND, nullptr, &info) != FALSE) << nID;
    }
    // The comparison above would also hold if routing found a handler for every command, so these
    // four are checked to be disabled by name.
    for (UINT nID : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_FILE_PRINT}) {
        EXPECT_FALSE(Frame()->GetCommands() == nullptr);
        // Kept in a local because ButtonActions() returns a new vector on each call, and begin()
        // and end() must belong to the same one.
        const auto actions = ButtonActions();
        const auto it =
            std::find_if(actions.begin(), actions.end(), [nID](const QAction* a) { return a->data().toUInt() == nID; });
        ASSERT_NE(it, actions.end()) << nID;
        EXPECT_FALSE((*it)->isEnabled()) << nID;
    }
}

TEST_F(ToolBarTest, TheFirstButtonAddsABallAndKeepsTheDocument) {
    RunUntilIdle();
    const CDocument* pDoc = View()->GetDocument();
    QWidget* pNew = Buttons()->widgetForAction(ButtonActions().front());
    // The count must go to 1 and then to 2; a command that started a fresh field each time would
    // stay at 1.
    for (INT_PTR n = 1; n <= 2; ++n) {
        QTest::mouseClick(pNew, Qt::LeftButton);
        EXPECT_EQ(View()->m_BallList.GetCount(), n);
    }
    EXPECT_EQ(Frame()->GetWindowText(), L"Caromix - 2 Balls");
    EXPECT_EQ(View()->GetDocument(), pDoc);
}

TEST_F(ToolBarTest, EachButtonsTooltipIsTheSecondLineOfItsPrompt) {
    for (const QAction* pAction : ButtonActions()) {
        const UINT nID = pAction->data().toUInt();
        EXPECT_EQ(pAction->toolTip().toStdWString(), PromptLine(nID, 1)) << nID;
    }
}

TEST_F(ToolBarTest, WhileThePointerRestsOnAButtonTheStatusBarShowsItsPrompt) {
    RunUntilIdle();
    const std::wstring idle = PromptLine(AFX_IDS_IDLEMESSAGE, 0);
    ASSERT_EQ(MessagePane(), idle);
    for (const QAction* pAction : ButtonActions()) {
        const UINT nID = pAction->data().toUInt();
        // widgetForAction takes a non-const pointer, hence the cast; the action itself is not
        // changed.
        QTest::mouseMove(Buttons()->widgetForAction(const_cast<QAction*>(pAction)));
        EXPECT_EQ(MessagePane(), PromptLine(nID, 0)) << nID;
    }
    // Takes the pointer off the buttons and onto the view, which must bring the idle message back.
    QTest::mouseMove(CNativeWindow::WidgetOf(View()));
    EXPECT_EQ(MessagePane(), idle);
}

TEST_F(ToolBarTest, HidingItsParentHidesOnlyTheToolBarAndViewToolbarBringsItBack) {
    CToolBar& bar = Frame()->m_ToolBar;
    ASSERT_TRUE(bar.IsWindowVisible());
    // FromHandle gives the object already attached to the handle, so the pointer can be compared
    // with the toolbar's parent at the end.
    CWnd* pParent = CWnd::FromHandle(bar.GetParent()->GetSafeHwnd());
    pParent->ShowWindow(SW_HIDE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_TRUE(Frame()->IsWindowVisible());
    EXPECT_TRUE(Frame()->m_StatusBar.IsWindowVisible());
    EXPECT_TRUE(View()->IsWindowVisible());
    // SendMessage returns once the command has been handled, so the next line can check the result
    // without running the event loop.
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(bar.GetParent(), pParent);
}

TEST_F(ToolBarTest, SetHeightDoesNotShowAHiddenToolBarAndShowsWithIt) {
    CToolBar& bar = Frame()->m_ToolBar;
    bar.GetParent()->ShowWindow(SW_HIDE);
    for (int cy : {20, 40}) {
        bar.SetHeight(cy);
        EXPECT_FALSE(bar.IsWindowVisible()) << cy;
        // The command toggles the bar, so it shows it only when it is hidden; that is why each
        // round ends by hiding the bar for the next height.
        Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        ASSERT_TRUE(bar.IsWindowVisible());
        EXPECT_EQ(Buttons()->height(), cy);
        bar.GetParent()->ShowWindow(SW_HIDE);
    }
}

// Where the button shows its image of the strip pixel for pixel on its face
// (neither scaled nor cut), in the button's coordinates; none when nowhere.
std::optional<QRect> WhereImageShows(QToolButton* pButton, const QImage& image) {
    // The caller converts the image to the same format, so that pixels can be compared as plain
    // values.
    const QImage face = pButton->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int dy = 0; dy + image.height() <= face.height(); ++dy) {
        for (int dx = 0; dx + image.width() <= face.width(); ++dx) {
            bool bSame = true;
            for (int y = 0; y < image.height() && bSame; ++y) {
                for (int x = 0; x < image.width() && bSame; ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Where the image is transparent the button's background shows through, so
                    // whatever colour is there counts as a match.
                    bSame = qAlpha(pixel) == 0 || face.pixel(dx + x, dy + y) == pixel;
                }
            }
            if (bSame) return QRect(QPoint(dx, dy), image.size());
        }
    }
    return std::nullopt;
}

// Every button shows its whole image, and every pixel of it lies inside the
// bar and the dock bar around it, where the screen shows them.
void ExpectImagesWholeInsideTheBar(const std::vector<QAction*>& actions, QToolBar* pButtons, QToolBar* pDockBar,
                                   const RES_TOOLBAR& table) {
    for (QAction* pAction : actions) {
        auto* pButton = qobject_cast<QToolButton*>(pButtons->widgetForAction(pAction));
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(pButton, nullptr);
        // A disabled button shows the greyed image.
        const QIcon::Mode mode = pAction->isEnabled() ? QIcon::Normal : QIcon::Disabled;
        const QImage image = pAction->icon().pixmap(QSize(table.cx, table.cy), 1.0, mode).toImage();
        const std::optional<QRect> shown = WhereImageShows(pButton, image.convertToFormat(QImage::Format_ARGB32));
        ASSERT_TRUE(shown.has_value()) << pAction->data().toUInt();
        // Moves the rectangle from the button's coordinates into the bar's. In a bar 20 high, an
        // image 15 high at y 4 covers rows 4 to 18 and fits, while at y 6 it would reach row 20,
        // past the last row, 19.
        const QRect inBar(pButton->mapTo(pButtons, shown->topLeft()), shown->size());
        EXPECT_TRUE(pButtons->rect().contains(inBar))
            << pAction->data().toUInt() << ": the image at y " << inBar.top() << ".." << inBar.bottom()
            << " in a bar of " << pButtons->height();
        // grab() draws a button even where its parents cut it off, so finding the image on the
        // face is not enough and the dock bar is checked as well.
        const QRect inDock(pButton->mapTo(pDockBar, shown->topLeft()), shown->size());
        EXPECT_TRUE(pDockBar->rect().contains(inDock)) << pAction->data().toUInt();
    }
}

// The help dialog's Tool Bar row sets the height while the bar is hidden;
// shown again, the bar keeps its images at their size.
TEST_F(ToolBarTest, SetHeightLeavesTheButtonsImagesUnscaled) {
    CToolBar& bar = Frame()->m_ToolBar;
    bar.GetParent()->ShowWindow(SW_HIDE);
    bar.SetHeight(20);
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    // The idle run settles which buttons are enabled, and so whether the normal or the greyed
    // image is to be looked for.
    RunUntilIdle();
    ASSERT_EQ(Buttons()->height(), 20);
    ExpectImagesWholeInsideTheBar(ButtonActions(), Buttons(), DockBar(), Table());
}

// Every height that the help dialog's row and View > Toolbar can give: the
// bar as it starts, and 20 pixels set once or again while the bar is hidden,
// with the bar shown between or not.
TEST_F(ToolBarTest, EveryHeightTheHelpRowGivesKeepsTheImagesInsideTheBar) {
    CToolBar& bar = Frame()->m_ToolBar;
    RunUntilIdle();
    ExpectImagesWholeInsideTheBar(ButtonActions(), Buttons(), DockBar(), Table());
    for (int nRuns : {1, 2}) {
        bar.GetParent()->ShowWindow(SW_HIDE);
        // With nRuns 2 the same height is set twice while the bar is hidden, and the result must
        // be as good as after one call.
        for (int i = 0; i < nRuns; ++i) bar.SetHeight(20);
        Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
        RunUntilIdle();
        // Adds the number of runs to the helper's failure messages, which do not contain it.
        SCOPED_TRACE(nRuns);
        ExpectImagesWholeInsideTheBar(ButtonActions(), Buttons(), DockBar(), Table());
    }
}

// Asked for less than the images' height, the bar grows to them.
TEST_F(ToolBarTest, ABarSetLowerThanItsImagesGrowsToThem) {
    CToolBar& bar = Frame()->m_ToolBar;
    bar.GetParent()->ShowWindow(SW_HIDE);
    // Were the images 15 high, this would ask for 10 and the bar would have to come out at 15.
    bar.SetHeight(Table().cy - 5);
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    RunUntilIdle();
    EXPECT_EQ(Buttons()->height(), Table().cy);
    ExpectImagesWholeInsideTheBar(ButtonActions(), Buttons(), DockBar(), Table());
}

TEST_F(ToolBarTest, DocksAtAnySideLyingAlongIt) {
    struct SideCase {
        UINT nDockBarID;
        Qt::ToolBarArea area;
        Qt::Orientation orientation;
    };
    const SideCase sides[] = {
        {AFX_IDW_DOCKBAR_LEFT, Qt::LeftToolBarArea, Qt::Vertical},
        {AFX_IDW_DOCKBAR_BOTTOM, Qt::BottomToolBarArea, Qt::Horizontal},
        {AFX_IDW_DOCKBAR_RIGHT, Qt::RightToolBarArea, Qt::Vertical},
        {AFX_IDW_DOCKBAR_TOP, Qt::TopToolBarArea, Qt::Horizontal},
    };
    // The toolbar starts at the top, and the top comes last in the list, so that case too is a
    // real move, from the right side.
    for (const SideCase& side : sides) {
        Frame()->DockControlBar(&Frame()->m_ToolBar, side.nDockBarID);
        EXPECT_EQ(Window()->toolBarArea(DockBar()), side.area) << side.nDockBarID;
        EXPECT_EQ(Buttons()->orientation(), side.orientation) << side.nDockBarID;
        EXPECT_TRUE(Frame()->m_ToolBar.IsWindowVisible()) << side.nDockBarID;
    }
}

}  // namespace
