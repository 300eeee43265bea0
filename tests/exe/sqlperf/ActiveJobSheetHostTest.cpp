// The live-job sheet on the demo host (seed 1): a report row of a live job opens it through
// the SQL-services definition with the host's own values for the job; rows that do not name
// a live job in the qualified form open the report's own sheet; a job the host does not know
// leaves the host's error. The definition's job submenus by the list's columns; reports over
// table functions, and the host's output queue entries.
#include "PlanCacheHostSuite.h"

#include "ActiveJobSheet.h"
#include "CMenu.h"
#include "ODBCDataManager.h"
#include "ReportDefinitionServices.h"
#include "SQLServicesDataDefinition.h"
#include "VantrelReportPropSheet.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
class ActiveJobSheetHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        CActiveJobSheet::Register();
        CVantrelReportPropSheet::Install();
        // The program call session's own server job, qualified: name, user (10 each), number.
        const CString qualified = CVantrelRPCMgr::GetHostJob(kSystem, 0);
        m_strName = CString(qualified.Left(10)).Trim();
        m_strUser = CString(qualified.Mid(10, 10)).Trim();
        m_strNumber = CString(qualified.Mid(20)).Trim();
        m_strJob = m_strNumber + "/" + m_strUser + "/" + m_strName;
    }
    void TearDown() override
    {
        m_pManager.reset();
        m_pDefinition.reset();
        PlanCacheHostSuite::TearDown();
    }
    // A services report of the given select list over one row.
    void Load(const CString& columns)
    {
        m_pManager.reset();
        m_pDefinition = std::make_unique<CSQLServicesDataDefinition>(kSystem, "QSYS2", "ACTIVE_JOB_INFO", "");
        m_pDefinition->SetOwnerWnd(m_window.get());
        m_pDefinition->SetSQL("SELECT " + columns + " FROM SYSKVD/SYSDUMMY1");
        m_pDefinition->PrepareDefinition();
        m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), m_window.get(), FALSE, 0, CString(),
                                                        FALSE, TRUE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(m_pManager->RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << m_pManager->GetLastErrorText().GetString();
    }
    void LoadJob(const CString& jobName, const CString& active)
    {
        Load("CAST('" + jobName + "' AS VARCHAR(28)) AS JOB_NAME, CAST('" + active +
             "' AS VARCHAR(1)) AS ACTIVEJOB");
    }
    std::unique_ptr<CPropertySheet> Sheet(const std::vector<int>& rows)
    {
        return std::unique_ptr<CPropertySheet>(m_pDefinition->CreateReportPropSheet(
            m_window.get(), m_pManager.get(), 0, CString(), &rows, CString(), nullptr));
    }
    // The popup items the definition adds to an empty menu, by caption.
    std::vector<CString> JobSubmenus()
    {
        CMenu menu;
        menu.CreatePopupMenu();
        m_pDefinition->AddComponentMenus(menu.GetSafeHmenu(), m_pManager.get());
        std::vector<CString> popups;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            if (CMenu* sub = menu.GetSubMenu(i))
            {
                CString caption;
                menu.GetMenuString(static_cast<UINT>(i), caption, MF_BYPOSITION);
                if (sub->GetMenuItemCount() > 0)
                    popups.push_back(caption);
            }
        menu.DestroyMenu();
        return popups;
    }

    CString m_strName;
    CString m_strUser;
    CString m_strNumber;
    CString m_strJob;
    std::unique_ptr<CSQLServicesDataDefinition> m_pDefinition;
    std::unique_ptr<CODBCDataManager> m_pManager;
};
} // namespace

