// Open and Save through the framework's file dialogs: Save always asks for
// the file and never writes over one unasked, writes by replacing the file
// whole, and a file that cannot be opened or written is reported and changes
// nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/core/FileName.h"
#include "platform/ui/qt/NativeWindow.h"
#include "tests/platform/ui/FrameworkFixture.h"
#include "tests/platform/ui/ModalAnswers.h"

using namespace Qt::StringLiterals;

namespace {

// A file that is not a regular one, made in a folder of the test's own;
// what a message about it must say it is.
struct SpecialFile {
    const char* pszName;
    const char* pszKind;
    // Makes the file at the path and returns false if that fails, upon which the tests skip the
    // row.
    bool (*pfnMake)(const std::string& path);
};

bool MakeFifo(const std::string& path) { return mkfifo(path.c_str(), 0600) == 0; }

// Binding a local socket creates its file. No one listens on it, as the tests need only the kind
// of file.
bool MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves room for the terminating zero, which copy does not write but the zeroed address
    // supplies. With the 108 bytes that Linux has here, a path may be 107 long.
    if (path.size() >= sizeof(address.sun_path)) return false;
    path.copy(address.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    // If there is no descriptor, bind is not tried and the result is false.
    const bool bMade = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0) close(fd);  // the socket's file stays
    return bMade;
}

// Another /dev/null, so that a fault replaces nothing of the system's; only
// root may make one.
bool MakeDevice(const std::string& path) { return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }

const SpecialFile kSpecialFiles[] = {
    {"pipe", "named pipe", MakeFifo},
    {"socket", "socket", MakeSocket},
    {"device", "device", MakeDevice},
};

// Opens a named pipe for writing after a while unless cancelled, which sets
// free a reader that waits on it: a fault then fails the test instead of
// hanging it.
class PipeRescue {
public:
    explicit PipeRescue(std::string path)
        : m_thread([this, path = std::move(path)] {
              std::unique_lock lock(m_mutex);
              // The predicate is checked before waiting as well, so a cancellation that comes
              // before the thread gets here is not missed. After five seconds without one the
              // thread goes on to the pipe.
              if (m_cancel.wait_for(lock, std::chrono::seconds(5), [this] { return m_bCancelled; })) return;
              // With a reader waiting, this open succeeds and releases it, and the close then
              // gives it the end of the file. With no reader, O_NONBLOCK makes the open of a pipe
              // fail at once instead of blocking the thread.
              const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0) close(fd);
          }) {}
    ~PipeRescue() {
        {
            // The flag is set under the mutex so that the change cannot fall between the thread's
            // check of it and its going to sleep, where the notification would be lost.
            const std::lock_guard lock(m_mutex);
            m_bCancelled = true;
        }
        m_cancel.notify_one();
        // The thread uses the members, so it must have ended before they are destroyed; destroying
        // a thread that was not joined would also end the program.
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cancel;
    bool m_bCancelled = false;
    // Must stay the last member. Members are initialised in the order of declaration, and the
    // thread uses the three above as soon as it starts.
    std::thread m_thread;
};

class DocumentFileTest : public FrameworkTest {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can use the
    // frame and document without checking for them.
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Asked of the frame on each call, so a check after opening or saving sees the document that
    // is active then.
    CDocument* Doc() const { return Frame()->GetActiveDocument(); }
    std::wstring Path(const char* name) const { return QDir(m_dir.path()).filePath(name).toStdWString(); }

