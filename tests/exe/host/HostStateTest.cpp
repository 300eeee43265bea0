// The host layer over the simulated host's state: the system cache's host half, the
// install check, jobs and their logs, subsystems, the collector's attributes, the open
// lists and the field definitions of host files.
#include "AppLog.h"
#include "ClientAccessInstall.h"
#include "CollectionAttributes.h"
#include "CollectorFormats.h"
#include "FieldDefinitions.h"
#include "Globals.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostLayer.h"
#include "HostListAPI.h"
#include "HostReceivers.h"
#include "HostSimFixture.h"
#include "HostTestSupport.h"
#include "JobHelpers.h"
#include "ODBCCaches.h"
#include "ODBCDataManager.h"
#include "PumpUntil.h"
#include "ReportCatalogLink.h"
#include "SystemCache.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

#include <thread>

#include <chrono>

#include <QtCore/QFile>

#include <algorithm>

namespace
{
class HostStateTest : public HostSuite
{
protected:
    void SetUp() override
    {
        HostSuite::SetUp();
        CVantrelLog::Close();
        m_logPath = qEnvironmentVariable("VANTREL_TEST_ROOT") + QStringLiteral("/state.log");
        QFile::remove(m_logPath);
        g_strLogFilePath = CString(m_logPath);
        UseHostSql();
        CSystemCache::Cleanup();
        m_session = Session(0);
        ASSERT_NE(m_session, nullptr);
    }
    void TearDown() override
    {
        SetReportCatalogGetters({});
        PurgeFieldDefinitionCaches(CString());
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        HostSuite::TearDown();
        CVantrelLog::Close();
        g_strLogFilePath.Empty();
    }
    QByteArray Log() const
    {
        CVantrelLog::LogFlushTimer();
        CVantrelLog::Close();
        QFile file(m_logPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    int Run(const CString& command) { return m_session->RunCommand(kSystem, command); }
    // A job of another session that the operator ended: it waits with its job log.
    CString EndedJob()
    {
        CVantrelRPC* other = Session(7);
        const CString job = other ? other->m_strJob : CString();
        EXPECT_EQ(s_host->Control("endjob " + job.ToStdString()), "ok");
        CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
        return job;
    }

    QString m_logPath;
    CVantrelRPC* m_session = nullptr;
};

TEST_F(HostStateTest, HostReleaseComesFromTheSystemLevelOfQcmd)
{
    const int calls = ProgramCalls(*s_host, "QUSROBJD");
    EXPECT_EQ(CSystemCache::GetOSVRM(m_session), "750");
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD(kSystem, "Version Release Level", FALSE), 0x070500u);
    EXPECT_EQ(CSystemCache::GetOSVRMText(m_session), "V7R5M0");
    EXPECT_EQ(ProgramCalls(*s_host, "QUSROBJD"), calls + 1) << "asked once, then cached";
    EXPECT_EQ(CSystemCache::GetServerSlicVRM(m_session), "750");
    EXPECT_TRUE(CSystemCache::HasLibraryDescriptions(kSystem));
    EXPECT_EQ(CSystemCache::GetOSVRM(nullptr), "");
    EXPECT_EQ(CSystemCache::GetOSVRMForSystem("SIMHOST", m_window.get()), "750");
}

TEST_F(HostStateTest, CollectionLibraryReleasesAreQueriedOnce)
{
    ASSERT_EQ(Run("CRTLIB LIB(VKLIB1)"), 0);
    ASSERT_EQ(Run("CRTLIB LIB(VKLIB2)"), 0);
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager creator(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (const char* statement :
         {"CREATE TABLE VKLIB1/QAPYVKRUNI (FILELEVEL INTEGER, OSVRM CHAR(6))",
          "INSERT INTO VKLIB1/QAPYVKRUNI VALUES(48, 'V7R4M0')",
          "CREATE TABLE VKLIB2/QAPYVKRUNI (FILELEVEL INTEGER, OSVRM CHAR(6))",
          "INSERT INTO VKLIB2/QAPYVKRUNI VALUES(48, 'V7R2M0')", "CREATE TABLE VKLIB2/QAPMCONF (GKEY CHAR(2))"})
        ASSERT_TRUE(creator.ExecuteSQLStatement(statement, FALSE)) << statement;
    EXPECT_EQ(CSystemCache::GetLibVRM(1, kSystem, "VKLIB1", m_window.get()), "740");
    EXPECT_EQ(CSystemCache::GetLibVRM(1, kSystem, "VKLIB2", m_window.get()), "730");
    // The system cache answers again without a statement.
    s_host->Control("counter reset");
    EXPECT_EQ(CSystemCache::GetLibVRM(1, "SIMHOST", "vklib2", m_window.get()), "730");
    EXPECT_EQ(s_host->Control("counter").substr(0, 12), "statements 0");
    // System collections: the release their configuration file was made on.
    EXPECT_EQ(CSystemCache::GetLibVRM(5, kSystem, "VKLIB2", m_window.get()), "750");
    EXPECT_EQ(CSystemCache::GetLibVRM(1, kSystem, "", m_window.get()), "750");
    CSystemCache::RemoveLibVRM(1, kSystem, "VKLIB2");
    EXPECT_EQ(CSystemCache::GetLibVRM(1, kSystem, "VKLIB2", m_window.get()), "730");
    EXPECT_NE(s_host->Control("counter").substr(0, 12), "statements 0");
}

TEST_F(HostStateTest, InstallCheckHoldsTheServerLibrariesAndTheirReleases)
{
    const int calls = ProgramCalls(*s_host, "CHKINSTALL");
    CString state = CSystemCache::GetCHKINSTALL(kSystem);
    ASSERT_GE(state.GetLength(), 200);
    EXPECT_EQ(CSystemCache::GetCHKINSTALL(kSystem), state);
    EXPECT_EQ(ProgramCalls(*s_host, "CHKINSTALL"), calls + 1);
    // Only the base library is there; its block at 10: code release, host release at +9, build at +17.
    EXPECT_EQ(state.Left(5), "10000");
    EXPECT_EQ(state.Mid(10, 4), "V7R5");
    EXPECT_EQ(state.Mid(19, 6), "V7R5M0");
    EXPECT_EQ(state.Mid(27, 5), "01380");
    EXPECT_EQ(state.Mid(33, 19), "2022-07-15-00.00.00") << "the build level's day";
    EXPECT_EQ(state.Mid(52, 4).Trim(), "");
    EXPECT_EQ(state.Mid(138, 4), "1112");
    EXPECT_EQ(state.Mid(9, 1), "1") << "the build's server programs are there";
    EXPECT_EQ(state.GetLength(), 207) << "no labelled routine: blanks from 207";

    // From 207 a labelled routine of QZKMGUI: version, name, separator; a blank name after it.
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager creator(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    for (const char* statement :
         {"CREATE OR REPLACE FUNCTION QZKMGUI/QZKMCNQXF (LIBNAME VARCHAR(10), COLNAME VARCHAR(10)) RETURNS CHAR(100) "
          "LANGUAGE C PARAMETER STYLE SQL READS SQL DATA NOT DETERMINISTIC EXTERNAL NAME 'QZKMGUI/QZKMCNQXF'",
          "LABEL ON FUNCTION QZKMGUI/QZKMCNQXF IS '004'"})
        ASSERT_TRUE(creator.ExecuteSQLStatement(statement, FALSE)) << statement;
    CSystemCache::SetCHKINSTALL(kSystem, CString());
    state = CSystemCache::GetCHKINSTALL(kSystem);
    EXPECT_EQ(state.Mid(207), "004QZKMCNQXF") << "the blank name after it is trimmed with the answer";
    ASSERT_TRUE(creator.ExecuteSQLStatement("DROP FUNCTION QZKMGUI/QZKMCNQXF", FALSE));

    ASSERT_EQ(Run("CRTLIB LIB(ROVADEZ)"), 0);
    ASSERT_EQ(Run("CRTLIB LIB(QZKMGV)"), 0);
    ASSERT_EQ(Run("QSH CMD('mkdir -p /QKVD/UserData/Vantrel/tmp')"), 0);
    CSystemCache::SetCHKINSTALL(kSystem, CString());
    state = CSystemCache::GetCHKINSTALL(kSystem);
    EXPECT_EQ(state.Left(5), "11101");
    EXPECT_EQ(state.Mid(52, 4), "V7R5");
    EXPECT_EQ(state.Mid(94 + 9, 6), "V7R5M0");
    EXPECT_EQ(state.Mid(94 + 17, 5), "01380");
    EXPECT_EQ(state.Mid(75, 19), "2022-07-15-00.00.00");
    EXPECT_EQ(state.Mid(117, 19), "2022-07-15-00.00.00");

    // A build below the required level lacks the levels and the server programs.
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20200101)"), 0);
    CSystemCache::SetCHKINSTALL(kSystem, CString());
    state = CSystemCache::GetCHKINSTALL(kSystem);
    EXPECT_EQ(state.Mid(9, 1), "0");
    EXPECT_EQ(state.Mid(138, 4), "0000");
    EXPECT_EQ(state.Mid(33, 19), "2020-01-01-00.00.00");
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20220715)"), 0);

    // A system without a record keeps nothing.
    CSystemCache::SetCHKINSTALL("othersys", "1");
    EXPECT_EQ(CSystemCache::GetCHKINSTALL("othersys"), "");
}

TEST_F(HostStateTest, ShortInstallCheckAnswerIsLoggedAndNotKept)
{
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20180101)"), 0);
    const int calls = ProgramCalls(*s_host, "CHKINSTALL");
    EXPECT_EQ(CSystemCache::GetCHKINSTALL(kSystem), "");
    EXPECT_EQ(CSystemCache::GetCHKINSTALL(kSystem), "");
    EXPECT_EQ(ProgramCalls(*s_host, "CHKINSTALL"), calls + 2) << "nothing kept: asked again";
    EXPECT_TRUE(Log().contains("simhost program QZKMGUI/CHKINSTALL returned unexpected results.  Latest server "
                               "builds must be reinstalled."));
    ASSERT_EQ(Run("CHGDTAARA DTAARA(QZKMGUI/QZKMBLDLVL) VALUE(20220715)"), 0);
    EXPECT_GE(CSystemCache::GetCHKINSTALL(kSystem).GetLength(), 200);
}

TEST_F(HostStateTest, JobStatusTellsActiveEndedAndUnknownJobs)
{
    const CString own = m_session->m_strJob;
    const CString ended = EndedJob();
    struct Case
    {
        CString job;
        const char* status;
        BOOL active;
        BOOL exists;
    };
    const Case cases[] = {
        {own, "*ACTIVE", TRUE, TRUE}, {ended, "*OUTQ", FALSE, TRUE}, {"NOSUCHJOB TESTUSER  999999", "", FALSE, FALSE}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.job.ToStdString());
        const CString name = c.job.Left(10);
        const CString user = c.job.Mid(10, 10);
        const CString number = c.job.Right(6);
        EXPECT_EQ(GetJobStatus(m_session, name, user, number), c.status);
        EXPECT_EQ(IsJobActive(m_session, name, user, number), c.active);
        EXPECT_EQ(JobExists(m_session, c.job), c.exists);
    }
    EXPECT_FALSE(JobExists(m_session, "SHORT"));

