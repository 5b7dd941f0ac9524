// The profile: the recent-file list of at most the given number of files,
// kept under the registry key and the application's name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/ui/Document.h"
#include "platform/ui/WinApp.h"

namespace {

constexpr const wchar_t* kKey = L"Local AppWizard-Generated Applications";

// StartApp does what a program does at its start, and ExitInstance writes the list. A test that
// checks persistence ends one application and starts another with the same key and name, so that
// only the file can carry the list across.
class ProfileTest : public ::testing::Test {
protected:
    // The profile lives where QSettings keeps settings: below $XDG_CONFIG_HOME.
    ProfileTest() {
        // The pointer from getenv may not outlast the setenv below, so the value is copied first.
        // An empty optional means that the variable was unset, and the destructor then unsets it
        // again.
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
        // The key has to be set before the load, which reads the file that key and name select.
        // The caller owns the application and must call ExitInstance itself where the list is to
        // be saved.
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
            // After file n is added, entry i is file n - i. With a limit of 4 and n = 6 the list
            // is 6, 5, 4, 3; with a limit of 1 it is 6 alone.
            for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], File(n - int(i))) << n << " " << i;
        }
    }
}

TEST_F(ProfileTest, AFileAddedAgainMovesToTheFront) {
    const auto pApp = StartApp(4);
    // The first three give 3, 2, 1. Adding 1 again moves it instead of repeating it, so three
    // entries remain: 1, 3, 2.
    for (int n : {1, 2, 3, 1}) pApp->AddToRecentFileList(File(n));
    EXPECT_EQ(pApp->GetRecentFileList(), (std::vector<std::wstring>{File(1), File(3), File(2)}));
}

TEST_F(ProfileTest, TheListOutlivesTheProgramUnderTheKeyAndTheApplicationsName) {
    std::vector<std::wstring> saved;
    {
        const auto pApp = StartApp(4);
        for (int n = 1; n <= 5; ++n) pApp->AddToRecentFileList(File(n));
        // Five files against a limit of 4 leave 5, 4, 3, 2. It is a copy, because the application
        // is destroyed at the end of the block.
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
    // Six entries are in the file, and the smaller limit takes the first four, which are the most
    // recent.
    const auto pApp = StartApp(4);
    EXPECT_EQ(pApp->GetRecentFileList(), (std::vector<std::wstring>{File(6), File(5), File(4), File(3)}));
}

TEST_F(ProfileTest, EntriesThatCannotBeAPathAreDroppedOnLoadAndAHugeOneLeavesTheFileOnSaving) {
    const QString file = QDir(m_dir.path()).filePath(QString::fromStdWString(kKey) + "/ProfileTest.conf");
    {
        // The block ends the QSettings object, which writes its values to the file before the size
        // is checked and the application loads it.
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup("Recent File List");
        settings.setValue("File1", "/kept/first.txt");
        // PATH_MAX counts the terminating NUL, so a path has at most PATH_MAX - 1 bytes.
        settings.setValue("File2", QString(PATH_MAX, u'a'));  // one byte beyond the limit with the NUL
        // The length of 13 is given because the text would otherwise end at the NUL, after
        // "/with".
        settings.setValue("File3", QString::fromLatin1("/with\0nul.txt", 13));  // a NUL inside
        settings.setValue("File4", QString(4 * 1024 * 1024, u'b'));             // a line that must never be read whole
        settings.setValue("File5", "/kept/last.txt");
    }
    ASSERT_GT(QFileInfo(file).size(), 4 * 1024 * 1024);
    const auto pApp = StartApp(5);
    // A reference into pApp's list, so pApp must stay alive up to the last comparison.
    const std::vector<std::wstring>& list = pApp->GetRecentFileList();
    // Not printed on failure: an entry may be megabytes long.
    EXPECT_TRUE(list == (std::vector<std::wstring>{L"/kept/first.txt", L"/kept/last.txt"})) << list.size() << " files";
    pApp->ExitInstance();
    // The dropped entries must not be copied through as foreign lines: the 4 MiB one alone would
    // break this bound.
    EXPECT_LT(QFileInfo(file).size(), 64 * 1024);
    EXPECT_EQ(StartApp(5)->GetRecentFileList(), list);
}

TEST_F(ProfileTest, ANameThatIsNotUtf8ComesBackAsItWas) {
    const std::wstring name = L"/caromix/caf\xdce9.txt";  // the escape of byte 0xE9, Latin-1's e acute
    {
        const auto pApp = StartApp(4);
        pApp->AddToRecentFileList(name);
        pApp->AddToRecentFileList(File(1));
        pApp->ExitInstance();
    }
    EXPECT_EQ(StartApp(4)->GetRecentFileList(), (std::vector<std::wstring>{File(1), name}));
}

// Adds nothing to CDocument, so the test sees the base class's own handling of path names.
class ProfileDoc : public CDocument {};

TEST_F(ProfileTest, ADocumentsFileJoinsTheListWithItsAbsolutePath) {
    const auto pApp = StartApp(4);
    ProfileDoc doc;
    // The document is not handed the application, so pApp must exist before this call for the name
    // to reach its list.
    doc.SetPathName(L"relative-name.txt");
    const std::wstring absolute = (std::filesystem::current_path() / "relative-name.txt").wstring();
    EXPECT_EQ(doc.GetPathName(), absolute);
    // Stops the test here if the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(pApp->GetRecentFileList().empty());
    EXPECT_EQ(pApp->GetRecentFileList().front(), absolute);
}

}  // namespace
