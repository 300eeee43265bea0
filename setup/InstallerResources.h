#pragma once
// The installer's own resources (its wizard pages' templates, strings and pictures), compiled into
// the program: joined to the process's resources once, without replacing an entry of the
// same id that is there already.
#include "CString.h"
#include "Win32Types.h"

// False with the parser's message when the compiled script does not read.
bool LoadInstallerResources(CString* error = nullptr);
// A string of the installer's resources, "" when it has none of the id.
CString LoadInstallerString(UINT id);
