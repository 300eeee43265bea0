#pragma once
// A live job's general information as the host's job information formats give it: what every
// page of the job's sheet shows in its header and the details page lists.
#include "CString.h"
#include "Win32Types.h"

#include <utility>
#include <vector>

struct CActiveJobGeneralInfo
{
    CString m_strJobText;
    CString m_strRunPriority;
    CString m_strJobType;
    CString m_strPool;
    CString m_strStatus;
    CString m_strSubsystem;
    CString m_strFunction;
    CString m_strCpuTime;
    CString m_strDiskIo;
    CString m_strDatabaseCpu;
    CString m_strPageFaults;
    CString m_strTempStorage;
    CString m_strCurrentUser;
    CString m_strWaitObject;
    CString m_strHolder;
    // From JOBI0600.
    CString m_strDbcsCapable;
    CString m_strSubsystemDescription;
    CString m_strSubsystemDescriptionLibrary;
    CString m_strReturnCode;
    CString m_strSpecialEnvironment;
    CString m_strDevice;
    CString m_strGroupProfile;
    CString m_strJobUserIdentity;
    CString m_strEntered;
    CString m_strStarted;
    CString m_strLastRefresh;

    // The job's type and subtype codes as words; a pair the table lacks keeps the type code.
    static CString DecodeJobType(char type, char subtype);
    // Fills the fields of JOBI0200's receiver (its text and raw views).
    void ReadJobi0200(const BYTE* text, const BYTE* raw);
    // What JOBI0200 failing leaves: the job gone, nothing to show of it.
    void ClearJobi0200();
    // Fills the fields of JOBI0600's receiver (its text and raw views).
    void ReadJobi0600(const BYTE* text, const BYTE* raw);
    // The JOBI0600 fields the details page lists, by name, in its order.
    std::vector<std::pair<CString, CString>> Jobi0600Rows() const;
};
