// The toolbar, the status bar, the help list and the dialogs' icon at the scale factors of
// today's screens, rendered as the screen shows them: no image is
// interpolated and every line is whole, on every side.
//
// On a screen of factor 1 each test renders the windows at each factor of
// the table. CTest runs them once more on a screen of each factor
// (QT_SCALE_FACTOR), where they render at that one: the style paints by
// the screen's factor too there, as it does for the running program.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "shell/AboutDlg.h"
#include "tests/shell/HelpDialogFixture.h"

namespace {

constexpr qreal kFactors[] = {1.0, 1.25, 1.5, 1.75, 2.0};

qreal ScreenFactor() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

// The factors to render at: the table's on a screen of factor 1, else the
// screen's own.
std::vector<qreal> Factors() {
    if (ScreenFactor() != 1.0) return {ScreenFactor()};
    return {std::begin(kFactors), std::end(kFactors)};
}

// How many device pixels wide a line of one pixel is at fFactor.
int LineWidth(qreal fFactor) { return std::max(1, int(std::floor(fFactor))); }

// A colour that no part of the program paints.
constexpr QRgb kUnpainted = 0xffff00ff;

// pWindow's pixels on a screen of the given factor, kUnpainted where
// nothing paints.
QImage Render(QWidget* pWindow, qreal fFactor) {
    QImage image((QSizeF(pWindow->size()) * fFactor).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(fFactor);
    image.fill(kUnpainted);
    pWindow->render(&image);
    return image;
}

// The device pixels that pWidget covers whole in its window's image.
QRect DeviceArea(const QWidget* pWidget, qreal fFactor) {
    const QPointF at = QPointF(pWidget->mapTo(pWidget->window(), QPoint(0, 0))) * fFactor;
    const QSizeF size = QSizeF(pWidget->size()) * fFactor;
    return QRect(QPoint(int(std::ceil(at.x())), int(std::ceil(at.y()))),
                 QPoint(int(std::floor(at.x() + size.width())) - 1, int(std::floor(at.y() + size.height())) - 1));
}

// The device pixels that Qt gives rect of pWidget (all of it unless given)
// in its window's image: its edges rounded.
QRect DevicePlace(const QWidget* pWidget, qreal fFactor, QRect rect = {}) {
    if (rect.isNull()) rect = pWidget->rect();
    const QRectF place = QRectF(rect.translated(pWidget->mapTo(pWidget->window(), QPoint(0, 0))));
    const QRectF device(place.topLeft() * fFactor, place.size() * fFactor);
    return QRect(QPoint(qRound(device.left()), qRound(device.top())),
                 QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
}

std::size_t ColoursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The lengths of the runs of colour along n pixels from from, a step of
// step at a time.
std::vector<int> Runs(const QImage& image, QPoint from, QPoint step, int n, QRgb colour) {
    std::vector<int> runs;
    int nRun = 0;
    for (int i = 0; i <= n; ++i, from += step) {
        if (i < n && image.pixel(from) == colour) {
            ++nRun;
        } else if (nRun > 0) {
            runs.push_back(nRun);
            nRun = 0;
        }
    }
    return runs;
}

// The runs, along five pixels from from a step of step at a time, of the
// colour at from, a line's; none where that colour hardly stands out from
// the face five pixels in.
std::vector<int> LineRuns(const QImage& image, QPoint from, QPoint step) {
    const QRgb line = image.pixel(from);
    if (std::abs(qGray(line) - qGray(image.pixel(from + 5 * step))) < 24) return {};
    return Runs(image, from, step, 5, line);
}

std::string Show(const std::vector<int>& runs) {
    std::string text;
    for (int n : runs) text += std::to_string(n) + " ";
    return text;
}

// The pictures of the program's icon, each at its own size, as they show
// on background.
std::vector<QImage> IconPictures(QRgb background) {
    std::vector<QImage> pictures;
    for (const RES_ICONIMAGE& picture : g_resCaromix.FindIcon(IDR_MAINFRAME)->images) {
        QImage shown(picture.cx, picture.cy, QImage::Format_RGB32);
        shown.fill(background);
        QPainter(&shown).drawImage(0, 0, QImage::fromData(picture.png.data(), int(picture.png.size()), "PNG"));
        pictures.push_back(shown);
    }
    return pictures;
}

// Whether area of image shows picture with each of its pixels an n by n
// square of device pixels, its top left at at, and background around it.
bool ShowsMagnified(const QImage& image, const QRect& area, const QImage& picture, int n, QPoint at, QRgb background) {
    const QRect rcPicture(at, picture.size() * n);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint in = QPoint(x, y) - at;
            const QRgb expected = rcPicture.contains(x, y) ? picture.pixel(in.x() / n, in.y() / n) : background;
            if (image.pixel(x, y) != expected) return false;
        }
    }
    return true;
}

// The side of the picture, magnified by a whole number, that area of image
// shows; 0 where it shows none of them so.
int MagnifiedSide(const QImage& image, const QRect& area, const std::vector<QImage>& pictures, QRgb background) {
    for (const QImage& picture : pictures) {
        for (int n = 1; picture.width() * n <= area.width() && picture.height() * n <= area.height(); ++n) {
            const QSize size = picture.size() * n;
            for (int y = area.top(); y + size.height() <= area.bottom() + 1; ++y) {
                for (int x = area.left(); x + size.width() <= area.right() + 1; ++x) {
                    if (ShowsMagnified(image, area, picture, n, {x, y}, background)) return size.width();
                }
            }
        }
    }
    return 0;
}

using ScaleFactorTest = HelpDialogTest;

// Every device pixel of the main window and the help dialog is painted:
// where two widgets meet on a fraction of a device pixel, one of them
// paints it.
TEST_F(ScaleFactorTest, EveryDevicePixelIsPainted) {
    ASSERT_TRUE(ShowHelp());
    for (QWidget* pWindow : {Widget(), HelpWidget()}) {
        for (qreal fFactor : Factors()) {
            const QImage image = Render(pWindow, fFactor);
            std::vector<int> rows;
            for (int y = 0; y < image.height(); ++y) {
                const auto* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                if (std::find(pRow, pRow + image.width(), kUnpainted) != pRow + image.width()) rows.push_back(y);
            }
            EXPECT_TRUE(rows.empty()) << pWindow->windowTitle().toStdString() << ", factor " << fFactor
                                      << ": rows with unpainted pixels: " << Show(rows);
        }
    }
}

// Each button shows no colour that it does not show at its own size: at
// most its image's own and the bar's.
TEST_F(ScaleFactorTest, TheToolBarsImagesAreNeverInterpolated) {
    auto* pBar = qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(&Frame()->m_ToolBar));
    ASSERT_NE(pBar, nullptr);
    std::vector<const QToolButton*> buttons;
    for (QAction* pAction : pBar->actions()) {
        if (auto* pButton = qobject_cast<const QToolButton*>(pBar->widgetForAction(pAction)))
            buttons.push_back(pButton);
    }
    ASSERT_EQ(buttons.size(), 8u);
    const QImage plain = Render(Widget(), 1.0);
    for (qreal fFactor : Factors()) {
        const QImage image = Render(Widget(), fFactor);
        for (const QToolButton* pButton : buttons) {
            const std::size_t nPlain = ColoursIn(plain, DeviceArea(pButton, 1.0));
            EXPECT_LE(ColoursIn(image, DeviceArea(pButton, fFactor)), nPlain)
                << "factor " << fFactor << ", button " << pButton->defaultAction()->data().toUInt();
        }
    }
}

