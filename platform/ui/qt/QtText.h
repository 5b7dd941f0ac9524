// Wide strings to and from Qt's strings; inside platform/ui only.
#pragma once

#include <QFile>
#include <QString>
#include <string>

#include "platform/core/FileName.h"

// A byte of a file name that is not UTF-8, which a text keeps as its escape
// (platform/core/FileName.h), shows as U+FFFD, as Qt shows such names itself.
inline QString ToQString(std::wstring text) {
    for (wchar_t& c : text) {
        if (AfxIsFileNameByteEscape(c)) c = L'\uFFFD';
    }
    return QString::fromStdWString(text);
}
inline std::wstring FromQString(const QString& text) { return text.toStdWString(); }

// A text as shown: "&" marks the next character as a mnemonic and is not
// shown; "&&" shows one.
inline QString WithoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// File names: the file system's bytes (platform/core/FileName.h) to Qt's
// names and back. Qt decodes the bytes as UTF-8, so a name that is not
// UTF-8 is only shown through Qt, never opened.
inline QString ToQFileName(const std::wstring& name) {
    const std::string bytes = AfxFileNameToBytes(name);
    return QFile::decodeName(QByteArray(bytes.data(), qsizetype(bytes.size())));
}
inline std::wstring FromQFileName(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return AfxFileNameFromBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
