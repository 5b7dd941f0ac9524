// Open and Save through the framework's file dialogs: Save always asks for
// the file and never writes over one unasked, writes by replacing the file
// whole, and a file that cannot be opened or written is reported and changes
// nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/platform/ui/FrameworkFixture.h"
#include "tests/platform/ui/ModalAnswers.h"

namespace {

class DocumentFileTest : public FrameworkTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    CDocument* Doc() const { return Frame()->GetActiveDocument(); }
    std::wstring Path(const char* name) const { return QDir(m_dir.path()).filePath(name).toStdWString(); }

    static void Write(const std::wstring& path, const std::string& content) {
        std::ofstream(std::filesystem::path(path), std::ios::binary) << content;
    }
    static std::string Read(const std::wstring& path) {
        std::ifstream file(std::filesystem::path(path), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    static ino_t Inode(const std::wstring& path) {
        struct stat st {};
        stat(std::filesystem::path(path).c_str(), &st);
        return st.st_ino;
    }

    // Opens a file that holds text the document knows nothing of.
    std::wstring OpenPrecious() {
        const std::wstring path = Path("precious.txt");
        Write(path, "precious");
        EXPECT_NE(m_pApp->OpenDocumentFile(path.c_str()), nullptr);
        EXPECT_EQ(Doc()->GetPathName(), path);
        return path;
    }

    void Save(std::deque<ModalAnswers::Answer> answers) {
        const ModalAnswers modal(std::move(answers));
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        EXPECT_TRUE(modal.AllGiven());
    }

    QTemporaryDir m_dir;
};

TEST_F(DocumentFileTest, SaveAsksForTheFileEvenWhenTheDocumentHasOne) {
    const std::wstring path = OpenPrecious();
    Save({CancelFileDialog()});
    EXPECT_EQ(Read(path), "precious");
}

TEST_F(DocumentFileTest, SavingOverAFileAsksFirstAndNoKeepsIt) {
    const std::wstring path = OpenPrecious();
    QString question;
    Save({ChooseFile(path), PressButton(QMessageBox::No, &question), CancelFileDialog()});
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(Read(path), "precious");
}

TEST_F(DocumentFileTest, AFileReplacedAfterYesIsANewFileNotATruncatedOne) {
    const std::wstring path = OpenPrecious();
    const ino_t before = Inode(path);
    Save({ChooseFile(path), PressButton(QMessageBox::Yes, nullptr)});
    EXPECT_EQ(Read(path), "");  // the document holds nothing
    EXPECT_NE(Inode(path), before);
}

TEST_F(DocumentFileTest, SavingToANewFileMakesItTheDocumentsFile) {
    const std::wstring original = OpenPrecious();
    const std::wstring path = Path("new.txt");
    Save({ChooseFile(path)});
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path)));
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Doc()->GetTitle(), L"new.txt");
    EXPECT_EQ(Read(original), "precious");
}

TEST_F(DocumentFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    const std::wstring original = OpenPrecious();
    const std::wstring path = original + L"/below-a-file.txt";
    QString message;
    const ModalAnswers modal({PressButton(QMessageBox::Ok, &message)});
    EXPECT_FALSE(Doc()->OnSaveDocument(path));
    EXPECT_TRUE(modal.AllGiven());
    EXPECT_TRUE(message.contains(QString::fromStdWString(path))) << message.toStdString();
    EXPECT_EQ(Read(original), "precious");
    EXPECT_EQ(Doc()->GetPathName(), original);
}

TEST_F(DocumentFileTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    const std::wstring original = OpenPrecious();
    const std::wstring title = Doc()->GetTitle();
    const CView* pView = View();
    for (const std::wstring& path : {Path("missing.txt"), std::wstring(m_dir.path().toStdWString())}) {
        QString message;
        const ModalAnswers modal({PressButton(QMessageBox::Ok, &message)});
        EXPECT_EQ(m_pApp->OpenDocumentFile(path.c_str()), nullptr);
        EXPECT_TRUE(modal.AllGiven());
        EXPECT_TRUE(message.contains(QString::fromStdWString(path))) << message.toStdString();
        EXPECT_EQ(Doc()->GetPathName(), original);
        EXPECT_EQ(Doc()->GetTitle(), title);
        EXPECT_EQ(View(), pView);
    }
}

TEST_F(DocumentFileTest, OpenTakesTheFileThatTheDialogNames) {
    const std::wstring path = Path("chosen.txt");
    Write(path, "x");
    for (bool bCancel : {true, false}) {
        const ModalAnswers modal({bCancel ? CancelFileDialog() : ChooseFile(path)});
        m_pApp->OnFileOpen();
        EXPECT_TRUE(modal.AllGiven());
        EXPECT_EQ(Doc()->GetPathName(), bCancel ? L"" : path);
    }
}

}  // namespace
