// How many files the program may have open. Qt and GLib cannot run an event
// loop without the pipes and event descriptors it wakes by, and end the
// program with a core dump when they cannot make one; the program itself
// holds about sixteen, its dialogs a few more.
#pragma once

#include <sys/resource.h>

// The least limit that the program starts under.
inline constexpr rlim_t kLeastFileLimit = 64;

// Raises the soft limit to kLeastFileLimit where the hard limit allows.
// False when the limit stays below it, after one line on the standard error
// that says so, named by the program's file name as called (argv[0], may be
// null). Call before Qt starts.
bool AfxEnsureFileLimit(const char* pszCalledAs);
