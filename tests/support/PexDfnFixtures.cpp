#include "PexDfnFixtures.h"

namespace PexDfnFixtures
{
std::unique_ptr<CPexDfnData> Record(const CString& release, const CString& name)
{
    auto record = std::make_unique<CPexDfnData>(nullptr, CString());
    record->m_strHostVRM = release;
    record->m_strName = name;
    return record;
}

CEventInfo Event(const CString& keyword, int format, const CString& counter)
{
    return CEventInfo{counter, "Base events", keyword, CString(), format};
}

CJobData Job(const CString& number, const CString& user, const CString& name, const CString& threads,
             const CString& subsystem)
{
    CJobData job;
    job.m_strJobNumber = number;
    job.m_strJobUser = user;
    job.m_strJobName = name;
    job.m_strThreadIDs = threads;
    job.m_strSubsystem = subsystem;
    return job;
}

std::unique_ptr<CPexDfnData> Statistics(const CString& release)
{
    auto record = Record(release, "STATS1");
    record->m_strText = "Statistics of order entry";
    record->m_iDtaOrg = 1;
    record->m_iPgmBktEvt = 2;
    record->m_bSltEvt = TRUE;
    record->m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 0, "1"), Event("*TASKSWTIN", 0, "2")};
    record->m_arrEvents[CPexDfnData::kSlotDskEvt] = {Event("*READSTR", 0, "3")};
    record->m_arrJobs = {Job("123456", "QUSER", "QZDASOINIT", "0000001A0000002B", "QUSRWRK")};
    record->m_iJobOption = 1;
    record->m_arrTasks = {CTaskData{"SMPOL001", CString()}};
    return record;
}

std::unique_ptr<CPexDfnData> Trace(const CString& release)
{
    auto record = Record(release, "TRACE1");
    record->m_iType = CPexDfnData::kTypeTrace;
    record->m_strType = "*TRACE";
    record->m_strInterval = "0.5";
    record->m_bIntervalVary = TRUE;
    record->m_strMaxStg = "2000000";
    record->m_bTrcFullWrap = TRUE;
    record->m_strTrcType = "*CALLRTN *TASKSWT";
    record->m_bSltEvt = TRUE;
    record->m_iMchInst = 2;
    record->m_arrEvents[CPexDfnData::kSlotMchInst] = {Event("*CRTS"), Event("*MATPRATR")};
    record->m_arrEvents[CPexDfnData::kSlotBasEvt] = {Event("*PMCO", 2), Event("*TASKCRT"), Event("*TASKSWTIN", 3)};
    record->m_arrEvents[CPexDfnData::kSlotPgmEvt] = {Event("*MIENTRY", 1), Event("*MIEXIT", 1)};
    record->m_arrEvents[CPexDfnData::kSlotOsEvt] = {Event("*DBIO", 4)};
    record->m_arrJobs = {Job("100200", "ANALYST", "ORDENTRY", "00000001", "QBATCH"),
                         Job("*ALL", "QUSER", "QZDASOINIT", "0000000A0000000B"),
                         Job("*ALL", "*ALL", "*ALL", "", "*ALLSBS")};
    record->m_arrTasks = {CTaskData{"SMPOL001", CString()}, CTaskData{"DBL3CMP", CString()}};
    return record;
}

std::unique_ptr<CPexDfnData> Profile(const CString& release)
{
    auto record = Record(release, "PROF1");
    record->m_iType = CPexDfnData::kTypeProfile;
    record->m_strType = "*PROFILE";
    record->m_strText = "*BLANK";
    record->m_arrPrograms = {CProgramData{"ORDENTRY", "APPLIB", "*PGM", "ORDMOD", "'main'", "8"},
                             CProgramData{"PRICING", "APPLIB", "*SRVPGM", "*ALL", "*ALL", "4"}};
    record->m_arrJobs = {Job("100200", "ANALYST", "ORDENTRY")};
    return record;
}

std::vector<std::unique_ptr<CPexDfnData>> Twenty()
{
    std::vector<std::unique_ptr<CPexDfnData>> records;
    for (const char* release : {"520", "530", "540", "720", "740"})
    {
        records.push_back(Statistics(release));
        records.push_back(Trace(release));
        records.push_back(Profile(release));
        auto variant = Trace(release);
        variant->m_iAddThdOpt = 1;
        variant->m_bLstAllJob = TRUE;
        variant->m_strInterval = "0";
        variant->m_iMchInst = 0;
        variant->m_arrEvents[CPexDfnData::kSlotDbEvt] = {Event("*IO", 2)};
        variant->m_arrEvents[CPexDfnData::kSlotRscAfnEvt] = {Event("*CHGTASK")};
        variant->m_arrTasks.clear();
        records.push_back(std::move(variant));
    }
    return records;
}
} // namespace PexDfnFixtures
