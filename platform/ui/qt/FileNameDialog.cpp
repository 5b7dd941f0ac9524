#include "platform/ui/qt/FileNameDialog.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QMessageBox>
#include <memory>
#include <vector>

#include "platform/ui/qt/OddNameRows.h"
#include "platform/ui/qt/QtText.h"

namespace {

bool ShowsOddBytes(const QString& name) { return name.contains(QChar::ReplacementCharacter); }

// The entries of a folder whose names Qt shows as shownName.
std::vector<std::string> EntriesShownAs(const std::string& folder, const QString& shownName) {
    std::vector<std::string> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> pDir(opendir(folder.c_str()), closedir);
    if (pDir == nullptr) return entries;
    while (const dirent* pEntry = readdir(pDir.get())) {
        if (QFile::decodeName(pEntry->d_name) == shownName) entries.emplace_back(pEntry->d_name);
    }
    return entries;
}

// What a path as Qt shows it names on disk: each part that shows odd bytes
// is the one entry of its folder that shows so, and any other part (a new
// name among them) is as Qt spells it. When several entries show as a part,
// that part is in shownAlike and the bytes stop before it.
struct DiskName {
    std::string bytes;
    QString shownAlike;
};

DiskName FindOnDisk(const QString& shownPath) {
    DiskName found;
    const QStringList parts = shownPath.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::string folder = found.bytes.empty() ? "/" : found.bytes;  // after the root's empty part
        if (i > 0) found.bytes += '/';
        const QString& part = parts[i];
        std::vector<std::string> entries;
        if (ShowsOddBytes(part)) entries = EntriesShownAs(folder, part);
        if (entries.size() > 1) {
            found.shownAlike = part;
            return found;
        }
        found.bytes += entries.size() == 1 ? entries.front() : QFile::encodeName(part).toStdString();
    }
    return found;
}

}  // namespace

CFileNameDialog::CFileNameDialog(QWidget* pParent, bool bOpen, const std::wstring& offeredName)
    : QFileDialog(pParent, bOpen ? QObject::tr("Open") : QObject::tr("Save As")),
      m_bOpen(bOpen),
      m_offeredName(offeredName) {
    // Only Qt's own dialog lets the program see the names it lists.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // Any name, so that the dialog takes one that only this class can find;
    // accept() checks that a file to open exists.
    setFileMode(QFileDialog::AnyFile);
    setProxyModel(new COddNameRows(this));
    if (!offeredName.empty()) selectFile(ToQFileName(offeredName));
}

void CFileNameDialog::accept() {
    const QStringList files = selectedFiles();
    if (files.size() != 1 || QFileInfo(files.front()).isDir()) {
        QFileDialog::accept();  // a folder is entered
        return;
    }
    const QString& shownPath = files.front();
    const QString shownName = QFileInfo(shownPath).fileName();
    std::string bytes;
    if (m_offeredName.starts_with(L'/') && shownPath == ToQFileName(m_offeredName)) {
        bytes = AfxFileNameToBytes(m_offeredName);
    } else {
        const DiskName found = FindOnDisk(shownPath);
        if (!found.shownAlike.isEmpty()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1\nSeveral files in this folder show by this name, so it names none of them. "
                                    "Rename them to tell them apart.")
                                     .arg(found.shownAlike));
            return;
        }
        bytes = found.bytes;
    }
    // Qt's own checks, in its words, which it could only make for names it
    // can spell.
    struct stat st {};
    const bool bExists = stat(bytes.c_str(), &st) == 0;
    if (m_bOpen && !bExists) {
        QMessageBox::warning(this, windowTitle(),
                             tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(shownName));
        return;
    }
    if (!m_bOpen && bExists &&
        QMessageBox::warning(this, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(shownName),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    m_chosenName = AfxFileNameFromBytes(bytes);
    QDialog::accept();
}
