// Where the profile lives, by the XDG Base Directory rules:
// $XDG_CONFIG_HOME/ORGANISATION/APPLICATION.conf when that variable is an
// absolute path, else the same below $HOME/.config when HOME is an absolute
// path to a folder; a relative XDG_CONFIG_HOME is ignored, as the rules say.
// There is no sound place without such a HOME: Qt would pick "/.config", or
// make a whole tree for a HOME that does not exist.
#pragma once

#include <QString>
#include <string>

struct ProfilePlace {
    QString configFolder;  // the user's config folder; empty when there is no place
    QString path;          // the profile's file below it
    std::wstring why;      // when there is no place, why not, as a phrase
};

// Reads the environment.
ProfilePlace FindProfilePlace(const QString& organisation, const QString& application);

// Makes what is missing of the folders that the profile goes into: the
// config folder, only when its parent is there, and the organisation's
// folder, each private to the user (mode 0700, as the rules ask). Empty, or
// why not, as a phrase.
std::wstring MakeProfileFolders(const ProfilePlace& place);
