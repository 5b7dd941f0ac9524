// The program's icon: a picture at each size that the table names, which
// the main frame shows as its window icon.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <algorithm>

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

}  // namespace