    // By the file system's bytes, which a wide path need not convert to in
    // this locale.
    static std::filesystem::path OnDisk(const std::wstring& path) { return AfxFileNameToBytes(path); }
    // The stream is a temporary and closes at the end of the statement, so the content is in the
    // file when the function returns. Earlier content is overwritten.
    static void Write(const std::wstring& path, const std::string& content) {
        std::ofstream(OnDisk(path), std::ios::binary) << content;
    }
    // A file that cannot be opened gives the same empty text as an empty file. A test that has to
    // tell them apart must also check the inode or that the file exists.
    static std::string Read(const std::wstring& path) {
        std::ifstream file(OnDisk(path), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        return content.str();
    }
    // Tells whether a path still leads to the same file. Links are followed, and a failed stat
    // gives 0 from the zeroed structure.
    static ino_t Inode(const std::wstring& path) {
        struct stat st {};
        stat(OnDisk(path).c_str(), &st);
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

    // The answers must be in place before the command is sent, because the dialogs open and close
    // inside SendMessage. They are listed in the order in which the dialogs appear, and one left
    // over means that an expected dialog never came.
    void Save(std::deque<ModalAnswers::Answer> answers) {
        const ModalAnswers modal(std::move(answers));
        Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
        EXPECT_TRUE(modal.AllGiven());
    }

    // The folder and its contents are removed with this object, at the end of each test.
    QTemporaryDir m_dir;
};

TEST_F(DocumentFileTest, SaveAsksForTheFileEvenWhenTheDocumentHasOne) {
    const std::wstring path = OpenPrecious();
    // Had Save written to the known path without asking, this answer would be left over and the
    // check in Save would fail.
    Save({CancelFileDialog()});
    EXPECT_EQ(Read(path), "precious");
}

TEST_F(DocumentFileTest, SavingOverAFileAsksFirstAndNoKeepsIt) {
    const std::wstring path = OpenPrecious();
    QString question;
    // No leads back to the file dialog instead of ending the command, so a third answer is needed
    // to cancel it.
    Save({ChooseFile(path), PressButton(QMessageBox::No, &question), CancelFileDialog()});
    EXPECT_FALSE(question.isEmpty());
    EXPECT_EQ(Read(path), "precious");
}

TEST_F(DocumentFileTest, AFileReplacedAfterYesIsANewFileNotATruncatedOne) {
    const std::wstring path = OpenPrecious();
    // Writing into the existing file would keep its inode. A new file that is put in its place
    // while the old one still exists must have a different one.
    const ino_t before = Inode(path);
    Save({ChooseFile(path), PressButton(QMessageBox::Yes, nullptr)});
    EXPECT_EQ(Read(path), "");  // the document holds nothing
    EXPECT_NE(Inode(path), before);
}

TEST_F(DocumentFileTest, SavingToANewFileMakesItTheDocumentsFile) {
    const std::wstring original = OpenPrecious();
    const std::wstring path = Path("new.txt");
    // The one answer also states that no question is asked when the name is not taken yet.
    Save({ChooseFile(path)});
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path)));
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Doc()->GetTitle(), L"new.txt");
    EXPECT_EQ(Read(original), "precious");
}

TEST_F(DocumentFileTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays) {
    const std::wstring original = OpenPrecious();
    // A regular file stands where a folder would have to be, so creating the file fails even for
    // root, whom permission bits would not stop.
    const std::wstring path = original + L"/below-a-file.txt";
    QString message;
    const ModalAnswers modal({PressButton(QMessageBox::Ok, &message)});
    // Called directly, without the Save command, so the error message is the only dialog to
    // answer.
    EXPECT_FALSE(Doc()->OnSaveDocument(path));
    EXPECT_TRUE(modal.AllGiven());
    EXPECT_TRUE(message.contains(QString::fromStdWString(path))) << message.toStdString();
    EXPECT_EQ(Read(original), "precious");
    EXPECT_EQ(Doc()->GetPathName(), original);
}

