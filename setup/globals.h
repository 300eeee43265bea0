#pragma once
// Small program-wide helpers of the installer: folders, time stamps, the client build,
// workers.
#include "CString.h"
#include "Win32Types.h"
#include "WinThread.h"

class QDateTime;

// The program's data folder ($XDG_DATA_HOME/KVD/Vantrel), created when missing; no
// trailing separator.
CString GetAppDataDir();
// The folder of the running installer, with a trailing "/".
CString GetModuleDirectory();
// "%04d-%02d-%02d-%02d.%02d.%02d.%03d" of the local time.
CString FormatLocalTimestamp();
CString FormatLocalTimestamp(const QDateTime& local);
// "C" and five digits: the build both the image's program and its resource library carry,
// "C00000" when they differ or carry none.
CString GetClientBuild();
CString ComputeClientBuild(const CString& programPath, const CString& resourceLibraryPath);
// True while the internal-mode flag is "1".
bool IsInternalMode();
// Starts a self-deleting worker at the priority; the caller owns the duplicated handle,
// which stays valid after the thread ended. Null when no thread started.
HANDLE StartAutoDeleteThread(AFX_THREADPROC procedure, LPVOID parameter, int priority = THREAD_PRIORITY_NORMAL);
