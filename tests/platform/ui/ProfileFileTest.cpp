// The profile's file as the user keeps it: every line that is not the
// recent-file list comes through a save byte for byte, a file that is not a
// profile is left alone, the file is replaced whole or not at all, and it
// lives where the XDG rules put it or nowhere.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "platform/core/FileName.h"
#include "platform/ui/WinApp.h"

namespace {

namespace fs = std::filesystem;

// This is the same text as kFolder, wide for SetRegistryKey. The two must stay equal, since
// Profile() looks for the file in the folder that the key names.
constexpr const wchar_t* kKey = L"Local AppWizard-Generated Applications";
constexpr const char* kFolder = "Local AppWizard-Generated Applications";
// RunOnce adds this name to the list, so the expected texts have it as File1. It must stay plain
// ASCII, because RunOnce widens it one char at a time.
const std::string kAdded = "/caromix/profile/added.txt";

// A file that cannot be opened reads as an empty string, so a comparison with "" cannot tell a
// missing file from an empty one.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // Tests may name a file in a folder that does not exist yet. The stream below is a temporary,
    // so the bytes are flushed and the file closed before the function returns.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The names below a folder, the folder's own name left out.
std::vector<std::string> Tree(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        names.push_back(entry.path().lexically_relative(root).string());
    // Directory iteration has no fixed order, and the callers compare whole vectors. An exact
    // match also shows that a save left no temporary file behind.
    std::sort(names.begin(), names.end());
    return names;
}

// At most the start of a text that may be long, for a failure's message.
std::string Shown(const std::string& text) { return text.size() <= 400 ? text : text.substr(0, 400) + "..."; }

// Counts newlines, not pieces of text: a message without a final newline counts as 0, and so does
// silence. A count of 1 therefore means one finished line.
std::size_t LineCount(const std::string& text) { return std::size_t(std::count(text.begin(), text.end(), '\n')); }

// The process's peak resident size since the last ResetPeakMemory, in KiB.
long PeakMemoryKiB() {
    // The file is read word by word: the label "VmHWM:" is one word and the number after it is the
    // next. Without the label the result is -1, which the caller's check for a positive start
    // catches.
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long n = 0;
            status >> n;
            return n;
        }
    }
    return -1;
}
// Writing 5 here makes Linux lower the peak to the present resident size. Otherwise an earlier,
// higher peak in the same process would hide the growth that is to be measured.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A test puts bytes at Profile(), lets RunOnce load, change and save the list, then compares the
// bytes, the names in the folder and the text on standard error. The process's environment and
// current folder are global state, so the constructor saves them and the destructor puts them
// back.
class ProfileFileTest : public ::testing::Test {
protected:
    // The environment is the test's: HOME and XDG_CONFIG_HOME below a
    // temporary folder, which is also the current one.
    ProfileFileTest() : m_root(m_dir.path().toStdString()) {
        // The old values must be taken before SetEnvironment below overwrites them. An empty
        // optional records a variable that was unset, which is not the same as one set to "".
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            m_oldEnvironment.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        m_oldFolder = fs::current_path();
        // A path wrongly taken as relative then lands below the temporary folder, where the tests
        // can see it.
        fs::current_path(m_root);
        SetEnvironment(std::nullopt, (m_root / "config").string());
    }
    ~ProfileFileTest() override {
        // The current folder moves away first: m_dir deletes the temporary folder when the members
        // are destroyed, after this body.
        fs::current_path(m_oldFolder);
        for (const auto& [name, value] : m_oldEnvironment) Set(name.c_str(), value);
    }

    // No value removes the variable, while an empty string sets it to empty. The XDG cases need
    // both.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value.has_value()) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    static void SetEnvironment(const std::optional<std::string>& home, const std::optional<std::string>& config) {
        Set("HOME", home);
        Set("XDG_CONFIG_HOME", config);
    }

    fs::path Profile() const { return m_root / "config" / kFolder / "ProfileTest.conf"; }

    // Starts the program with the profile as it is, opens a file, and ends
    // it; returns what it said on the standard error.
    std::string RunOnce(std::vector<std::wstring>* pLoaded = nullptr) const {
        ::testing::internal::CaptureStderr();
        {
            // The inner block destroys the application before the capture ends, so anything said
            // while it is torn down is returned too. The key must be set before the load, because
            // it decides which file is read.
            CWinApp app(L"ProfileTest");
            app.SetRegistryKey(kKey);
            app.LoadStdProfileSettings(4);
            // Copied before the new name is added, so it holds just what the load accepted from
            // the file.
            if (pLoaded != nullptr) *pLoaded = app.GetRecentFileList();
            app.AddToRecentFileList(std::wstring(kAdded.begin(), kAdded.end()));
            app.ExitInstance();
        }
        return ::testing::internal::GetCapturedStderr();
    }

    // m_dir must stay declared before m_root, which is initialised from its path.
    QTemporaryDir m_dir;
    fs::path m_root;
    fs::path m_oldFolder;
    std::vector<std::pair<std::string, std::optional<std::string>>> m_oldEnvironment;
};

