// The trace collection folder's facts as a CPexColData record, and back.
#include "PexCollection.h"

#include "NumberText.h"
#include "TextHelpers.h"

namespace
{
CString Count(LONGLONG value)
{
    return CString::Formatted("%lld", static_cast<long long>(value));
}
CString RecordFieldNumber(int value)
{
    return CString::Formatted("%d", value);
}
} // namespace

CPexColData CPexCollection::GetColData()
{
    CPexColData record;
    record.m_strSystemName = m_strSystem;
    record.m_strLibraryName = m_strLib;
    record.m_strCollectionName = GetCollectionName();
    record.m_strCollectionJob = m_strJob;
    record.m_strDefinitionName = GetDefinitionName();
    record.m_strCollectionDesc = m_strDescription;
    record.m_strCollectSystemInfo = m_strCollectSystemInfo;
    record.m_strCollectionVRM = m_strRelease;
    record.m_strCollectionType = m_strTypeText;
    record.m_strCollectionSubType = m_strSubTypeText;
    record.m_strAddThreadTask = RecordFieldNumber(m_iAddThreadTask);
    record.m_strSampleMode = RecordFieldNumber(m_iSampleMode);
    record.m_strListAllJobs = RecordFieldNumber(m_iListAllJobs);
    record.m_strType = RecordFieldNumber(m_iKind);
    record.m_strAdditionalEvents = m_strAdditionalEvents;
    record.m_strDefinitionType = GetDefinitionTypeText();
    record.m_strFilterName = m_strFilter;
    record.m_strEndPexFormat = m_strEndFormat;
    record.m_strEndPexFormatDesc = m_strEndFormatDesc;
    record.m_strEndPexPriority = m_strEndPriority;
    record.m_strEndPexThreads = m_strEndThreads;
    record.m_strColDuration = m_strDuration;
    record.m_strMaxData = m_strMaxData;
    record.m_strCPUInterval = m_strCPUInterval;
    record.m_strStandbyIndicator = m_strStandby;
    record.m_strBreakMsgIndicator = m_strBreakMessage;
    record.m_strOverwriteIndicator = m_strOverwrite;
    record.m_strStartTime = m_strStart;
    record.m_strEndTime = m_strEnd;
    record.m_strFrestelType = GetProcessorTypeText();
    record.m_strSuspendTimeTotal = Count(m_llSuspendTotal);
    record.m_strSuspendStartTime = m_strSuspendStart;
    record.m_strSuspendEndTime = m_strSuspendEnd;
    record.m_strWrapCount = Count(m_llWrapCount);
    record.m_strStrKelvStartTime = m_strRecordedStart;
    record.m_strRestartTime = m_strRestart;
    record.m_strResumeTime = m_strResume;
    record.m_strEndPexStartTime = m_strEndPexStart;
    record.m_strEndPexCompleteTime = m_strEndPexComplete;
    record.m_strSysCollectedOn = m_strCollectedOn;
    record.m_strSysMemory = Count(m_llMemoryKB);
    record.m_strSysVersion = m_strOSRelease;
    record.m_strSysModel = m_strModel;
    record.m_strSysType = m_strMachineType;
    record.m_strSysSerial = m_strSerial;
    record.m_strTotalJobs = Count(m_llJobs);
    record.m_strTotalSecondaryThreads = Count(m_llThreads);
    record.m_strTotalTasks = Count(m_llTasks);
    record.m_strTotalEvents = Count(m_llEvents);
    record.m_strEventsMissed = Count(m_llEventsMissed);
    record.m_strEventsFiltered = Count(m_llEventsFiltered);
    record.m_strPMCOIntervals = GetPMCOText();
    record.m_strStatus = m_strStatus;
    record.m_strStatusCode = m_strStatusCode;
    record.m_strFirstValidQRECN = Count(m_llFirstValidQRECN);
    record.m_iFolderType = GetFolderType();
    record.m_llElapsedMicroseconds = m_llElapsed;
    record.m_bIsActive = m_bIsActive;
    record.m_bIsSuspended = IsSuspended();
    record.m_bIsEndPexRunning = IsEndPexRunning();
    record.m_bIsCompleteButNoDataFound = IsNoDataFound();
    record.m_bIsCompleteInError = IsInError();
    record.m_bIsEndingPrematurely =
        CPexColData::ComputeEndingPrematurely(m_strRecordedStart, m_strRestart, m_strEndPexStart, m_strDuration);
    record.m_bIsMessageWaitStatus = m_bMessageWait;
    record.m_bIsServiceFile = IsServiceFile();
    record.m_strFlags = m_strFlagsText;
    return record;
}

