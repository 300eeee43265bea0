#pragma once
// One thread of a live job as the host's thread list gives it.
#include "CString.h"
#include "Win32Types.h"

struct CActiveJobThreadEntry
{
    // The last 8 digits of the identifier's hexadecimal text, as the thread selector shows it.
    CString m_strText;
    BYTE m_threadId[8] = {};
    int m_iThreadHandle = 0;
    // The one character of field key 305.
    CString m_strKey305;
};
