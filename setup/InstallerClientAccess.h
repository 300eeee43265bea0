#pragma once
// The client-access product on this PC, as its install step registered it.
#include "CString.h"
#include "Win32Types.h"

// TRUE when the installed product is the newer Windows application package ("4163-RW5").
BOOL IsNewClientAccessInstalled();
BOOL IsNewClientAccessInUse();
// The package's install folder with a trailing "/"; "" when it is not installed.
CString GetClientAccessInstallPath();
