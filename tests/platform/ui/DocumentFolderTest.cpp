// The folder of the program's documents: beside the installed program,
// wherever its tree was unpacked, and the source tree only for a program
// that runs from its build tree.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "platform/ui/DocumentFolder.h"

namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* what;
    const char* exeDir;         // all relative to a scratch folder
    const char* installedDocs;  // made before the lookup; null for none
    const char* expected;
};

// The scratch folder holds the build tree "build" and the source tree "src";
// "link" is a symbolic link to the build tree.
const FolderCase kCases[] = {
    {"run from the build tree", "build/app", nullptr, "src"},
    {"a test of the build tree", "build/tests/shell", nullptr, "src"},
    {"the build tree through a symbolic link", "link/app", nullptr, "src"},
    {"installed", "root/usr/bin", "root/usr/share/doc/prog", "root/usr/share/doc/prog"},
    {"unpacked into the build tree", "build/unpacked/usr/bin", "build/unpacked/usr/share/doc/prog",
     "build/unpacked/usr/share/doc/prog"},
    {"installed without its documents", "opt/bin", nullptr, "opt/share/doc/prog"},
    {"beside the build tree, whose name it begins with", "build-other/bin", nullptr, "build-other/share/doc/prog"},
};

TEST(DocumentFolderTest, InstalledDocumentsBesideTheProgramElseTheSourceTreeOfItsBuildTree) {
    for (const FolderCase& c : kCases) {
        QTemporaryDir scratch;
        ASSERT_TRUE(scratch.isValid());
        const fs::path root = fs::canonical(scratch.path().toStdString());
        fs::create_directories(root / "build");
        fs::create_directories(root / "src");
        fs::create_directory_symlink(root / "build", root / "link");
        fs::create_directories(root / c.exeDir);
        if (c.installedDocs != nullptr) fs::create_directories(root / c.installedDocs);
        const std::wstring buildTree = (root / "build").wstring();
        const std::wstring sourceTree = (root / "src").wstring();
        const RES_DOCUMENTS documents{L"../share/doc/prog", buildTree.c_str(), sourceTree.c_str()};
        EXPECT_EQ(FindDocumentFolder(root / c.exeDir, documents), root / c.expected) << c.what;
    }
}

}  // namespace
