#include "platform/ui/qt/ProfileFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <climits>

#include "platform/core/FileName.h"
#include "platform/ui/FileKind.h"

QString ProfileFilePath(const QString& organisation, const QString& application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + organisation + u'/' +
           application + QStringLiteral(".conf");
}

bool DropOverlongProfileLines(const QString& path, qsizetype nMaxLine) {
    const QByteArray name = QFile::encodeName(path);
    if (!AfxWhyNotReplaceable(name.toStdString()).empty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true;  // none yet, or QSettings finds it unreadable too
    constexpr qsizetype kPiece = 64 * 1024;
    QByteArray kept;
    QByteArray line;
    bool bSkipping = false;  // the rest of the current line is dropped
    bool bDropped = false;
    for (;;) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty()) break;
        qsizetype begin = 0;
        while (begin < piece.size()) {
            const qsizetype newline = piece.indexOf('\n', begin);
            const qsizetype end = newline < 0 ? piece.size() : newline + 1;
            if (!bSkipping) line.append(piece.constData() + begin, end - begin);
            if (line.size() > nMaxLine + 1) {  // the newline does not count
                bSkipping = bDropped = true;
                line.clear();
            }
            if (newline >= 0) {
                kept += line;
                line.clear();
                bSkipping = false;
            }
            begin = end;
        }
    }
    if (!bDropped) return true;
    kept += line;
    QSaveFile trimmed(path);
    return trimmed.open(QIODevice::WriteOnly) && trimmed.write(kept) == kept.size() && trimmed.commit();
}

QVariant FileNameToProfile(const std::wstring& pathName) {
    const std::string bytes = AfxFileNameToBytes(pathName);
    const QByteArray raw(bytes.data(), qsizetype(bytes.size()));
    const QString text = QFile::decodeName(raw);
    if (QFile::encodeName(text) == raw) return text;
    return raw;
}

std::wstring FileNameFromProfile(const QVariant& value) {
    const QByteArray bytes =
        value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QFile::encodeName(value.toString());
    if (bytes.isEmpty() || bytes.contains('\0') || bytes.size() >= PATH_MAX) return L"";
    return AfxFileNameFromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
