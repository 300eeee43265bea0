#pragma once
// What a view shows of one remote program-call session, copied under the session
// manager's lock so that the session may end while the copy is read.
#include "CString.h"
#include "Win32Types.h"

struct CRPCSessionCopy
{
    CString m_strSystem;
    int m_iThread = 0;
    CString m_strJob;
    CString m_strLastActivity;
    CString m_strLastActivityTime;
    // Another thread holds the session's lock.
    BOOL m_bInUse = FALSE;
};
