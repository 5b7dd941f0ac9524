// The program's icon: a picture at each size that the table names, which
// the main frame shows as its window icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <algorithm>
#include <set>

#include "tests/shell/ShellFixture.h"

namespace {

TEST_F(ShellTest, EachPictureOfTheIconIsAPngOfItsSizeAndTheFrameShowsThem) {
    const RES_ICON* pIcon = g_resCaromix.FindIcon(IDR_MAINFRAME);
    ASSERT_NE(pIcon, nullptr);
    const QList<QSize> shown = Widget()->windowIcon().availableSizes();
    for (const int cx : {16, 24, 32}) {
        EXPECT_TRUE(std::any_of(pIcon->images.begin(), pIcon->images.end(), [cx](const RES_ICONIMAGE& image) {
            return image.cx == cx && image.cy == cx;
        })) << cx;
    }
    for (const RES_ICONIMAGE& image : pIcon->images) {
        QImage picture;
        ASSERT_TRUE(picture.loadFromData(image.png.data(), int(image.png.size()), "PNG")) << image.cx;
        EXPECT_EQ(picture.size(), QSize(image.cx, image.cy));
        EXPECT_TRUE(shown.contains(QSize(image.cx, image.cy))) << image.cx;
    }
}

// At 16 pixels smooth edges are only a blur: the picture is drawn in whole
// pixels, each opaque or clear, in the 16 colours of a small icon.
TEST_F(ShellTest, TheSixteenPixelPictureHasHardEdges) {
    const RES_ICON* pIcon = g_resCaromix.FindIcon(IDR_MAINFRAME);
    ASSERT_NE(pIcon, nullptr);
    const auto small = std::find_if(pIcon->images.begin(), pIcon->images.end(),
                                    [](const RES_ICONIMAGE& image) { return image.cx == 16; });
    ASSERT_NE(small, pIcon->images.end());
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(small->png.data(), int(small->png.size()), "PNG"));
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> colours;
    int translucent = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            translucent += qAlpha(pixel) != 0 && qAlpha(pixel) != 255;
            colours.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    EXPECT_EQ(translucent, 0);
    EXPECT_LE(colours.size(), 16U);
}

}  // namespace