    // Its last spooled file gone, an ended job is gone.
    DeleteJobSpooledFiles_DLTSPLF(m_session, ended, TRUE);
    EXPECT_EQ(GetJobStatus(m_session, ended.Left(10), ended.Mid(10, 10), ended.Right(6)), "");
    EXPECT_FALSE(JobExists(m_session, ended));
}

TEST_F(HostStateTest, JobLogOfAnActiveJobIsTheSqlServicesReport)
{
    ReportCatalogGetters getters;
    getters.graphs = [](CReportCatalogFilter filter)
    {
        auto entries = std::make_shared<CReportCatalogList>();
        if (filter.m_strComponentCode == "SQ" && filter.m_strCategory == "JLG" &&
            filter.m_strVersionCondition == " AND (SQRYVER = 999)" && filter.m_strReportID == "10")
        {
            auto entry = std::make_unique<CReportCatalogEntry>();
            entry->m_strSQL = "SELECT * FROM TABLE(QSYS2.JOBLOG_INFO('<<JOB_NAME>>')) A";
            entry->m_strDescription = "Job log of <<ACTIVEJOB>>";
            entries->push_back(std::move(entry));
        }
        return entries;
    };
    SetReportCatalogGetters(getters);
    const CString job = m_session->m_strJob;
    EXPECT_FALSE(DisplayJobLog(m_session, nullptr, job.Left(20), "QPJOBLOG"));
    ASSERT_TRUE(DisplayJobLog(m_session, nullptr, job, "QPJOBLOG"));
    ASSERT_TRUE(DisplayJobLog(m_session, nullptr, "*", "QPJOBLOG"));
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> reports;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (auto& report : m_window->TakeReports())
                reports.push_back(std::move(report));
            return reports.size() == 2;
        }));
    CString name = job.Left(10);
    CString user = job.Mid(10, 10);
    name.Trim();
    user.Trim();
    const CString numbered = job.Right(6) + "/" + user + "/" + name;
    for (const auto& report : reports)
    {
        EXPECT_EQ(report->m_strSQL, "SELECT * FROM TABLE(QSYS2.JOBLOG_INFO('" + numbered + "')) A");
        EXPECT_EQ(report->m_strReportDesc, "Job log of " + name + "/" + user + "/" + job.Right(6));
        EXPECT_EQ(report->GetReportVRM(), "750");
        EXPECT_EQ(report->m_iComponentType, 13);
        EXPECT_EQ(report->GetSystemName(), kSystem);
    }
}