TEST_F(ActiveJobSheetHostTest, ALiveJobsRowOpensItsSheetWithTheHostsValues)
{
    const CString& name = m_strName;
    const CString& user = m_strUser;
    const CString& number = m_strNumber;
    ASSERT_EQ(number.GetLength(), 6) << m_strJob.GetString();
    LoadJob(m_strJob, "Y");
    if (HasFatalFailure())
        return;
    auto sheet = Sheet({0});
    auto* job = dynamic_cast<CActiveJobSheet*>(sheet.get());
    ASSERT_NE(job, nullptr) << "a live job's row opens the live-job sheet";
    EXPECT_EQ(job->m_strJobName, name);
    EXPECT_EQ(job->m_strJobUser, user);
    EXPECT_EQ(job->m_strJobNumber, number);
    EXPECT_TRUE(job->m_bActive);
    EXPECT_FALSE(job->m_bJvm) << "a report row offers no JVM pages";
    EXPECT_EQ(job->GetQualifiedJob().GetLength(), 26);
    EXPECT_EQ(job->GetCaptionText(), "Active Job " + name + "/" + user + "/" + number + " Properties - " + kSystem);
    // What the host's job information says of the server job.
    ASSERT_TRUE(job->IsGeneralInfoLoaded()) << job->m_strLastError.GetString();
    EXPECT_EQ(job->GetJobText(), name + " / " + user + " / " + number);
    EXPECT_EQ(job->m_info.m_strSubsystem, "QUSRWRK");
    EXPECT_EQ(job->m_info.m_strFunction, "QZRCSRVS");
    EXPECT_EQ(job->m_info.m_strStatus, "RUN");
    EXPECT_EQ(job->m_info.m_strEntered.GetLength(), 26) << job->m_info.m_strEntered.GetString();
    EXPECT_EQ(job->m_info.m_strLastRefresh.GetLength(), 26);
    EXPECT_EQ(job->GetPageCount(), 10);
    EXPECT_EQ(job->GetPage(0), &job->m_pageCallStack);
    EXPECT_EQ(job->GetPage(1), &job->m_pageDetails);
    EXPECT_EQ(job->GetPage(2), &job->m_pageLibList);
    EXPECT_EQ(job->GetPage(3), &job->m_pageJobLocks);
    EXPECT_EQ(job->GetPage(4), &job->m_pageThreadLocks);
    EXPECT_EQ(job->GetPage(5), &job->m_pageOpenFiles);
    EXPECT_EQ(job->GetPage(6), &job->m_pageOpenIFSFiles);
    EXPECT_EQ(job->GetPage(7), &job->m_pageEnvVars);
    EXPECT_EQ(job->GetPage(8), &job->m_pageSQL);
    EXPECT_EQ(job->GetPage(9), &job->m_pageSQLCursors);
    EXPECT_EQ(job->DumpViewInfo(), "CActiveJobSheet\r\n<m_strSystemName=" + CString(kSystem) +
                                       ">*;\r\n<m_strJobName=" + name + ">*;\r\n<m_strJobUser=" + user +
                                       ">*;\r\n<m_strJobNumber=" + number + ">*;\r\n<page=-1>*;\r\n");
}

TEST_F(ActiveJobSheetHostTest, RowsThatNameNoLiveJobOpenTheReportSheet)
{
    struct Case
    {
        const char* jobName;
        const char* active;
        std::vector<int> rows;
    } cases[] = {
        {"12345/USERA/JOBA", "Y", {0}},   // slash at position 5
        {"123456USERAJOBA", "Y", {0}},    // no slashes
        {"123456/USERAJOBA", "Y", {0}},   // no second slash
        {"123456/USERA/JOBA", "", {0}},   // not active
        {"123456/USERA/JOBA", "Y", {}},   // no selected row
    };
    for (const Case& c : cases)
    {
        LoadJob(c.jobName, c.active);
        if (HasFatalFailure())
            return;
        auto sheet = Sheet(c.rows);
        EXPECT_NE(dynamic_cast<CVantrelReportPropSheet*>(sheet.get()), nullptr)
            << c.jobName << " '" << c.active << "'";
    }
    Load("CAST('123456/USERA/JOBA' AS VARCHAR(28)) AS JOB_NAME");
    EXPECT_NE(dynamic_cast<CVantrelReportPropSheet*>(Sheet({0}).get()), nullptr) << "no ACTIVEJOB column";
}

