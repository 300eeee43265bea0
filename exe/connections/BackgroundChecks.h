#pragma once
// The connection list's background checks: the command of each check kind, the task
// ids, and the run of one check through the main window's check operations.
#include "CString.h"
#include "Win32Types.h"

class IConnectionStatusHost;
struct CTaskWork;

struct BackgroundCheck
{
    UINT m_nCommand;
    int m_iKind;
    BOOL m_bOption;
    const char* m_pszDescription;
};

// The check of a command; null for any other command.
const BackgroundCheck* FindBackgroundCheck(UINT command);
// The task description of a kind; empty for an unknown kind.
CString BackgroundCheckDescription(int kind);
// The next id of the program-wide task counter (from 0); user-interface thread.
LONGLONG NextBackgroundTaskId();
// Runs the work's check on the host's operations: its return value (-1 failed), with
// the result text. A kind without a check fails.
int RunBackgroundCheck(IConnectionStatusHost& host, const CTaskWork& work, CString& result);