TEST_F(HostStateTest, JobLogOfAnEndedJobIsItsSpooledFile)
{
    const CString ended = EndedJob();
    ASSERT_TRUE(DisplayJobLog(m_session, nullptr, ended, "QPJOBLOG"));
    const std::vector<SpooledFileRequest> requests = m_window->SpooledFileRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_strFile, "QPJOBLOG");
    EXPECT_EQ(requests[0].m_strJob, ended);
    EXPECT_EQ(requests[0].m_iNumber, -1);

    EXPECT_FALSE(DisplayJobLog(m_session, nullptr, "NOSUCHJOB TESTUSER  999999", "QPJOBLOG"));
    EXPECT_TRUE(m_window->WasShown("Job NOSUCHJOB/TESTUSER/999999 no longer exists on system 'simhost'."));
    EXPECT_EQ(m_window->SpooledFileRequests().size(), 1u);
}

TEST_F(HostStateTest, InactiveSubsystemIsStartedWhenTheUserSaysSo)
{
    EXPECT_TRUE(StartSubsystemIfInactive(m_session, "QBATCH", "QSYS"));
    EXPECT_EQ(m_window->m_iQuestions, 0);
    m_window->m_iAnswer = ID_MESSAGE_BAR_NO;
    EXPECT_FALSE(StartSubsystemIfInactive(m_session, "QZKMSBS", "QZKMGUI"));
    EXPECT_EQ(m_window->m_iQuestions, 1);
    EXPECT_TRUE(m_window->WasShown("The subsystem 'QZKMSBS' is not active.  Start it?"));
    m_window->m_iAnswer = ID_MESSAGE_BAR_YES;
    EXPECT_TRUE(StartSubsystemIfInactive(m_session, "QZKMSBS", "QZKMGUI"));
    EXPECT_TRUE(StartSubsystemIfInactive(m_session, "QZKMSBS", "QZKMGUI"));
    EXPECT_EQ(m_window->m_iQuestions, 2);
}

