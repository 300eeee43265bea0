#pragma once
// One situation (a condition the analyses mark on graphs) or one occurrence of it on a
// graph. Copied by value.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class CSituationRecord
{
public:
    BYTE m_bUserDefined = 0;
    BYTE m_bHidden = 0;
    CString m_strStartTime;
    CString m_strEndTime;
    // The number; in the program-wide list and on graphs the component code before it.
    CString m_strID;
    CString m_strName;
    CString m_strKVDDefined;
    CString m_strProblem;
    CString m_strFilterDesc;
    CString m_strFilterDefault;
    CString m_strColor;
    CString m_strSQL;
    CString m_strUserSQL;
    CString m_strTaskCount;
    CString m_strThread;
    CString m_strResolution;
    CString m_strPattern;
    CString m_strMinVRM;
    CString m_strMaxVRM;
    std::vector<CString> m_vecFlaggedIDs;
};
