// Wide strings to and from Qt's strings; inside platform/ui only.
#pragma once

#include <QString>
#include <string>

inline QString ToQString(const std::wstring& text) { return QString::fromStdWString(text); }
inline std::wstring FromQString(const QString& text) { return text.toStdWString(); }