// Each separator of the toolbar shows its lines, each in a shade of its
// own and as wide as a line of one pixel on whole device pixels, across
// the middle of its place.
TEST_F(ScaleFactorTest, TheToolBarsSeparatorLinesAreWhole) {
    auto* pBar = qobject_cast<QToolBar*>(CNativeWindow::WidgetOf(&Frame()->m_ToolBar));
    ASSERT_NE(pBar, nullptr);
    std::vector<const QWidget*> separators;
    for (QAction* pAction : pBar->actions()) {
        if (pAction->isSeparator()) separators.push_back(pBar->widgetForAction(pAction));
    }
    ASSERT_FALSE(separators.empty());
    for (qreal fFactor : Factors()) {
        const QImage image = Render(Widget(), fFactor);
        for (const QWidget* pSeparator : separators) {
            const QRect rc = DeviceArea(pSeparator, fFactor);
            const QPoint from(rc.left(), rc.center().y());
            std::set<QRgb> shades;
            for (int x = rc.left(); x <= rc.right(); ++x) shades.insert(image.pixel(x, from.y()));
            shades.erase(image.pixel(from));
            ASSERT_FALSE(shades.empty()) << "factor " << fFactor;
            for (QRgb shade : shades) {
                const std::vector<int> runs = Runs(image, from, {1, 0}, rc.width(), shade);
                EXPECT_EQ(runs, std::vector<int>{LineWidth(fFactor)})
                    << "factor " << fFactor << ", separator at " << pSeparator->x() << ", runs of shade " << std::hex
                    << shade << std::dec << ": " << Show(runs) << "of " << shades.size() << " shades";
            }
        }
    }
}