TEST_F(DocumentFileTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    const std::wstring original = OpenPrecious();
    const std::wstring title = Doc()->GetTitle();
    // Kept to compare addresses later: a failed open must leave the very same view and not build a
    // new one.
    const CView* pView = View();
    // Two different failures: a name with nothing behind it, and a folder, which exists but is not
    // a file to read.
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

TEST_F(DocumentFileTest, OpenRefusesWhatIsNoRegularFileAndSaysWhatItIs) {
    const std::wstring original = OpenPrecious();
    for (const SpecialFile& special : kSpecialFiles) {
        const std::wstring path = Path(special.pszName);
        if (!special.pfnMake(std::filesystem::path(path).string())) continue;  // a device without root
        // Both ways in must refuse the file: the direct call, and the Open command with its
        // dialog.
        for (bool bDialog : {false, true}) {
            QString message;
            std::deque<ModalAnswers::Answer> answers = {PressButton(QMessageBox::Ok, &message)};
            // The file dialog comes before the message about its choice, so its answer goes to the
            // front.
            if (bDialog) answers.push_front(ChooseFile(path));
            const ModalAnswers modal(std::move(answers));
            // Made anew for each round, so that each has its full five seconds; leaving the round
            // cancels it and waits for its thread.
            const PipeRescue rescue(std::filesystem::path(path).string());
            if (bDialog) {
                m_pApp->OnFileOpen();
            } else {
                EXPECT_EQ(m_pApp->OpenDocumentFile(path.c_str()), nullptr) << special.pszName;
            }
            EXPECT_TRUE(modal.AllGiven()) << special.pszName << " " << bDialog;
            EXPECT_TRUE(message.contains(QString::fromStdWString(path))) << message.toStdString();
            EXPECT_TRUE(message.contains(special.pszKind)) << message.toStdString();
            EXPECT_EQ(Doc()->GetPathName(), original) << special.pszName << " " << bDialog;
        }
    }
}

TEST_F(DocumentFileTest, SaveNeverReplacesWhatIsNoRegularFile) {
    const std::wstring original = OpenPrecious();
    for (const SpecialFile& special : kSpecialFiles) {
        const std::string path = std::filesystem::path(Path(special.pszName)).string();
        if (!special.pfnMake(path)) continue;
        // Taken beforehand, since a save that replaces the file whole would leave a regular file
        // with another inode under this name. Both are compared below, as S_IFMT keeps only the
        // kind of file from the mode.
        struct stat before {};
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        QString message;
        const ModalAnswers modal({PressButton(QMessageBox::Ok, &message)});
        EXPECT_FALSE(Doc()->OnSaveDocument(Path(special.pszName))) << special.pszName;
        EXPECT_TRUE(modal.AllGiven()) << special.pszName;
        EXPECT_TRUE(message.contains(special.pszKind)) << message.toStdString();
        struct stat after {};
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << special.pszName;
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << special.pszName;
        EXPECT_EQ(Doc()->GetPathName(), original);
    }
}

// Names that are not UTF-8: the dialogs show them with U+FFFD, as Qt does.
class ByteNameTest : public DocumentFileTest {
protected:
    // QTemporaryDir, like Qt's every listing, leaves such names out.
    ~ByteNameTest() override {
        std::error_code error;
        // The error is taken as a code because an exception must not leave a destructor. This runs
        // before the base class destroys m_dir, which then removes what is left.
        std::filesystem::remove_all(std::filesystem::path(m_dir.path().toStdString()), error);
    }

    // The helpers give one name in its different forms. For the byte name "caf\xe9.txt", Bytes
    // adds the folder and keeps byte 0xE9, Wide turns that byte into \xdce9, and Shown has U+FFFD
    // in its place. Only the first two still tell which byte it was.
    std::string Bytes(const std::string& name) const { return m_dir.path().toStdString() + "/" + name; }
    std::wstring Wide(const std::string& name) const { return AfxFileNameFromBytes(Bytes(name)); }
    QString Shown(const std::string& name) const { return QFile::decodeName(QByteArray::fromStdString(Bytes(name))); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(std::filesystem::path(Bytes(name))); }
};

TEST_F(ByteNameTest, ANameThatIsNotUtf8OpensItsFile) {
    // "caf\xe9.txt" in Latin-1; the escape of byte 0xE9 stands for it.
    std::ofstream(std::filesystem::path(m_dir.path().toStdString() + "/caf\xe9.txt")) << "x";
    // The escape is 0xDC00 + 0xE9 = 0xDCE9, a lone surrogate. Valid UTF-8 never decodes to one, so
    // it cannot be confused with a real character.
    const std::wstring path = m_dir.path().toStdWString() + L"/caf\xdce9.txt";
    QString message;  // there should be none
    // If a message does appear, this answer closes it and its text goes into the failure, where
    // the test would otherwise wait at the box.
    const ModalAnswers modal({PressButton(QMessageBox::Ok, &message)});
    ASSERT_NE(m_pApp->OpenDocumentFile(path.c_str()), nullptr) << message.toStdString();
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Doc()->GetTitle(), L"caf\xdce9.txt");
    // Shown as Qt shows such names: U+FFFD for the odd byte.
    EXPECT_TRUE(CNativeWindow::WidgetOf(Frame())->windowTitle().endsWith(u"caf\uFFFD.txt"))
        << CNativeWindow::WidgetOf(Frame())->windowTitle().toStdString();
}

