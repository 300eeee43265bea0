#pragma once
// Where the maker's 5250 terminal emulator (Plimbor) lives and keeps its data, as the
// workbench looks for it. Folders end with "/". Any thread.
#include "CString.h"

// KVD/Plimbor in the user's data folder, created when missing; worked out once.
CString GetPlimborDataDir();
// The preference PLIMBDir2.
CString GetPlimborInstallDir();
// The preference PLIMBSessionsDir2, the emulator's data folder by default.
CString GetPlimborSessionsDir();
// TRUE when the emulator's program plbws.exe is in its install folder.
BOOL IsPlimborInstalled();
// Paths have no short (8.3) forms here: the path as given.
CString GetLongPath(const CString& path);