TEST_F(ActiveJobSheetHostTest, AJobTheHostDoesNotKnowShowsTheHostsError)
{
    LoadJob("999999/NOBODY/GONE", "Y");
    if (HasFatalFailure())
        return;
    auto sheet = Sheet({0});
    auto* job = dynamic_cast<CActiveJobSheet*>(sheet.get());
    ASSERT_NE(job, nullptr);
    EXPECT_FALSE(job->IsGeneralInfoLoaded());
    EXPECT_NE(job->m_strLastError.Find("CPF3C53"), -1) << job->m_strLastError.GetString();
    EXPECT_EQ(job->GetCaptionText(), "Active Job GONE/NOBODY/999999 Properties - " + CString(kSystem))
        << "the title keeps the job it was opened for";
}

TEST_F(ActiveJobSheetHostTest, TheJobSubmenuFollowsTheListsJobColumns)
{
    LoadJob(m_strJob, "Y");
    if (HasFatalFailure())
        return;
    EXPECT_EQ(JobSubmenus(), std::vector<CString>{"Active job options"});
    Load("CAST('123456/USERA/JOBA' AS VARCHAR(28)) AS JOB_NAME");
    EXPECT_EQ(JobSubmenus(), std::vector<CString>{"OUTQ job options"});
    Load("CAST('X' AS VARCHAR(1)) AS ACTIVEJOB, CAST('A' AS VARCHAR(1)) AS OTHER");
    EXPECT_TRUE(JobSubmenus().empty());
}

namespace
{
// The report services with two catalogue items of their own; the release they were asked with.
class TwoCatalogueItems : public CReportDefinitionServices
{
public:
    void BuildReportMenu(CVantrelQueryDefinition& definition, HMENU menu, CVirtualDataManager*, int& position) override
    {
        m_strRelease = definition.m_ReportRecord.m_strReportOSVRM;
        for (const char* caption : {"Catalogue report 1", "Catalogue report 2"})
        {
            const UINT id = 49001u + static_cast<UINT>(position);
            CMenu::FromHandle(menu)->InsertMenu(static_cast<UINT>(position), MF_BYPOSITION | MF_STRING, id, caption);
            ++position;
        }
    }
    CString m_strRelease;
};
} // namespace

// The job submenu comes after the catalogue's items; a definition without a release asks the
// catalogue with the list's, and its entry's description is emptied.
TEST_F(ActiveJobSheetHostTest, TheJobSubmenuFollowsTheCatalogueItemsAskedWithTheListsRelease)
{
    LoadJob(m_strJob, "Y");
    if (HasFatalFailure())
        return;
    CSQLServicesDataDefinition list(kSystem, "QSYS2", "ACTIVE_JOB_INFO", "");
    list.m_ReportRecord.m_strReportOSVRM = "V7R4M0";
    auto services = std::make_shared<TwoCatalogueItems>();
    struct Restore
    {
        CODBCDataManager& manager;
        CVantrelQueryDefinition* definition = manager.m_pDefinition;
        std::shared_ptr<ReportDefinitionLink> link = GetReportDefinitionLink();
        ~Restore()
        {
            manager.m_pDefinition = definition;
            SetReportDefinitionLink(link);
        }
    } restore{*m_pManager};
    m_pManager->m_pDefinition = &list;
    SetReportDefinitionLink(services);
    m_pDefinition->m_ReportRecord.m_strReportOSVRM.Empty();
    m_pDefinition->m_ReportRecord.m_strDescription = "Active jobs";

    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 100, "Refresh");
    m_pDefinition->AddComponentMenus(menu.GetSafeHmenu(), m_pManager.get());
    std::vector<CString> captions;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        CString caption;
        menu.GetMenuString(static_cast<UINT>(i), caption, MF_BYPOSITION);
        captions.push_back(caption);
    }
    menu.DestroyMenu();
    EXPECT_EQ(captions,
              (std::vector<CString>{"Catalogue report 1", "Catalogue report 2", "Active job options", "Refresh"}));
    EXPECT_EQ(services->m_strRelease, "V7R4M0");
    EXPECT_TRUE(m_pDefinition->m_ReportRecord.m_strDescription.IsEmpty());
}

