#pragma once
// The flat, copyable description of one trace collection: names, definition options,
// times, system, counts and status, all as text, plus a few numbers and flags. It writes
// itself as one "<name=value>*;" line per member and reads itself back from such a text.
#include "CString.h"
#include "Win32Types.h"

class CPexColData
{
public:
    CPexColData() = default;
    CPexColData(const CPexColData&) = default;
    CPexColData& operator=(const CPexColData&) = default;
    virtual ~CPexColData() = default;

    // One line per member with a value, in the dump order; the eight flags always.
    virtual CString DumpViewInfo();
    // Every member of the dump order looked up by name; missing ones become empty or 0.
    virtual BOOL RestoreViewInfo(const CString& text);

    // The value of "<name=" up to the next ">*;", escapes undone; "" when not found.
    static CString LookupValue(const CString& text, const CString& name);
    // A value made safe for a dump line: the escape mark doubled, ">*;" broken by it.
    static CString EscapeValue(const CString& value);
    static CString UnescapeValue(const CString& value);
    // The ending-prematurely rule: the end of the trace began before the requested minutes ran out.
    static BOOL ComputeEndingPrematurely(const CString& start, const CString& restart, const CString& endPexStart,
                                         const CString& duration);

    bool operator==(const CPexColData& other) const;

    CString m_strSystemName;
    CString m_strLibraryName;
    CString m_strCollectionName;
    CString m_strCollectionJob;
    CString m_strDefinitionName;
    CString m_strCollectionDesc;
    CString m_strCollectSystemInfo;
    CString m_strCollectionVRM;
    CString m_strCollectionType;
    CString m_strCollectionSubType;
    CString m_strDataOrganization;
    CString m_strAddThreadTask;
    CString m_strSampleMode;
    CString m_strListAllJobs;
    CString m_strType;
    CString m_strAdditionalEvents;
    CString m_strDefinitionType;
    CString m_strFilterName;
    CString m_strEndPexFormat;
    CString m_strEndPexFormatDesc;
    CString m_strEndPexPriority;
    CString m_strEndPexThreads;
    CString m_strColDuration;
    CString m_strMaxData;
    CString m_strCPUInterval;
    CString m_strStandbyIndicator;
    CString m_strBreakMsgIndicator;
    CString m_strOverwriteIndicator;
    CString m_strStartTime;
    CString m_strEndTime;
    CString m_strFrestelType;
    CString m_strSuspendTimeTotal;
    CString m_strSuspendStartTime;
    CString m_strSuspendEndTime;
    CString m_strWrapCount;
    CString m_strStrKelvStartTime;
    CString m_strRestartTime;
    CString m_strResumeTime;
    CString m_strEndPexStartTime;
    CString m_strEndPexCompleteTime;
    CString m_strSysCollectedOn;
    CString m_strSysMemory;
    CString m_strSysVersion;
    CString m_strSysModel;
    CString m_strSysType;
    CString m_strSysSerial;
    CString m_strTotalJobs;
    CString m_strTotalSecondaryThreads;
    CString m_strTotalTasks;
    CString m_strJobsInCollection;
    CString m_strThreadsInCollection;
    CString m_strTasksInCollection;
    CString m_strJobsNotInCollection;
    CString m_strThreadsNotInCollection;
    CString m_strTasksNotInCollection;
    CString m_strTotalEvents;
    CString m_strEventsMissed;
    CString m_strEventsFiltered;
    CString m_strPMCOIntervals;
    CString m_strStatus;
    CString m_strStatusCode;
    CString m_strFirstValidQRECN;
    int m_iFolderType = 0;
    LONGLONG m_llElapsedMicroseconds = 0;
    BOOL m_bIsActive = FALSE;
    BOOL m_bIsSuspended = FALSE;
    BOOL m_bIsEndPexRunning = FALSE;
    BOOL m_bIsCompleteButNoDataFound = FALSE;
    BOOL m_bIsCompleteInError = FALSE;
    BOOL m_bIsEndingPrematurely = FALSE;
    BOOL m_bIsMessageWaitStatus = FALSE;
    BOOL m_bIsServiceFile = FALSE;
    CString m_strFlags;
    CString m_strDumpText;
};