void CPexCollection::SetFromColData(const CPexColData& record)
{
    m_strSystem = record.m_strSystemName;
    m_strLib = m_strCollectionLib = m_strLibrary = record.m_strLibraryName;
    m_strName = m_strCollectionName = record.m_strCollectionName;
    m_strJob = record.m_strCollectionJob;
    m_strDefinition = record.m_strDefinitionName;
    m_strDescription = record.m_strCollectionDesc;
    m_strCollectSystemInfo = record.m_strCollectSystemInfo;
    m_strRelease = record.m_strCollectionVRM;
    m_strTypeText = record.m_strCollectionType;
    m_strSubTypeText = record.m_strCollectionSubType;
    m_strOrganisation = record.m_strDataOrganization;
    m_iAddThreadTask = TextToInt(record.m_strAddThreadTask);
    m_iSampleMode = TextToInt(record.m_strSampleMode);
    m_iListAllJobs = TextToInt(record.m_strListAllJobs);
    m_iKind = TextToInt(record.m_strType);
    m_strAdditionalEvents = record.m_strAdditionalEvents;
    m_strDefinitionType = record.m_strDefinitionType;
    m_strFilter = record.m_strFilterName;
    m_strEndFormat = record.m_strEndPexFormat;
    m_strEndFormatDesc = record.m_strEndPexFormatDesc;
    m_strEndPriority = record.m_strEndPexPriority;
    m_strEndThreads = record.m_strEndPexThreads;
    m_strDuration = record.m_strColDuration;
    m_strMaxData = record.m_strMaxData;
    m_strCPUInterval = record.m_strCPUInterval;
    m_strStandby = record.m_strStandbyIndicator;
    m_strBreakMessage = record.m_strBreakMsgIndicator;
    m_strOverwrite = record.m_strOverwriteIndicator;
    m_strStart = record.m_strStartTime;
    m_strEnd = record.m_strEndTime;
    m_llSuspendTotal = TextToInt64(record.m_strSuspendTimeTotal);
    m_strSuspendStart = record.m_strSuspendStartTime;
    m_strSuspendEnd = record.m_strSuspendEndTime;
    m_llWrapCount = TextToInt64(record.m_strWrapCount);
    m_strRecordedStart = record.m_strStrKelvStartTime;
    m_strRestart = record.m_strRestartTime;
    m_strResume = record.m_strResumeTime;
    m_strEndPexStart = record.m_strEndPexStartTime;
    m_strEndPexComplete = record.m_strEndPexCompleteTime;
    m_strCollectedOn = record.m_strSysCollectedOn;
    m_llMemoryKB = TextToInt64(record.m_strSysMemory);
    m_strOSRelease = record.m_strSysVersion;
    m_strModel = record.m_strSysModel;
    m_strMachineType = record.m_strSysType;
    m_strSerial = record.m_strSysSerial;
    m_llJobs = TextToInt64(record.m_strTotalJobs);
    m_llThreads = TextToInt64(record.m_strTotalSecondaryThreads);
    m_llTasks = TextToInt64(record.m_strTotalTasks);
    m_strJobsIn = record.m_strJobsInCollection;
    m_strThreadsIn = record.m_strThreadsInCollection;
    m_strTasksIn = record.m_strTasksInCollection;
    m_llEvents = TextToInt64(record.m_strTotalEvents);
    m_llEventsMissed = TextToInt64(record.m_strEventsMissed);
    m_llEventsFiltered = TextToInt64(record.m_strEventsFiltered);
    m_dPMCO = TextToDouble(record.m_strPMCOIntervals);
    m_strStatus = record.m_strStatus;
    m_strStatusCode = record.m_strStatusCode;
    m_llFirstValidQRECN = TextToInt64(record.m_strFirstValidQRECN);
    SetFolderType(record.m_iFolderType);
    m_llElapsed = record.m_llElapsedMicroseconds;
    m_bIsActive = record.m_bIsActive;
    m_bActive = record.m_bIsActive != FALSE;
    m_bMessageWait = record.m_bIsMessageWaitStatus;
    m_strFlagsText = record.m_strFlags;
    // "F7+" was made from the processor monitor level 6.
    const CString generation = record.m_strFrestelType;
    m_strPMULevel = generation.Left(1) == "F" ? CString::Formatted("%d", TextToInt(generation.Mid(1)) - 1) : CString();
}
