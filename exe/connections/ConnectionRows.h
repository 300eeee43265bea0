#pragma once
// The cell texts of the connection list, from the per-system values of the
// client-access configuration.
#include "CString.h"
#include "Win32Types.h"

// "SYS1" and "sys1" give "Sys1".
CString CapitalizeSystemName(const CString& name);
// A system cache line "Sys1 - V7R5" gives the name "Sys1" and the release "V7R5M0"; a
// line without a release gives the line and "".
void SplitSystemCacheEntry(const CString& entry, CString& name, CString& release);
// "Version Release Level" 0x070500 gives "V7R5M0"; 0 and numbers of other lengths "".
CString ReleaseFromLevelNumber(DWORD level);
// The "Default user mode" and "User" cells of a "Signon Mode".
CString SignonModeText(DWORD mode);
CString SignonModeUser(DWORD mode, const CString& windowsUser, const CString& userId);
// The "Transfer method" cell of a stored "FTPMethod".
CString TransferMethodCellText(const CString& stored);