// The list's frame is one line of the same width on all four sides, and
// there is a grid line below each row and right of each column, each as
// wide as the frame's.
TEST_F(ScaleFactorTest, TheHelpListsFrameAndGridLinesAreWholeOnEverySide) {
    ASSERT_TRUE(ShowHelp());
    auto* pList = qobject_cast<QTableView*>(List());
    ASSERT_NE(pList, nullptr);
    const QWidget* pItems = pList->viewport();
    const QImage plain = Render(HelpWidget(), 1.0);
    const QRect rcList = DeviceArea(pList, 1.0);
    const QRgb frame = plain.pixel(rcList.left(), rcList.center().y());
    const QRgb grid = plain.pixel(DeviceArea(pItems, 1.0).topLeft() + QPoint(4, pList->rowHeight(0) - 1));
    ASSERT_NE(frame, grid);
    const int nRows = pList->model()->rowCount();
    for (qreal fFactor : Factors()) {
        const QImage image = Render(HelpWidget(), fFactor);
        const QRect rc = DeviceArea(pList, fFactor);
        // From one pixel outside the list, four pixels inward.
        const QPoint mid = rc.center();
        const std::vector<int> sides[] = {
            Runs(image, {rc.left() - 1, mid.y()}, {1, 0}, 5, frame),
            Runs(image, {rc.right() + 1, mid.y()}, {-1, 0}, 5, frame),
            Runs(image, {mid.x(), rc.top() - 1}, {0, 1}, 5, frame),
            Runs(image, {mid.x(), rc.bottom() + 1}, {0, -1}, 5, frame),
        };
        const int nWidth = LineWidth(fFactor);
        for (const std::vector<int>& side : sides) {
            EXPECT_EQ(side, std::vector<int>{nWidth})
                << "factor " << fFactor << ", frame runs left, right, top, bottom: " << Show(sides[0]) << "| "
                << Show(sides[1]) << "| " << Show(sides[2]) << "| " << Show(sides[3]);
        }
        // Down the first column and across the first row, clear of their
        // texts.
        const QRect rcItems = DeviceArea(pItems, fFactor);
        const std::vector<int> rowLines = Runs(image, rcItems.topLeft() + QPoint(1, 0), {0, 1}, rcItems.height(), grid);
        const std::vector<int> columnLines =
            Runs(image, rcItems.topLeft() + QPoint(0, 1), {1, 0}, rcItems.width(), grid);
        EXPECT_EQ(rowLines, std::vector<int>(std::size_t(nRows), nWidth)) << "factor " << fFactor;
        EXPECT_EQ(columnLines, std::vector<int>(std::size_t(pList->model()->columnCount()), nWidth))
            << "factor " << fFactor;
    }
}

// The list's header: the line below each section and the line between two
// sections are as wide as the grid's lines. Rendered at the screen's
// factor only: the style paints the header's face at the screen's factor,
// whatever the image's.
TEST_F(ScaleFactorTest, TheHelpListsHeaderLinesAreWhole) {
    ASSERT_TRUE(ShowHelp());
    auto* pList = qobject_cast<QTableView*>(List());
    ASSERT_NE(pList, nullptr);
    const QHeaderView* pHeader = pList->horizontalHeader();
    const int nSections = pHeader->count();
    ASSERT_GE(nSections, 2);
    const qreal fFactor = ScreenFactor();
    const QImage image = Render(HelpWidget(), fFactor);
    const int nWidth = LineWidth(fFactor);
    for (int i = 0; i < nSections; ++i) {
        const QRect rc =
            DevicePlace(pHeader, fFactor,
                        QRect(pHeader->sectionViewportPosition(i), 0, pHeader->sectionSize(i), pHeader->height()));
        // Up from two pixels in from the section's left, clear of its text.
        const std::vector<int> bottom = LineRuns(image, {rc.left() + 2, rc.bottom()}, {0, -1});
        EXPECT_EQ(bottom, std::vector<int>{nWidth})
            << "factor " << fFactor << ", section " << i << ", runs of the line below: " << Show(bottom);
        if (i == nSections - 1) continue;
        const std::vector<int> right = LineRuns(image, {rc.right(), rc.center().y()}, {-1, 0});
        EXPECT_EQ(right, std::vector<int>{nWidth})
            << "factor " << fFactor << ", section " << i << ", runs of the line on the right: " << Show(right);
    }
}