TEST_F(ActiveJobSheetHostTest, TheHostListsItsActiveJobsWithTheirSubsystemsAndStatus)
{
    const LookupRows rows = Query("SELECT JOB_NAME, SUBSYSTEM, JOB_TYPE, FUNCTION, JOB_STATUS FROM "
                                  "TABLE(QSYS2.ACTIVE_JOB_INFO()) A ORDER BY JOB_NAME");
    std::map<CString, size_t> byName;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        byName[CString(rows.Value(row, "JOB_NAME")).Trim()] = row;
    ASSERT_EQ(byName.count(m_strJob), 1u) << m_strJob.GetString() << " among " << rows.rows.size();
    const size_t job = byName[m_strJob];
    EXPECT_EQ(CString(rows.Value(job, "SUBSYSTEM")).Trim(), "QUSRWRK");
    EXPECT_EQ(CString(rows.Value(job, "FUNCTION")).Trim(), "QZRCSRVS");
    EXPECT_EQ(CString(rows.Value(job, "JOB_TYPE")).Trim(), "PJ");
    EXPECT_EQ(CString(rows.Value(job, "JOB_STATUS")).Trim(), "EVTW") << "it waits while another job reads";
    // The database job that reads the list is the one that runs.
    int running = 0;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        running += CString(rows.Value(row, "JOB_STATUS")).Trim() == "RUN" ? 1 : 0;
    EXPECT_EQ(running, 1);
    EXPECT_FALSE(Execute("SELECT * FROM TABLE(QSYS2.ACTIVE_JOB_INFO('X')) A")) << "it takes no arguments here";
}

// A report over a table function: its FROM names the function as a reference no field list
// reads, beside the plain tables that are described by the host; the report then reads its rows.
TEST_F(ActiveJobSheetHostTest, TableFunctionsOfAReportsFromAreReferencesWithoutFieldLists)
{
    struct Reference
    {
        const char* library;
        const char* table;
        const char* correlation;
        int kind;
    };
    struct Case
    {
        const char* sql;
        std::vector<Reference> references;
    } cases[] = {
        {"SELECT JOB_NAME, 'Y' AS ACTIVEJOB FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) A ORDER BY JOB_NAME",
         {{"QSYS2", "ACTIVE_JOB_INFO", "A", 1}}},
        {"SELECT OBJNAME FROM TABLE ( QSYS2.OBJECT_STATISTICS('QSYS', '*LIB') ) AS L WHERE OBJNAME LIKE 'Q%'",
         {{"QSYS2", "OBJECT_STATISTICS", "L", 1}}},
        {"SELECT T.TABLE_NAME, X.OBJSIZE FROM QSYS2/SYSTABLES T, TABLE(QSYS2.OBJECT_STATISTICS('APPDATA', "
         "'*FILE')) X WHERE T.TABLE_SCHEMA = 'APPDATA' AND T.SYSTEM_TABLE_NAME = X.OBJNAME",
         {{"QSYS2", "SYSTABLES", "T", 0}, {"QSYS2", "OBJECT_STATISTICS", "X", 1}}},
        {"SELECT T.TABLE_NAME, X.OBJSIZE FROM TABLE(QSYS2.OBJECT_STATISTICS('APPDATA', '*FILE')) X, QSYS2/SYSTABLES T "
         "WHERE T.TABLE_SCHEMA = 'APPDATA' AND T.SYSTEM_TABLE_NAME = X.OBJNAME",
         {{"QSYS2", "OBJECT_STATISTICS", "X", 1}, {"QSYS2", "SYSTABLES", "T", 0}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sql);
        CSQLServicesDataDefinition definition(kSystem, "", "", "");
        definition.SetOwnerWnd(m_window.get());
        definition.SetSQL(c.sql);
        CODBCDataManager manager(&definition, m_window.get(), TRUE, 0, CString(), FALSE, TRUE, nullptr, nullptr, TRUE);
        ASSERT_TRUE(manager.InitializeFieldDefinitions()) << Logged().right(2000).toStdString();
        const std::vector<CTableRef>& references = definition.GetTableRefs();
        ASSERT_EQ(references.size(), c.references.size());
        bool plainTable = false;
        for (size_t i = 0; i < references.size(); ++i)
        {
            EXPECT_EQ(references[i].m_strTableLibrary, c.references[i].library);
            EXPECT_EQ(references[i].m_strTable, c.references[i].table);
            EXPECT_EQ(references[i].m_strCorrelation, c.references[i].correlation);
            EXPECT_EQ(references[i].m_iNameKind, c.references[i].kind);
            plainTable = plainTable || c.references[i].kind == 0;
        }
        // Only the plain table's fields, under its correlation.
        if (plainTable)
        {
            ASSERT_GT(definition.GetFieldDefCount(), 0);
            for (int i = 0; i < definition.GetFieldDefCount(); ++i)
                EXPECT_EQ(definition.GetFieldDef(i).m_strQualifier, "T");
        }
        else
            EXPECT_EQ(definition.GetFieldDefCount(), 0);
        ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(TRUE, -1, FALSE, FALSE, FALSE, -1))
            << manager.GetLastErrorText().GetString();
        EXPECT_GT(manager.GetRecordCount(), 0);
    }
}