TEST_F(HostStateTest, CollectorAttributesReadBackWhatWasChanged)
{
    CColSrvAttributes attributes;
    ASSERT_TRUE(GetCollectionServicesAttributes(m_session, attributes));
    EXPECT_EQ(attributes.m_strCurrentLibrary, "QPFRDATA");
    EXPECT_EQ(attributes.m_strProfile, "*STANDARDP");
    EXPECT_EQ(attributes.m_iDefaultInterval, 900);
    EXPECT_TRUE(attributes.m_bStandardCategories);

    ASSERT_EQ(Run("CRTLIB LIB(PERFLIB)"), 0);
    std::vector<BYTE> change(hostfmt::SCAI0100::kSize, 0);
    WriteBinary4(change.data() + 8, 300);
    WriteBinary4(change.data() + 12, 48);
    WriteBinary4(change.data() + 16, -2);
    WriteBinary4(change.data() + 20, 12);
    WriteHostText(m_session, change.data() + 28, "PERFLIB", 10);
    WriteHostText(m_session, change.data() + 38, "*MINIMUM", 10);
    EXPECT_TRUE(ChangeColSrvAttributes_QZRUCLSP(m_session, "SCAI0100", change.data(), static_cast<int>(change.size())));
    ASSERT_TRUE(GetCollectionServicesAttributes(m_session, attributes));
    EXPECT_EQ(attributes.m_strNextLibrary, "PERFLIB");
    EXPECT_EQ(attributes.m_strDefaultProfile, "*MINIMUM");
    EXPECT_EQ(attributes.m_iDefaultInterval, 300);
    EXPECT_EQ(attributes.m_iField14, 48);
    EXPECT_EQ(attributes.m_iField10, 12);
    EXPECT_EQ(attributes.m_iField9, 0) << "-2 keeps the cycle time";

    WriteHostText(m_session, change.data() + 28, "NOSUCHLIB", 10);
    EXPECT_FALSE(
        ChangeColSrvAttributes_QZRUCLSP(m_session, "SCAI0100", change.data(), static_cast<int>(change.size())));
    EXPECT_TRUE(PumpUntil([&] { return m_window->WasShown("CPF9810"); }));
}