TEST_F(ProfileFileTest, EveryLineThatIsNotTheListComesThroughByteForByte) {
    const std::string big(40000, 'x');  // longer than any entry of the list can be
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // Each expected text is the old one with the list's entries renumbered behind the added file.
    // Where the group occurs twice, File1 of the second part and File2 of the first load as one,
    // two; the save writes added, one, two as File1 to File3 in the first part, and the second
    // keeps its header alone.
    const Case cases[] = {
        {"comments, lines without '=', values with ';', other groups",
         "; written by hand\n[General]\nname=value with ; semicolon\na line without an equals sign\n# another\n\n"
         "[Recent%20File%20List]\nFile1=/old/one.txt\nExtra=kept ; too\n\n[Zeta]\nz=\"quoted, with comma\"\n",
         "; written by hand\n[General]\nname=value with ; semicolon\na line without an equals sign\n# another\n\n"
         "[Recent%20File%20List]\nFile1=" +
             kAdded +
             "\nFile2=/old/one.txt\nExtra=kept ; too\n\n[Zeta]\n"
             "z=\"quoted, with comma\"\n"},
        {"CRLF line ends, kept for the new lines too",
         "[Other]\r\nx=1 ; c\r\n\r\n[Recent%20File%20List]\r\nFile1=/old/one.txt\r\n",
         "[Other]\r\nx=1 ; c\r\n\r\n[Recent%20File%20List]\r\nFile1=" + kAdded + "\r\nFile2=/old/one.txt\r\n"},
        {"no list yet and no newline at the end", "[Other]\nx=1",
         "[Other]\nx=1\n\n[Recent%20File%20List]\nFile1=" + kAdded + "\n"},
        {"the list's group twice, its entries spread over both",
         "[Recent%20File%20List]\nNote=mine\nFile2=/old/two.txt\n[Other]\ny=2\n[Recent%20File%20List]\nFile1=/old/"
         "one.txt\n",
         "[Recent%20File%20List]\nFile1=" + kAdded +
             "\nFile2=/old/one.txt\nFile3=/old/two.txt\nNote=mine\n[Other]\ny=2\n"
             "[Recent%20File%20List]\n"},
        {"a byte-order mark and a comment first", "\xEF\xBB\xBF; mine\n[Recent%20File%20List]\nFile1=/old/one.txt\n",
         "\xEF\xBB\xBF; mine\n[Recent%20File%20List]\nFile1=" + kAdded + "\nFile2=/old/one.txt\n"},
        {"a foreign line longer than any of the list's", "[Other]\nbig=" + big + "\n",
         "[Other]\nbig=" + big + "\n\n[Recent%20File%20List]\nFile1=" + kAdded + "\n"},
    };
    for (const Case& c : cases) {
        WriteBytes(Profile(), c.before);
        const std::string said = RunOnce();
        const std::string after = ReadBytes(Profile());
        // Compared as a bool so that a failure does not print the 40000-byte line; Shown cuts the
        // text to 400 bytes.
        EXPECT_TRUE(after == c.after) << c.name << ":\n" << Shown(after);
        EXPECT_EQ(said, "") << c.name;
        EXPECT_EQ(Tree(Profile().parent_path()), std::vector<std::string>{"ProfileTest.conf"}) << c.name;
    }
}

