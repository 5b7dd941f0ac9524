// The About box: run modally by the About command, its texts and icon, and
// its links to the read-me, licence and notes: of the source tree, as the
// tests run in the build tree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>

#include "res/Resource.h"
#include "tests/platform/ui/UrlRecorder.h"
#include "tests/shell/ShellFixture.h"

namespace {

class AboutTest : public ShellTest {
protected:
    // Runs the About command; whileOpen gets the box while it is open, and
    // its OK button closes it afterwards. False when no About box opened.
    static bool RunAboutBox(const std::function<void(CWnd* pAbout)>& whileOpen) {
        bool bOpened = false;
        QTimer::singleShot(0, [&] {
            QWidget* pModal = QApplication::activeModalWidget();
            const CNativeWindow* pNative = pModal != nullptr ? CNativeWindow::FromWidget(pModal) : nullptr;
            CWnd* pAbout = pNative != nullptr ? pNative->GetOwner() : nullptr;
            if (pAbout == nullptr) return;
            bOpened = true;
            whileOpen(pAbout);
            QTest::mouseClick(CNativeWindow::WidgetOf(pAbout->GetDlgItem(IDOK)), Qt::LeftButton);
        });
        Frame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
        return bOpened && QApplication::activeModalWidget() == nullptr;
    }
};

TEST_F(AboutTest, TheAboutCommandRunsTheBoxModallyAboveTheMainWindow) {
    EXPECT_TRUE(RunAboutBox([](CWnd* pAbout) {
        EXPECT_EQ(pAbout->GetWindowText(), L"About Caromix");
        EXPECT_EQ(pAbout->GetParent(), Frame());
        EXPECT_TRUE(pAbout->IsWindowVisible());
        const QList<QLabel*> labels = CNativeWindow::WidgetOf(pAbout)->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [](const QLabel* p) { return p->text() == QStringLiteral("Caromix, Version 1.0"); }));
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* p) { return !p->pixmap().isNull(); }))
            << "the program's icon";
    }));
}

TEST_F(AboutTest, ItsLinksOpenTheLicenceAndDocumentationOfTheSourceTree) {
    CUrlRecorder browser;
    EXPECT_TRUE(RunAboutBox([&](CWnd* pAbout) {
        for (UINT nID : {IDC_LINK_SITE, IDC_LINK_LICENCE, IDC_LINK_PUBLICATION}) {
            QTest::mouseClick(CNativeWindow::WidgetOf(pAbout->GetDlgItem(int(nID))), Qt::LeftButton);
        }
        // The site link's caption is its own target, a name without the
        // folder that it is found in.
        EXPECT_EQ(pAbout->GetDlgItem(IDC_LINK_SITE)->GetWindowText(), L"README.md");
    }));
    ASSERT_EQ(browser.m_opened.size(), 3u);
    const QString sourceTree = QFileInfo(QStringLiteral(CAROMIX_TEST_SOURCE_DIR)).canonicalFilePath() + u'/';
    std::set<QString> files;
    for (const QUrl& url : browser.m_opened) {
        EXPECT_TRUE(url.isLocalFile()) << url.toString().toStdString();
        EXPECT_TRUE(QFileInfo::exists(url.toLocalFile())) << url.toString().toStdString();
        const QString file = QFileInfo(url.toLocalFile()).canonicalFilePath();
        EXPECT_TRUE(file.startsWith(sourceTree)) << file.toStdString();
        files.insert(file);
    }
    EXPECT_EQ(files.size(), 3u) << "three different files";
    EXPECT_EQ(QFileInfo(browser.m_opened[0].toLocalFile()).fileName(), QStringLiteral("README.md"));
    QFile licence(browser.m_opened[1].toLocalFile());
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    EXPECT_EQ(licence.readLine().trimmed(), QByteArray("MIT License"));
}

}  // namespace
