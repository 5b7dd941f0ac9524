// The profile: the recent-file list of at most the given number of files,
// kept under the registry key and the application's name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/ui/Document.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr const wchar_t* kKey = L"Local AppWizard-Generated Applications";

class ProfileTest : public ::testing::Test {
protected:
    // The profile lives where QSettings keeps settings: below $XDG_CONFIG_HOME.
    ProfileTest() {
        if (const char* pszOld = std::getenv("XDG_CONFIG_HOME")) m_oldConfig = pszOld;
        setenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit().constData(), 1);
    }
    ~ProfileTest() override {
        if (m_oldConfig.has_value()) {
            setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }

    // A started application with its profile loaded.
    static std::unique_ptr<CWinApp> StartApp(UINT nMaxMRU) {
        auto pApp = std::make_unique<CWinApp>(L"ProfileTest");
        pApp->SetRegistryKey(kKey);
        pApp->LoadStdProfileSettings(nMaxMRU);
        return pApp;
    }

    static std::wstring File(int i) { return L"/caromix/profile/file" + std::to_wstring(i) + L".txt"; }

    QTemporaryDir m_dir;
    std::optional<std::string> m_oldConfig;
};

TEST_F(ProfileTest, TheListKeepsTheMostRecentFilesFirstUpToItsLimit) {
    for (UINT nMax : {1u, 4u}) {
        const auto pApp = StartApp(nMax);
        for (int n = 1; n <= 6; ++n) {
            pApp->AddToRecentFileList(File(n));
            const auto& list = pApp->GetRecentFileList();
            ASSERT_EQ(list.size(), std::min<std::size_t>(std::size_t(n), nMax)) << n;
            for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], File(n - int(i))) << n << " " << i;
        }
    }
}

TEST_F(ProfileTest, AFileAddedAgainMovesToTheFront) {
    const auto pApp = StartApp(4);
    for (int n : {1, 2, 3, 1}) pApp->AddToRecentFileList(File(n));
    EXPECT_EQ(pApp->GetRecentFileList(), (std::vector<std::wstring>{File(1), File(3), File(2)}));
}

TEST_F(ProfileTest, TheListOutlivesTheProgramUnderTheKeyAndTheApplicationsName) {
    std::vector<std::wstring> saved;
    {
        const auto pApp = StartApp(4);
        for (int n = 1; n <= 5; ++n) pApp->AddToRecentFileList(File(n));
        saved = pApp->GetRecentFileList();
        pApp->ExitInstance();
    }
    const QString file = QDir(m_dir.path()).filePath(QString::fromStdWString(kKey) + "/ProfileTest.conf");
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(StartApp(4)->GetRecentFileList(), saved);
}

TEST_F(ProfileTest, LoadingReadsNoMoreThanTheLimit) {
    {
        const auto pApp = StartApp(6);
        for (int n = 1; n <= 6; ++n) pApp->AddToRecentFileList(File(n));
        pApp->ExitInstance();
    }
    const auto pApp = StartApp(4);
    EXPECT_EQ(pApp->GetRecentFileList(), (std::vector<std::wstring>{File(6), File(5), File(4), File(3)}));
}

class ProfileDoc : public CDocument {};

TEST_F(ProfileTest, ADocumentsFileJoinsTheListWithItsAbsolutePath) {
    const auto pApp = StartApp(4);
    ProfileDoc doc;
    doc.SetPathName(L"relative-name.txt");
    const std::wstring absolute = (std::filesystem::current_path() / "relative-name.txt").wstring();
    EXPECT_EQ(doc.GetPathName(), absolute);
    ASSERT_FALSE(pApp->GetRecentFileList().empty());
    EXPECT_EQ(pApp->GetRecentFileList().front(), absolute);
}

}  // namespace
