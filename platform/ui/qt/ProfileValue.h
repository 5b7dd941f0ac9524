// A file name as the profile spells it after "File1=", the way QSettings
// spells a value, so that either reads what the other wrote: text when the
// name's bytes are UTF-8, and @ByteArray(...) of its bytes otherwise;
// quotes, backslash escapes, and ';' starting a comment outside quotes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <string>

QByteArray FileNameToProfileValue(const std::wstring& pathName);
// The file name that a value spells; empty for a value that cannot be a
// path (empty, a list, another type, with a NUL in it, or at least the
// system's path limit long).
std::wstring FileNameFromProfileValue(QByteArrayView value);

// A group's or key's name as the file spells it: letters, digits and "_-."
// as they are, anything else as %XX (or %UXXXX).
QByteArray ProfileKeySpelling(const QString& name);
// The name that a spelling stands for.
QString ProfileKeyFromSpelling(QByteArrayView spelling);