TEST_F(ByteNameTest, SaveReplacesTheFileThatWasOpenedAndNoOther) {
    const std::wstring path = Wide("caf\xe9.txt");
    Write(path, "precious");
    ASSERT_NE(m_pApp->OpenDocumentFile(path.c_str()), nullptr);
    const ino_t before = Inode(path);
    QString question;
    // The dialog offers the name with U+FFFD. Accepting it unchanged must still lead to the file
    // with the original byte.
    Save({AcceptOfferedFile(), PressButton(QMessageBox::Yes, &question)});
    EXPECT_TRUE(question.contains(u"caf\uFFFD.txt")) << question.toStdString();
    EXPECT_EQ(Read(path), "");
    EXPECT_NE(Inode(path), before);
    // These three bytes are U+FFFD in UTF-8. A file of this name would mean that the shown name
    // had been written as it stands.
    EXPECT_FALSE(Exists("caf\xef\xbf\xbd.txt"));
    EXPECT_EQ(Doc()->GetPathName(), path);
}

TEST_F(ByteNameTest, SavingToAListedNameReplacesThatFileAfterAsking) {
    const std::wstring original = OpenPrecious();
    const std::wstring path = Wide("caf\xe9.txt");
    Write(path, "x");
    // No comes first because it changes nothing, so the Yes round starts from the same file and
    // the same document path.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        std::deque<ModalAnswers::Answer> answers = {ChooseListedFile(m_dir.path(), u"caf\uFFFD.txt"_s),
                                                    PressButton(answer, nullptr)};
        // After No the file dialog is back and has to be cancelled; after Yes the command is
        // finished.
        if (answer == QMessageBox::No) answers.push_back(CancelFileDialog());
        Save(std::move(answers));
        EXPECT_EQ(Read(path), answer == QMessageBox::Yes ? "" : "x");
        EXPECT_EQ(Doc()->GetPathName(), answer == QMessageBox::Yes ? path : original);
    }
    EXPECT_FALSE(Exists("caf\xef\xbf\xbd.txt"));
    EXPECT_EQ(Read(original), "precious");
}

TEST_F(ByteNameTest, OpenListsANameThatIsNotUtf8AndOpensItsFile) {
    const std::wstring path = Wide("caf\xe9.txt");
    Write(path, "x");
    const ModalAnswers modal({ChooseListedFile(m_dir.path(), u"caf\uFFFD.txt"_s)});
    m_pApp->OnFileOpen();
    EXPECT_TRUE(modal.AllGiven());
    EXPECT_EQ(Doc()->GetPathName(), path);
}

