// The profile's file: an INI file of which the program owns a few keys of
// one group. It is read and rewritten line by line, in pieces, so that what
// else the file holds costs neither memory nor more than one pass: every
// line that the program does not own is kept byte for byte, comments, other
// groups, lines without '=', line ends and all.
//
// A file that does not read as an INI file (a NUL byte in it, or a first
// line that is neither blank, a comment nor a [group]) is never rewritten.
// A rewrite replaces the file whole (QSaveFile: a temporary file beside it,
// synced, renamed over it), so that a failure leaves the old one as it was.
// A symbolic link is followed, as dotfile managers expect: the link stays,
// and its target is replaced beside the target.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct ProfileGroup {
    QString name;
    QStringList keys;  // the keys of the group that the program owns
};

struct ProfileEntries {
    bool bRefused = false;  // the file must not be used
    std::wstring why;       // when refused, why, as a phrase
    // The owned keys that the file holds, each with the value as the file
    // spells it; empty for a line too long to be any value of ours.
    std::map<QString, QByteArray> values;
};

// Nothing is refused for a file that is not there.
ProfileEntries ReadProfileEntries(const QString& path, const ProfileGroup& group);

// Writes the owned keys as entries, (key, spelled value) in this order, right
// below the group's first [name] line (or in a new group at the end), with
// the file's own line end, and drops every other line of an owned key.
// Leaves a file that already holds just these entries alone. Empty, or why
// the file was not written, as a phrase.
std::wstring ReplaceProfileEntries(const QString& path, const ProfileGroup& group,
                                   const std::vector<std::pair<QString, QByteArray>>& entries);