TEST_F(HostStateTest, ManagementCollectionAttributes)
{
    const auto detailed = RetrieveMgtColAttributes_QZRUCLSP(m_session, " q026010000 ", "qpfrdata", "MCOA0200");
    ASSERT_NE(detailed, nullptr);
    EXPECT_EQ(detailed->m_iFormat, 200);
    EXPECT_EQ(detailed->m_llSize, 18432000);
    EXPECT_EQ(detailed->m_iInterval, 900);
    EXPECT_EQ(detailed->m_strFirstTimestamp, "2026-01-01-00.00.00.000000");
    EXPECT_EQ(detailed->m_strSecondTimestamp, "");
    EXPECT_TRUE(detailed->m_bFlag1);
    ASSERT_EQ(detailed->m_vecRepositories.size(), 2u);
    EXPECT_EQ(detailed->m_vecRepositories[0].m_strFirstName, "*SYSLVL");
    EXPECT_EQ(detailed->m_vecRepositories[0].m_vecIntervals.size(), 2u);
    EXPECT_EQ(detailed->m_vecRepositories[1].m_vecIntervals[0].m_iValue, 42);
    const auto basic = RetrieveMgtColAttributes_QZRUCLSP(m_session, "Q025365000", "QPFRDATA", "MCOA0100");
    ASSERT_NE(basic, nullptr);
    EXPECT_FALSE(basic->m_bFlag1);
    EXPECT_TRUE(basic->m_vecRepositories.empty());
    EXPECT_EQ(RetrieveMgtColAttributes_QZRUCLSP(m_session, "NOSUCH", "QPFRDATA", "MCOA0100"), nullptr);
}

TEST_F(HostStateTest, OpenListOfJobsGivesTheirRecordsAndCodes)
{
    CHostListAPI lists(kSystem, nullptr);
    const std::vector<int> keys = {601, 602, 101};
    COpenListResult result;
    ASSERT_TRUE(lists.ListJobs("*ALL      *ALL      *ALL  ", "OLJB0200", "*ACTIVE", "", "", keys, nullptr, "0", "", "",
                               result));
    ASSERT_GE(result.m_iRecordsReturned, 8);
    EXPECT_EQ(result.m_iTotalRecords, result.m_iRecordsReturned);
    std::map<CString, std::pair<CString, CString>> jobs; // name: type text, function type text
    for (int i = 0; i < result.m_iRecordsReturned; ++i)
    {
        const int record = i * result.m_iRecordLength;
        // The keyed fields follow the basic record at 64, each 16 bytes of description and its data.
        const int functionType = record + 64 + 28;
        jobs[ReadFixedText(result.m_pText, record, 10)] = {
            GetJobTypeText(ReadFixedText(result.m_pText, record + 52, 1)),
            GetFunctionTypeText(ReadFixedText(result.m_pText, functionType + 16, 1))};
        EXPECT_EQ(ReadBinary4(result.m_pRaw, functionType + 4), 602);
    }
    EXPECT_EQ(jobs["QSYSARB"].first, "system");
    EXPECT_EQ(jobs["QSPL"].first, "subsystem monitor");
    EXPECT_EQ(jobs["QPADEV0001"].first, "interactive");
    EXPECT_EQ(jobs["QPADEV0001"].second, "CMD");
    EXPECT_EQ(jobs["QPFRADJ"].second, "PGM");
    EXPECT_EQ(jobs["QZRCSRVS"].first, "prestart");
    EXPECT_TRUE(lists.CloseList(result.m_iHandle));

    // The ended jobs, in the short selection format, with their end codes.
    const CString ended = EndedJob();
    ASSERT_TRUE(lists.ListJobs(ended, "OLJB0200", "*OUTQ", "", "", {418}, nullptr, "0", "", "", result));
    ASSERT_EQ(result.m_iRecordsReturned, 1);
    CString endedName = ended;
    EXPECT_EQ(ReadFixedText(result.m_pText, 0, 26), endedName.TrimRight());
    EXPECT_EQ(GetJobEndCodeText(ReadFixedText(result.m_pText, 64 + 16, 2)), "Job ending immediately");
    EXPECT_TRUE(lists.CloseList(result.m_iHandle));

    // Sorted by the job number, highest first.
    const std::vector<CListSortColumn> byNumber = {{20, 6, "", FALSE}};
    ASSERT_TRUE(lists.ListJobs("*ALL      *ALL      *ALL  ", "OLJB0100", "*ACTIVE", "", "", {}, &byNumber, "0", "", "",
                               result));
    ASSERT_GE(result.m_iRecordsReturned, 2);
    EXPECT_GT(ReadFixedText(result.m_pText, 20, 6), ReadFixedText(result.m_pText, result.m_iRecordLength + 20, 6));
    EXPECT_EQ(ReadFixedText(result.m_pText, (result.m_iRecordsReturned - 1) * result.m_iRecordLength + 20, 6),
              "000001");
    EXPECT_TRUE(lists.CloseList(result.m_iHandle));
}

