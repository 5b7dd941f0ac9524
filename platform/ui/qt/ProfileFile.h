// The profile's file: QSettings' format at the place where QSettings keeps
// an application's settings ($XDG_CONFIG_HOME/ORGANISATION/APPLICATION.conf).
// QSettings reads a file whole, and once more before it writes, so a file
// that someone has filled with one huge line would be held whole twice.
// Lines too long for any entry of ours are therefore dropped from the file
// first, reading it piece by piece.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <string>

QString ProfileFilePath(const QString& organisation, const QString& application);

// Rewrites the file without its lines of more than nMaxLine bytes, never
// holding one of those whole; leaves it untouched when it has none. False
// when the file must not be used: it is no regular file, or a long line is
// in it and it cannot be rewritten.
bool DropOverlongProfileLines(const QString& path, qsizetype nMaxLine);

// A file name as the profile keeps it: text when its bytes are UTF-8, and
// the bytes themselves otherwise.
QVariant FileNameToProfile(const std::wstring& pathName);
// The file name of a profile value; empty for a value that cannot be a path
// (empty, with a NUL in it, or at least the system's path limit long).
std::wstring FileNameFromProfile(const QVariant& value);
