// Link controls open their target with the desktop's program for it: the
// address of their record, or their caption; a relative path from the
// folder of the program's documents.
#include <gtest/gtest.h>

#include <QUrl>
#include <vector>

#include "tests/platform/ui/DialogFixture.h"
#include "tests/platform/ui/UrlRecorder.h"

namespace {

struct LinkCase {
    UINT nID;
    std::wstring target;
};

TEST_F(DialogTest, ALinkOpensItsTargetWhenClickedOrWithSpace) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    ASSERT_TRUE(ShowActive(dlg));
    CUrlRecorder browser;
    const LinkCase cases[] = {
        {IDC_TEST_LINK, std::wstring(kLinkPrefix) + kLinkAddress},
        {IDC_TEST_CAPTION_LINK, std::wstring(kDocumentSourceTree) + L"/" + kCaptionLink},
    };
    for (const LinkCase& c : cases) {
        QWidget* pLink = WidgetOf(dlg.GetDlgItem(int(c.nID)));
        ASSERT_NE(pLink, nullptr);
        const QUrl expected = QUrl::fromLocalFile(QString::fromStdWString(c.target));
        browser.m_opened.clear();
        QTest::mouseClick(pLink, Qt::LeftButton);
        pLink->setFocus();
        QTest::keyClick(pLink, Qt::Key_Space);
        EXPECT_EQ(browser.m_opened, (std::vector<QUrl>{expected, expected})) << c.nID;
    }
}

TEST_F(DialogTest, ALinkShowsTheTooltipOfItsRecord) {
    CTestDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_TEST));
    EXPECT_EQ(WidgetOf(dlg.GetDlgItem(IDC_TEST_LINK))->toolTip(), QString::fromStdWString(kLinkTooltip));
    EXPECT_TRUE(WidgetOf(dlg.GetDlgItem(IDC_TEST_CAPTION_LINK))->toolTip().isEmpty());
}

}  // namespace