// RunOnce both loads and saves, so a single line on standard error means that the refusal is not
// repeated when the program ends.
TEST_F(ProfileFileTest, AFileThatDoesNotReadAsAProfileIsLeftAloneAndSaidSoOnce) {
    const fs::path passwd = m_root / "passwd-copy";
    WriteBytes(passwd, "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
    struct Case {
        const char* name;
        std::optional<std::string> content;  // or a link to the target
        fs::path target;
    };
    // The binary case gives its length explicitly, since a string built from the literal alone
    // would end before the NUL. The first case also creates the profile's folder, which the links
    // after it need.
    const Case cases[] = {
        {"a copy of the password file", ReadBytes(passwd), {}},
        {"a link to the password file", std::nullopt, passwd},
        {"a link to a device", std::nullopt, "/dev/null"},
        {"a binary file", std::string("[Recent%20File%20List]\nFile1=/a\0b\n", 32), {}},
        {"a script", "#!/bin/sh\nFile1=/old/one.txt\n", {}},
    };
    for (const Case& c : cases) {
        // Removes a link itself and not its target. Without this, WriteBytes would write through
        // the link left by the case before, and create_symlink would fail on an existing name.
        fs::remove(Profile());
        if (c.content.has_value()) {
            WriteBytes(Profile(), *c.content);
        } else {
            fs::create_symlink(c.target, Profile());
        }
        const std::string before = c.content.has_value() ? *c.content : ReadBytes(c.target);
        std::vector<std::wstring> loaded;
        const std::string said = RunOnce(&loaded);
        // The binary file and the script each hold a File1 line, so an empty list shows that
        // nothing is salvaged from a refused file.
        EXPECT_TRUE(loaded.empty()) << c.name;
        EXPECT_EQ(LineCount(said), 1u) << c.name << ": " << said;
        EXPECT_NE(said.find(Profile().string()), std::string::npos) << c.name << ": " << said;
        // A save that renamed a new file over the profile would turn the link into a regular file;
        // this catches it even where the target's bytes are unchanged.
        EXPECT_EQ(fs::is_symlink(Profile()), !c.content.has_value()) << c.name;
        EXPECT_EQ(ReadBytes(c.content.has_value() ? Profile() : c.target), before) << c.name;
    }
}

TEST_F(ProfileFileTest, ALinkStaysALinkAndItsTargetIsReplacedWholeBesideIt) {
    const fs::path target = m_root / "dotfiles" / "Caromix.conf";
    WriteBytes(target, "; my dotfiles\n[Recent%20File%20List]\nFile1=/old/one.txt\n");
    // create_symlink makes no folders, and WriteBytes has only made the target's.
    fs::create_directories(Profile().parent_path());
    fs::create_symlink(target, Profile());
    // stat follows links, and the inode number tells a replaced file from a rewritten one. The old
    // file still exists while its replacement is written beside it, so the two numbers cannot
    // coincide.
    struct stat before {};
    ASSERT_EQ(stat(target.c_str(), &before), 0);
    EXPECT_EQ(RunOnce(), "");
    EXPECT_TRUE(fs::is_symlink(Profile()));
    EXPECT_EQ(fs::read_symlink(Profile()), target);
    EXPECT_EQ(ReadBytes(target), "; my dotfiles\n[Recent%20File%20List]\nFile1=" + kAdded + "\nFile2=/old/one.txt\n");
    struct stat after {};
    ASSERT_EQ(stat(target.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino) << "written in place rather than replaced";
    // Both folders are checked, because a leftover temporary file could lie beside the target or
    // beside the link.
    EXPECT_EQ(Tree(target.parent_path()), std::vector<std::string>{"Caromix.conf"});
    EXPECT_EQ(Tree(Profile().parent_path()), std::vector<std::string>{"ProfileTest.conf"});
}

TEST_F(ProfileFileTest, AWriteThatFailsSaysSoAndLeavesTheOldFileWhole) {
    // Longer than what the program says, which a file-size limit cuts too.
    const std::string old = "; " + std::string(400, '-') + "\n[Recent%20File%20List]\nFile1=/old/one.txt\n";
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
        bool bOldFile;
    };
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    // A vector, because the last case is added only for an ordinary user. The lambdas capture by
    // reference, so old and oldLimit must outlive the loop.
    std::vector<Case> cases = {
        // A file-size limit stands in for a full disk: the new file cannot
        // grow past the old one's size.
        {"a full disk",
         [&] {
             // The default action of SIGXFSZ ends the process. When it is ignored, the write
             // beyond the limit fails with an error that the program can report.
             std::signal(SIGXFSZ, SIG_IGN);
             // The old text is 445 bytes and the new entry adds 33, so the new file would need 478
             // and cannot be finished. Only the soft limit is lowered; with the hard one kept,
             // undo can raise it again without privileges.
             const rlimit limit{rlim_t(old.size()), oldLimit.rlim_max};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &oldLimit);
             std::signal(SIGXFSZ, SIG_DFL);
         },
         true},
        {"a config folder that cannot be made",
         [&] {
             // A regular file takes the folder's name, so creating the folder fails even for the
             // superuser. The old profile goes with the folder, hence the false for bOldFile.
             fs::remove_all(Profile().parent_path());
             WriteBytes(Profile().parent_path(), "a file where the folder would be\n");
         },
         [&] { fs::remove(Profile().parent_path()); }, false},
    };
    if (geteuid() != 0) {  // the superuser writes into any folder
        cases.push_back(
            {"a read-only config folder",
             [&] { fs::permissions(Profile().parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
             [&] { fs::permissions(Profile().parent_path(), fs::perms::owner_all); }, true});
    }
    for (const Case& c : cases) {
        // Starts each case from nothing, so that what one case arranged cannot leak into the next.
        fs::remove_all(m_root / "config");
        WriteBytes(Profile(), old);
        c.arrange();
        const std::string said = RunOnce();
        // Undone before any check, so that a failure's own output is not cut by the limit and the
        // folder can be changed and deleted again.
        c.undo();
        EXPECT_EQ(LineCount(said), 1u) << c.name << ": " << said;
        EXPECT_NE(said.find("not saved"), std::string::npos) << c.name << ": " << said;
        if (c.bOldFile) {
            EXPECT_EQ(ReadBytes(Profile()), old) << c.name;
            EXPECT_EQ(Tree(Profile().parent_path()), std::vector<std::string>{"ProfileTest.conf"}) << c.name;
        }
    }
}

TEST_F(ProfileFileTest, TheProfileLivesWhereTheXdgRulesSayOrNowhere) {
    // The folder must exist for the fallback cases, as a HOME that does not exist is expected to
    // give no profile.
    fs::create_directories(m_root / "home");
    struct Case {
        const char* name;
        std::optional<std::string> home;
        std::optional<std::string> config;
        std::optional<fs::path> where;  // below the test's folder; none: no profile, and one line said
    };
    const std::string home = (m_root / "home").string();
    const fs::path profile = fs::path(kFolder) / "ProfileTest.conf";
    // The relative HOME names a folder that does exist below the current one, so that case can
    // only be refused for being relative.
    const Case cases[] = {
        {"an absolute XDG_CONFIG_HOME", home, (m_root / "xdg").string(), "xdg" / profile},
        {"a relative XDG_CONFIG_HOME is ignored", home, "relative/config", "home/.config" / profile},
        {"an empty XDG_CONFIG_HOME is ignored", home, "", "home/.config" / profile},
        {"no HOME", std::nullopt, std::nullopt, std::nullopt},
        {"a HOME that does not exist", (m_root / "missing/home").string(), std::nullopt, std::nullopt},
        {"a relative HOME", "home", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears what earlier cases saved, so that a profile found below was written by this one.
        // The snapshot of the tree must come after this.
        fs::remove_all(m_root / "home/.config");
        fs::remove_all(m_root / "xdg");
        const std::vector<std::string> before = Tree(m_root);
        SetEnvironment(c.home, c.config);
        const std::string said = RunOnce();
        SetEnvironment(std::nullopt, (m_root / "config").string());
        if (c.where.has_value()) {
            EXPECT_EQ(said, "") << c.name;
            EXPECT_TRUE(fs::is_regular_file(m_root / *c.where)) << c.name;
            EXPECT_NE(ReadBytes(m_root / *c.where).find(kAdded), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(LineCount(said), 1u) << c.name << ": " << said;
            // Not only is the profile absent: no folder was made on the way to finding that there
            // is no place for it.
            EXPECT_EQ(Tree(m_root), before) << c.name;
        }
        // A relative setting would resolve against the current folder, which is m_root, so a
        // wrongly used one would show up here.
        EXPECT_FALSE(fs::exists(m_root / "relative")) << c.name;
    }
    // This is the path that joining an empty HOME with "/.config" would give.
    EXPECT_FALSE(fs::exists("/.config/" + std::string(kFolder) + "/ProfileTest.conf"));
}

// QSettings wrote the profiles of earlier versions, and reads ours as well:
// each spelling is checked against it, both ways.
TEST_F(ProfileFileTest, NamesReadAsQSettingsWritesThemAndTheOtherWayRound) {
    const std::vector<std::wstring> names = {
        L"/a b/c;d,e=f.txt",
        L"/ends with a space ",
        L"/quote\"back\\slash",
        L"/tab\tnew\nline",
        L"/caf\u00e9 \u4e2d\U0001F600.txt",
        L"/@at",
        L"/\x01abc",
        L"/caf\xdce9.txt" /* the byte 0xE9 alone */,
    };
    // One direction writes with the application and reads with QSettings, the other writes with
    // QSettings. Both end with a load by a fresh application.
    for (const bool bOursFirst : {true, false}) {
        fs::remove_all(m_root / "config");
        const QString file = QString::fromStdString(Profile().string());
        if (bOursFirst) {
            CWinApp app(L"ProfileTest");
            app.SetRegistryKey(kKey);
            // The limit equals the number of names, so none is pushed out of the list.
            app.LoadStdProfileSettings(UINT(names.size()));
            // Each added name goes to the front, so adding them backwards leaves names[0] as
            // File1, the order that both comparisons expect.
            for (auto it = names.rbegin(); it != names.rend(); ++it) app.AddToRecentFileList(*it);
            app.ExitInstance();
            QSettings settings(file, QSettings::IniFormat);
            // QSettings writes a space in a group's name as %20, so this is the group
            // [Recent%20File%20List] of the file.
            settings.beginGroup("Recent File List");
            for (std::size_t i = 0; i < names.size(); ++i) {
                const QVariant value = settings.value(QStringLiteral("File%1").arg(i + 1));
                // A name that is not valid UTF-8 comes back as a byte array and the others as
                // strings. Both are brought to bytes, because a string conversion would change the
                // invalid ones.
                const QByteArray bytes =
                    value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8();
                EXPECT_EQ(bytes.toStdString(), AfxFileNameToBytes(names[i])) << i;
            }
        } else {
            // The settings reach the file at the latest when this object is destroyed at the end
            // of the branch, before the application below loads them.
            QSettings settings(file, QSettings::IniFormat);
            settings.beginGroup("Recent File List");
            for (std::size_t i = 0; i < names.size(); ++i) {
                const std::string bytes = AfxFileNameToBytes(names[i]);
                const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
                // Decoding replaces invalid bytes: a lone 0xE9 becomes U+FFFD, which encodes as EF
                // BF BD and no longer equals raw. Such a name is stored as bytes, the others as
                // text.
                const QString text = QString::fromUtf8(raw);
                settings.setValue(QStringLiteral("File%1").arg(i + 1),
                                  text.toUtf8() == raw ? QVariant(text) : QVariant(raw));
            }
        }
        CWinApp app(L"ProfileTest");
        app.SetRegistryKey(kKey);
        app.LoadStdProfileSettings(UINT(names.size()));
        EXPECT_EQ(app.GetRecentFileList(), names) << (bOursFirst ? "ours" : "QSettings'") << ":\n"
                                                  << ReadBytes(Profile());
    }
}

TEST_F(ProfileFileTest, AHugeForeignGroupIsStreamedThroughAndNeverHeld) {
    std::string before = "[Recent%20File%20List]\nFile1=/old/one.txt\n\n[Other]\n";
    // Large enough that the fixed cost of reading in pieces (and of a
    // sanitizer's allocator) stays well under the bound below.
    for (int i = 0; i < 400000; ++i) before += "key" + std::to_string(i) + "=value with ; semicolon, padded\n";
    WriteBytes(Profile(), before);
    // Reset only after the big string is built, so that its memory is part of the start value and
    // not of the growth.
    ResetPeakMemory();
    const long start = PeakMemoryKiB();
    ASSERT_GT(start, 0);
    EXPECT_EQ(RunOnce(), "");
    // Taken before ReadBytes, which holds the whole file and would raise the peak itself.
    const long grown = PeakMemoryKiB() - start;
    const std::string after = ReadBytes(Profile());
    // The cut starts at the second of the two newlines, the blank line, since the text before it
    // already ends the File2 line.
    const std::string expected = "[Recent%20File%20List]\nFile1=" + kAdded + "\nFile2=/old/one.txt\n" +
                                 before.substr(before.find("\n\n[Other]") + 1);
    EXPECT_TRUE(after == expected) << after.size() << " bytes, " << expected.size() << " expected";
    // The pieces read and written, not the file.
    EXPECT_LT(grown * 1024, long(before.size() / 4)) << grown << " KiB for a file of " << before.size() << " bytes";
}

}  // namespace