// Each status bar pane's sunken frame is one line of the same width on all
// four sides, each side in its own shade.
TEST_F(ScaleFactorTest, TheStatusBarPanesFramesAreWholeOnEverySide) {
    auto* pBar = qobject_cast<QStatusBar*>(CNativeWindow::WidgetOf(&Frame()->m_StatusBar));
    ASSERT_NE(pBar, nullptr);
    const QList<QLabel*> panes = pBar->findChildren<QLabel*>();
    ASSERT_FALSE(panes.empty());
    // No text near a side.
    for (int i = 0; i < int(panes.size()); ++i) Frame()->m_StatusBar.SetPaneText(i, L"");
    const QImage plain = Render(Widget(), 1.0);
    for (const QLabel* pPane : panes) {
        const QRect rcPlain = DeviceArea(pPane, 1.0);
        const QRgb shades[] = {
            plain.pixel(rcPlain.left(), rcPlain.center().y()),
            plain.pixel(rcPlain.right(), rcPlain.center().y()),
            plain.pixel(rcPlain.center().x(), rcPlain.top()),
            plain.pixel(rcPlain.center().x(), rcPlain.bottom()),
        };
        for (qreal fFactor : Factors()) {
            const QImage image = Render(Widget(), fFactor);
            const QRect rc = DeviceArea(pPane, fFactor);
            // From one pixel outside the pane, four pixels inward.
            const QPoint mid = rc.center();
            const std::vector<int> sides[] = {
                Runs(image, {rc.left() - 1, mid.y()}, {1, 0}, 5, shades[0]),
                Runs(image, {rc.right() + 1, mid.y()}, {-1, 0}, 5, shades[1]),
                Runs(image, {mid.x(), rc.top() - 1}, {0, 1}, 5, shades[2]),
                Runs(image, {mid.x(), rc.bottom() + 1}, {0, -1}, 5, shades[3]),
            };
            const int nWidth = LineWidth(fFactor);
            for (const std::vector<int>& side : sides) {
                EXPECT_EQ(side, std::vector<int>{nWidth})
                    << "factor " << fFactor << ", pane at " << pPane->x()
                    << ", frame runs left, right, top, bottom: " << Show(sides[0]) << "| " << Show(sides[1]) << "| "
                    << Show(sides[2]) << "| " << Show(sides[3]);
            }
        }
    }
}

// The icon of the help dialog and of the About box shows, at every factor,
// one of the icon's pictures at the largest whole multiple of its size
// that fits in its place, on the dialog's background.
TEST_F(ScaleFactorTest, TheDialogsIconIsNeverInterpolated) {
    ASSERT_TRUE(ShowHelp());
    CAboutDlg about;
    ASSERT_TRUE(about.Create(CAboutDlg::IDD, Frame()));
    for (QWidget* pDialog : {HelpWidget(), CNativeWindow::WidgetOf(&about)}) {
        const QList<QLabel*> labels = pDialog->findChildren<QLabel*>();
        const auto it =
            std::find_if(labels.begin(), labels.end(), [](const QLabel* p) { return !p->pixmap().isNull(); });
        ASSERT_NE(it, labels.end());
        const QRgb background = pDialog->palette().color(QPalette::Window).rgb();
        const std::vector<QImage> pictures = IconPictures(background);
        const std::size_t nPlain = ColoursIn(Render(pDialog, 1.0), DeviceArea(*it, 1.0));
        for (qreal fFactor : Factors()) {
            const QImage image = Render(pDialog, fFactor);
            const QRect rc = DevicePlace(*it, fFactor);
            int nLargest = 0;
            for (const QImage& picture : pictures)
                nLargest = std::max(nLargest, rc.width() / picture.width() * picture.width());
            EXPECT_EQ(MagnifiedSide(image, rc, pictures, background), nLargest)
                << pDialog->windowTitle().toStdString() << ", factor " << fFactor << ": " << ColoursIn(image, rc)
                << " colours in the icon's place of " << rc.width() << " pixels, " << nPlain << " at 1";
        }
    }
}

}  // namespace