// The demo's collector runs three threads: the list gives each its own identifier, handle and
// status, the job counts them, each has its own call stack, and the job's lock wait is its
// initial thread's alone; a thread the job does not run has no stack.
TEST_F(HostStateTest, AThreadedJobsThreadsHaveTheirOwnStatusStackAndWaits)
{
    const CString job = "QYPSPFRCOLQSYS      000006";
    CHostListAPI lists(kSystem, nullptr);
    COpenListResult keyed;
    ASSERT_TRUE(lists.ListThreads(job, {305, 1804, 2010, 2011}, nullptr, "0", keyed));
    ASSERT_EQ(keyed.m_iRecordsReturned, 3);
    const int ids[] = {0x01, 0x11, 0x12};
    const char* statuses[] = {"EVTW", "DEQW", "TIMW"};
    std::vector<std::vector<BYTE>> threadIds;
    for (int i = 0; i < 3; ++i)
    {
        const size_t at = static_cast<size_t>(i) * static_cast<size_t>(keyed.m_iRecordLength);
        threadIds.emplace_back(keyed.m_pRaw + at, keyed.m_pRaw + at + 8);
        EXPECT_EQ(threadIds.back(), (std::vector<BYTE>{0, 0, 0, 0, 0, 0, 0, static_cast<BYTE>(ids[i])})) << i;
        EXPECT_EQ(ReadBinary4(keyed.m_pRaw + at, 8), i + 1) << "the thread's handle";
        EXPECT_EQ(CString(ReadFixedText(keyed.m_pText + at, 116, 4)).Trim(), statuses[i]);
    }
    EXPECT_TRUE(lists.CloseList(keyed.m_iHandle));

    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    ASSERT_TRUE(RetrieveJobInformation_QUSRJOBI(m_session, job, "JOBI0150", 512, &text, &raw));
    EXPECT_EQ(ReadBinary4(raw, 116), 3);

    const auto stackLevels = [&](const std::vector<BYTE>& thread)
    {
        BYTE* stackText = nullptr;
        BYTE* stackRaw = nullptr;
        if (!RetrieveCallStack_QWVRCSTK(m_session, job, thread, &stackText, &stackRaw) || !stackRaw)
            return -1;
        return ReadBinary4(stackRaw, 16);
    };
    EXPECT_EQ(stackLevels(threadIds[0]), 1);
    EXPECT_EQ(stackLevels(threadIds[1]), 1);
    EXPECT_EQ(stackLevels({0, 0, 0, 0, 0, 0, 0, 0x2A}), -1);

    const auto waits = [&](const std::vector<BYTE>& thread)
    {
        BYTE* lockText = nullptr;
        BYTE* lockRaw = nullptr;
        if (!RetrieveJobLocks_QWCRJBLK(m_session, job, thread, &lockText, &lockRaw) || !lockRaw)
            return -1;
        int waiting = 0;
        const int first = ReadBinary4(lockRaw, 12), length = ReadBinary4(lockRaw, 20);
        for (int i = 0; i < ReadBinary4(lockRaw, 16); ++i)
            waiting += ReadBinary4(lockRaw, first + i * length + 116) > 1 ? 1 : 0;
        return waiting;
    };
    EXPECT_EQ(waits({}), 1) << "the job waits for the member the Java job's lock space holds";
    EXPECT_EQ(waits(threadIds[0]), 1);
    EXPECT_EQ(waits(threadIds[2]), 0);
}

TEST_F(HostStateTest, ThreadsAspsAndHardwareResources)
{
    CHostListAPI lists(kSystem, nullptr);
    COpenListResult threads;
    ASSERT_TRUE(lists.ListThreads(m_session->m_strJob, {}, nullptr, "0", threads));
    EXPECT_EQ(threads.m_iRecordsReturned, 1);
    EXPECT_EQ(ReadFixedText(threads.m_pText, 12, 10), "RUN");
    EXPECT_TRUE(lists.CloseList(threads.m_iHandle));
    // With the thread keys the entry holds their values: the job's user and its run priority;
    // a key the list does not know is refused.
    COpenListResult keyed;
    ASSERT_TRUE(lists.ListThreads(m_session->m_strJob, {305, 1804, 2010, 2011}, nullptr, "1", keyed));
    EXPECT_EQ(keyed.m_iRecordsReturned, 1);
    EXPECT_EQ(ReadFixedText(keyed.m_pText, 20, 10), "TESTUSER");
    EXPECT_EQ(ReadBinary4(keyed.m_pRaw, 112), 20);
    EXPECT_EQ(CString(ReadFixedText(keyed.m_pText, 116, 4)).Trim(), "RUN");
    EXPECT_EQ(ReadFixedText(keyed.m_pText, 120, 1), "0");
    EXPECT_TRUE(lists.CloseList(keyed.m_iHandle));
    COpenListResult refused;
    EXPECT_FALSE(lists.ListThreads(m_session->m_strJob, {305, 9999}, nullptr, "0", refused));

    COpenListResult asps;
    ASSERT_TRUE(lists.ListASPs("YASP0100", -1, nullptr, asps));
    EXPECT_EQ(asps.m_iRecordsReturned, 1);
    EXPECT_EQ(ReadBinary4(asps.m_pRaw, 0), 1);
    EXPECT_EQ(ReadFixedText(asps.m_pText, 14, 10), "*SYSBAS");
    EXPECT_TRUE(lists.CloseList(asps.m_iHandle));

    const auto processors = lists.ListHardwareResources();
    ASSERT_NE(processors, nullptr);
    // The card enclosure and the two processors, by name.
    ASSERT_EQ(processors->size(), 3u);
    EXPECT_EQ((*processors)[0].m_strName, "CEC01");
    EXPECT_EQ((*processors)[0].m_strTypeNumber + "-" + (*processors)[0].m_strModel, "9105-22A");
    EXPECT_EQ((*processors)[1].m_strName, "PN01");
    EXPECT_EQ((*processors)[2].m_strDescription, "Processor");
    EXPECT_EQ((*processors)[2].m_iCategory, 4);
    EXPECT_EQ((*processors)[2].m_strSystemAttached, "SIMHOST");
}

