#pragma once
// One job of a job selection, as the trace definitions and their readers keep it; the
// job-wait wizard data carries an array of them that it leaves empty.
#include "CString.h"
#include "Win32Types.h"

class CJobData
{
public:
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;
    // Thread identifiers of 8 hexadecimal digits each, run together.
    CString m_strThreadIDs;
    CString m_strSubsystem;
    // 1 when the entry names no thread identifier.
    BOOL m_bAllThreads = FALSE;
    // A job chosen in the job browser: its task count and thread type.
    CString m_strTaskCount;
    CString m_strThreadType;

    bool operator==(const CJobData&) const = default;
};