TEST_F(ByteNameTest, NamesThatShowAlikeAreRefusedAndTheDialogStaysOpen) {
    // Two names that are not UTF-8, and one that is and holds U+FFFD itself.
    const std::pair<const char*, const char*> kAlike[] = {
        {"caf\xe9.txt", "caf\xe8.txt"},
        {"caf\xe9.txt", "caf\xef\xbf\xbd.txt"},
    };
    for (const auto& [first, second] : kAlike) {
        Write(Wide(first), "1");
        Write(Wide(second), "2");
        for (bool bOpen : {true, false}) {
            QString message;
            // The dialog must stay open after the message, which is why a third answer cancels it.
            const ModalAnswers modal(
                {ChooseFile(Shown(first).toStdWString()), PressButton(QMessageBox::Ok, &message), CancelFileDialog()});
            if (bOpen) {
                m_pApp->OnFileOpen();
            } else {
                // Save has to refuse as well: it cannot know which of the two files the shown name
                // means, and both keep their content.
                Frame()->SendMessage(WM_COMMAND, ID_FILE_SAVE);
            }
            EXPECT_TRUE(modal.AllGiven()) << second << bOpen;
            EXPECT_TRUE(message.contains(u"Several files")) << message.toStdString();
            EXPECT_EQ(Doc()->GetPathName(), L"") << second << bOpen;
            EXPECT_EQ(Read(Wide(first)), "1");
            EXPECT_EQ(Read(Wide(second)), "2");
        }
        // The first file belongs to both pairs, but the second must go so that the next round has
        // just its own two names that look alike.
        std::filesystem::remove(std::filesystem::path(Bytes(second)));
    }
}

TEST_F(ByteNameTest, OpenOfANameThatNamesNoFileSaysSoAndStaysOpen) {
    // The second name holds U+FFFD itself. No file in the folder is shown that way, so it must be
    // reported as missing like the first.
    for (const std::wstring& name : {Path("missing.txt"), Path("caf\uFFFD.txt")}) {
        QString message;
        const ModalAnswers modal({ChooseFile(name), PressButton(QMessageBox::Ok, &message), CancelFileDialog()});
        m_pApp->OnFileOpen();
        EXPECT_TRUE(modal.AllGiven());
        EXPECT_TRUE(message.contains(u"File not found")) << message.toStdString();
        EXPECT_EQ(Doc()->GetPathName(), L"");
    }
}

TEST_F(ByteNameTest, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    const std::wstring target = Wide("t\xe9rget.txt");
    Write(target, "x");
    // A mode that a new file would not usually get by default, so finding it afterwards shows that
    // it was carried over from the old file.
    ASSERT_EQ(chmod(Bytes("t\xe9rget.txt").c_str(), 0640), 0);
    // The target is relative and is looked up in the link's own folder. The save has to follow it
    // and replace the target, not the link.
    std::filesystem::create_symlink("t\xe9rget.txt", std::filesystem::path(Bytes("link")));
    EXPECT_TRUE(Doc()->OnSaveDocument(Wide("link")));
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::path(Bytes("link"))));
    EXPECT_EQ(Read(target), "");
    struct stat st {};
    ASSERT_EQ(stat(Bytes("t\xe9rget.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Just the target and the link: no helper file of the replacement may be left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(std::filesystem::path(Bytes(""))), {}), 2);
}

TEST_F(DocumentFileTest, OpenTakesTheFileThatTheDialogNames) {
    const std::wstring path = Path("chosen.txt");
    Write(path, "x");
    // Cancelling comes first, while the document has no path yet; after a successful open it could
    // not be seen that cancelling opens nothing.
    for (bool bCancel : {true, false}) {
        const ModalAnswers modal({bCancel ? CancelFileDialog() : ChooseFile(path)});
        m_pApp->OnFileOpen();
        EXPECT_TRUE(modal.AllGiven());
        EXPECT_EQ(Doc()->GetPathName(), bCancel ? L"" : path);
    }
}

}  // namespace