TEST_F(HostStateTest, MemberInfoKeepsItsCreationAndChangeTimes)
{
    ASSERT_EQ(Run("CRTLIB LIB(TIMELIB)"), 0);
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager writer(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(writer.HasConnection()) << writer.GetMessageLog().ToStdString();
    ASSERT_TRUE(writer.ExecuteSQLStatement("CREATE TABLE TIMELIB/STAMPED (N INTEGER)", FALSE));
    MemberInfo info;
    ASSERT_TRUE(RetrieveMemberInfo_QZKMGETMD(m_session, "TIMELIB", "STAMPED", "STAMPED", info));
    EXPECT_EQ(info.m_strRecordCount, "0");
    const CString created = info.m_strDateTimes[0];
    ASSERT_FALSE(created.IsEmpty());
    // A member never changed has no change time, so its count reads as not known.
    EXPECT_EQ(info.m_strDateTimes[1], "");
    CString count;
    ASSERT_TRUE(GetMemberRecordCount(m_session, "TIMELIB", "STAMPED", "STAMPED", count));
    EXPECT_EQ(count, "-1");
    // Rows go in until the host's clock has moved past the creation: the change time follows, the creation stays.
    int rows = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do
    {
        ASSERT_TRUE(writer.ExecuteSQLStatement("INSERT INTO TIMELIB/STAMPED VALUES(1)", FALSE));
        ++rows;
        ASSERT_TRUE(RetrieveMemberInfo_QZKMGETMD(m_session, "TIMELIB", "STAMPED", "STAMPED", info));
        if (info.m_strDateTimes[1] <= created)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (info.m_strDateTimes[1] <= created && std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(info.m_strRecordCount.ToStdString(), std::to_string(rows));
    EXPECT_EQ(info.m_strDateTimes[0], created);
    EXPECT_GT(info.m_strDateTimes[1], created);
    ASSERT_TRUE(GetMemberRecordCount(m_session, "TIMELIB", "STAMPED", "STAMPED", count));
    EXPECT_EQ(count.ToStdString(), std::to_string(rows));
}

TEST_F(HostStateTest, FieldDefinitionsOfACollectionCopyAreListedOncePerProcess)
{
    ASSERT_EQ(Run("CRTLIB LIB(MYLIB)"), 0);
    CVantrelQueryDefinition setup(kSystem, "", "", "");
    CODBCDataManager creator(&setup, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    ASSERT_TRUE(creator.HasConnection()) << creator.GetMessageLog().ToStdString() << Log().toStdString();
    ASSERT_TRUE(creator.ExecuteSQLStatement("CREATE TABLE MYLIB/QAPMJOBMI (JBNAME CHAR(10), JBUSER CHAR(10), "
                                            "INTNUM INTEGER, JBCPU DECIMAL(11, 0), DTETIM TIMESTAMP, "
                                            "JOB_DESCRIPTION_TEXT VARCHAR(50))",
                                            FALSE));
    ASSERT_TRUE(creator.ExecuteSQLStatement("LABEL ON COLUMN MYLIB/QAPMJOBMI.JBNAME IS 'Job name'", FALSE));
    ASSERT_TRUE(creator.ExecuteSQLStatement("CREATE TABLE MYLIB/A_LONG_FILE_NAME (A INTEGER)", FALSE));
    // A long name is checked by its system name; a member goes with it.
    EXPECT_EQ(RetrieveShortName_QDBRTVSN(m_session, "MYLIB", "A_LONG_FILE_NAME"), "A_LON00001");
    EXPECT_TRUE(FileExists(m_session, "MYLIB", "A_LONG_FILE_NAME"));
    EXPECT_TRUE(MemberExists(m_session, "MYLIB", "A_LONG_FILE_NAME", "NOSUCHMBR"));
    EXPECT_FALSE(MemberExists(m_session, "MYLIB", "QAPMJOBMI", "NOSUCHMBR"));

    auto describe = [&](CVantrelQueryDefinition& definition)
    {
        CODBCDataManager manager(&definition, m_window.get(), TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.InitializeFieldDefinitions();
    };
    auto definitionOf = [&](const CString& file, const CString& columns)
    {
        auto definition = std::make_unique<CVantrelQueryDefinition>(kSystem, "QTEMP", file, "");
        definition->SetSQL("SELECT " + columns + " FROM QTEMP/" + file + " A");
        definition->SetFieldList(columns);
        CTableRef reference;
        reference.m_strTableLibrary = "QTEMP";
        reference.m_strTable = file;
        reference.m_strCorrelation = "A";
        definition->AddTableRef(reference);
        return definition;
    };
    const int before = ProgramCalls(*s_host, "QUSLFLD");
    auto first = definitionOf("QAPMJOBMI_MYLIB_1", "jbname, INTNUM");
    ASSERT_TRUE(describe(*first));
    ASSERT_EQ(first->GetFieldDefCount(), 6);
    EXPECT_EQ(first->m_strDefaultFieldList, "A.JBNAME, A.JBUSER, A.INTNUM, A.JBCPU, A.DTETIM, A.JOB_DESCRIPTION_TEXT");
    EXPECT_EQ(first->m_strHiddenFieldList, "JBUSER, JBCPU, DTETIM, JOB_DESCRIPTION_TEXT");
    EXPECT_EQ(first->m_strFieldList, "jbname, INTNUM");
    const CFieldDefCriteria* name = first->FieldDefAt(0);
    EXPECT_EQ(name->m_strFieldName, "JBNAME");
    EXPECT_EQ(name->m_strDescription, "Job name");
    EXPECT_EQ(name->m_strDataType, "A");
    EXPECT_EQ(name->m_strLength, "10");
    EXPECT_EQ(name->m_strQualifier, "A");
    EXPECT_EQ(name->m_iDataCCSID, 37);
    EXPECT_TRUE(first->GetFieldDef(2).m_bNumeric);
    EXPECT_TRUE(first->GetFieldDef(3).m_bNumeric);
    EXPECT_TRUE(first->GetFieldDef(4).m_bTimestamp);
    EXPECT_EQ(first->GetFieldDef(4).m_strDescription, "DTETIM");
    EXPECT_EQ(first->GetFieldDef(5).m_strFieldName, "JOB_DESCRIPTION_TEXT");

    // A second report over the same file: from the caches, with no list call.
    auto second = definitionOf("QAPMJOBMI_MYLIB_2", "*");
    ASSERT_TRUE(describe(*second));
    EXPECT_EQ(second->GetFieldDefCount(), 6);
    EXPECT_EQ(second->m_strHiddenFieldList, "");
    EXPECT_EQ(second->m_strFieldList, "");
    EXPECT_EQ(ProgramCalls(*s_host, "QUSLFLD"), before + 1);

    // The file's second member has the file's fields.
    ASSERT_TRUE(AddMember_ADDPFM(m_session, "MYLIB", "QAPMJOBMI", "M2"));
    EXPECT_TRUE(MemberExists(m_session, "MYLIB", "QAPMJOBMI", "M2"));
    PurgeSystemCaches(kSystem);
    auto member = definitionOf("QAPMJOBMI_MYLIB_M2", "JBNAME");
    ASSERT_TRUE(describe(*member));
    ASSERT_EQ(member->GetFieldDefCount(), 6);
    EXPECT_EQ(member->GetFieldDef(0).m_strDescription, "Job name");
    EXPECT_EQ(member->m_strHiddenFieldList, "JBUSER, INTNUM, JBCPU, DTETIM, JOB_DESCRIPTION_TEXT");

    // A QTEMP file of no collection, without a temporary-file library: no fields.
    auto plain = definitionOf("WORKFILE", "*");
    EXPECT_TRUE(describe(*plain));
    EXPECT_EQ(plain->GetFieldDefCount(), 0);

    // Purged through the data manager's cache reset or freed at exit, the next report
    // lists the fields again.
    PurgeSystemCaches(kSystem);
    auto third = definitionOf("QAPMJOBMI_MYLIB_3", "*");
    ASSERT_TRUE(describe(*third));
    EXPECT_EQ(ProgramCalls(*s_host, "QUSLFLD"), before + 3);
    FreeODBCCaches();
    auto fourth = definitionOf("QAPMJOBMI_MYLIB_4", "*");
    ASSERT_TRUE(describe(*fourth));
    EXPECT_EQ(ProgramCalls(*s_host, "QUSLFLD"), before + 4);
}
} // namespace
