#pragma once
// What a caller fills to open a live job's sheet: the job, the thread to show first, whether
// the JVM pages may be offered, whether the job is active, and the message to open on.
#include "CString.h"

struct CActiveJobRecord
{
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    // The last 8 hexadecimal digits of the thread to show first; may be empty.
    CString m_strThread;
    BOOL m_bJvmPages = FALSE;
    BOOL m_bActive = FALSE;
    CString m_strMessageQueueLibrary;
    // "QHST" for the history log.
    CString m_strMessageQueue;
    // Not empty: the messages page comes first.
    CString m_strMessageId;
    CString m_strMessageTime;
};