// An output queue's spooled files: the log an ended job left in QUSRSYS/QEZJOBLOG is listed
// with the job that made it; another library's queue of that name holds none of it.
TEST_F(ActiveJobSheetHostTest, TheHostListsAnOutputQueuesSpooledFilesWithTheirJobs)
{
    CString error;
    CVantrelRPC* other = CVantrelRPCMgr::GetConnection(kSystem, m_window->GetSafeHwnd(), error, 7);
    ASSERT_NE(other, nullptr) << error.GetString();
    const CString qualified = other->m_strJob;
    ASSERT_EQ(Control("endjob " + qualified.ToStdString()), "ok");
    CVantrelRPCMgr::Disconnect(kSystem, 7, FALSE);
    const CString job = CString(qualified.Mid(20)).Trim() + "/" + CString(qualified.Mid(10, 10)).Trim() + "/" +
                        CString(qualified.Left(10)).Trim();

    const CString select = "SELECT JOB_NAME, SPOOLED_FILE_NAME, STATUS, OUTPUT_QUEUE_LIBRARY_NAME, OUTPUT_QUEUE_NAME, "
                           "CREATE_TIMESTAMP FROM TABLE(QSYS2.OUTPUT_QUEUE_ENTRIES(";
    const LookupRows rows = Query(select + "'QUSRSYS', 'QEZJOBLOG', '*NO')) Q");
    int found = -1;
    for (size_t row = 0; row < rows.rows.size(); ++row)
        if (CString(rows.Value(row, "JOB_NAME")).Trim() == job)
            found = static_cast<int>(row);
    ASSERT_GE(found, 0) << job.GetString() << " among " << rows.rows.size();
    const size_t log = static_cast<size_t>(found);
    EXPECT_EQ(CString(rows.Value(log, "SPOOLED_FILE_NAME")).Trim(), "QPJOBLOG");
    EXPECT_EQ(CString(rows.Value(log, "STATUS")).Trim(), "READY");
    EXPECT_EQ(CString(rows.Value(log, "OUTPUT_QUEUE_LIBRARY_NAME")).Trim(), "QUSRSYS");
    EXPECT_EQ(CString(rows.Value(log, "OUTPUT_QUEUE_NAME")).Trim(), "QEZJOBLOG");
    EXPECT_EQ(CString(rows.Value(log, "CREATE_TIMESTAMP")).Trim().GetLength(), 26);

    const LookupRows elsewhere = Query(select + "'QGPL', 'QEZJOBLOG', '*NO')) Q");
    for (size_t row = 0; row < elsewhere.rows.size(); ++row)
        EXPECT_NE(CString(elsewhere.Value(row, "JOB_NAME")).Trim(), job);
    EXPECT_FALSE(Execute(select + "'QUSRSYS', 'QEZJOBLOG', 'MAYBE')) Q")) << "the detail is *YES or *NO";
    EXPECT_FALSE(Execute(select + "'QUSRSYS')) Q")) << "three arguments";
}
