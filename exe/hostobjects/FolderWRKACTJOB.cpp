#include "FolderWRKACTJOB.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "Clock.h"
#include "FieldRegistry.h"
#include "FolderIdleJob.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "HostObjectsResourceIds.h"
#include "HostTimestamps.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>
#include <memory>

IMPLEMENT_DYNAMIC(CFolderWRKACTJOB, CFolderStats)

namespace
{
constexpr UINT kResetStatistics = 33293;

const char* const kJobNameColumns = "SELECT * FROM (SELECT SUBSTR(JOB_NAME, INSTR(JOB_NAME, '/', 8) + 1) AS JBNAME, "
                                    "SUBSTR(JOB_NAME, 8, INSTR(JOB_NAME, '/', 8) - 8 ) AS JBUSER,  ";

const char* const kJobTypeText[] = {
    "CASE WHEN X.JOB_TYPE = 'ASJ' THEN 'autostart' ",
    "     WHEN X.JOB_TYPE = 'BCH' THEN 'batch' ",
    "     WHEN X.JOB_TYPE = 'BCI' THEN 'batch immed' ",
    "     WHEN X.JOB_TYPE = 'EVK' THEN 'via procedure start' ",
    "     WHEN X.JOB_TYPE = 'INT' THEN 'interactive' ",
    "     WHEN X.JOB_TYPE = 'M36' THEN 'system 36' ",
    "     WHEN X.JOB_TYPE = 'MRT' THEN 'multiple request terminal' ",
    "     WHEN X.JOB_TYPE = 'PDJ' THEN 'print driver' ",
    "     WHEN X.JOB_TYPE = 'PJ' THEN 'prestart' ",
    "     WHEN X.JOB_TYPE = 'RDR' THEN 'spool reader' ",
    "     WHEN X.JOB_TYPE = 'SBS' THEN 'subsystem' ",
    "     WHEN X.JOB_TYPE = 'SYS' THEN 'system' ",
    "     WHEN X.JOB_TYPE = 'WTR' THEN 'spool writer' ELSE X.JOB_TYPE END AS JOB_TYPE_DESC, ",
};

const char* const kDetailedColumns =
    ", JOB_ENTERED_SYSTEM_TIME,JOB_ACTIVE_TIME,CLIENT_IP_ADDRESS, SYSTEM_POOL_ID,POOL_NAME, "
    "PEAK_TEMPORARY_STORAGE,DEFAULT_WAIT, TIME_SLICE, "
    "PAGE_FAULTS,TOTAL_RESPONSE_TIME,INTERACTIVE_TRANSACTIONS, "
    "DATABASE_LOCK_WAITS,NON_DATABASE_LOCK_WAITS,INTERNAL_MACHINE_LOCK_WAITS,DATABASE_LOCK_WAIT_TIME,"
    "NON_DATABASE_LOCK_WAIT_TIME, "
    "INTERNAL_MACHINE_LOCK_WAIT_TIME,SQL_STATEMENT_TEXT,SQL_STATEMENT_STATUS,SQL_STATEMENT_START_TIMESTAMP, "
    "SQL_STATEMENT_NAME, SQL_STATEMENT_LIBRARY_NAME, SQL_STATEMENT_OBJECT_NAME, SQL_STATEMENT_OBJECT_TYPE, "
    "SQL_ACTIVATION_GROUP_COUNT,SQL_DESCRIPTOR_COUNT,SQL_LOB_LOCATOR_COUNT,CLI_HANDLE_COUNT,SQL_SERVER_MODE, "
    "CLIENT_ACCTNG,CLIENT_APPLNAME,CLIENT_PROGRAMID,CLIENT_USERID,CLIENT_WRKSTNNAME,ROUTINE_TYPE,ROUTINE_SCHEMA,"
    "ROUTINE_SPECIFIC_NAME,CLIENT_PORT,CLIENT_HOST, INTERFACE_NAME,INTERFACE_TYPE,INTERFACE_LEVEL,"
    "SERVER_MODE_CONNECTING_JOB,SERVER_MODE_CONNECTING_THREAD,PRESTART_JOB_REUSE_COUNT,PRESTART_JOB_MAX_USE_COUNT,  "
    "AVAILABLE_RESULT_SETS,UNCONSUMED_RESULT_SETS, OPEN_CURSOR_COUNT,FULL_OPEN_CURSOR_COUNT,PSEUDO_OPEN_CURSOR_COUNT,"
    "PSEUDO_CLOSED_CURSOR_COUNT,CQE_CURSOR_COUNT,CQE_CURSOR_STORAGE,SQE_CURSOR_COUNT,SQE_CURSOR_STORAGE,"
    "LARGEST_QUERY_SIZE, QRO_HASH, MAXIMUM_PROCESSING_TIME_ALLOWED, MAXIMUM_TEMPORARY_STORAGE_ALLOWED  ";

// The number a minimum filter starts with ("0.5x" reads 0.5); 0 for none.
double FilterNumber(const CString& text)
{
    return std::strtod(text.GetString(), nullptr);
}

CString NumberLiteral(double value)
{
    return CString::Formatted("%.15g", value);
}

// " AND COLUMN like 'A%'" for a generic name, " AND COLUMN = 'A'" for another; nothing for *ALL.
CString NameCondition(const char* column, CString value)
{
    if (value.IsEmpty() || value == "*ALL")
        return CString();
    if (value.Find('*') >= 0)
    {
        value.Replace("*", "%");
        return CString(" AND ") + column + " like " + SqlLiteral(value);
    }
    return CString(" AND ") + column + " = " + SqlLiteral(value);
}

CString ActiveStatement(const CFolderWRKACTJOB::Filter& filter, bool picker, bool resetStatistics)
{
    const int perspective = filter.perspective;
    if (perspective == CFolderWRKACTJOB::kJvmPerspective)
        return CString(kJobNameColumns) + "LEFT(JOB_NAME, 6) AS JBNBR, 'ACTIVE' AS JOB_STATUS, " +
               "A.* FROM TABLE(JVM_INFO()) A) X " + " WHERE 1=1 ";
    CString sql = "SELECT JBNAME, JBUSER, JBNBR, JOB_TYPE_DESC AS JOB_TYPE, JOB_STATUS AS ACTIVE_JOB_STATUS, "
                  "THREAD_COUNT, RUN_PRIORITY, AUTHORIZATION_NAME AS CURUSER, ";
    sql += "ELAPSED_CPU_TIME, ELAPSED_CPU_PERCENTAGE AS CPUPCT, CPU_TIME AS CPUTOT, TEMPORARY_STORAGE, QTEMP_SIZE, ";
    sql += "TOTAL_DISK_IO_COUNT, ELAPSED_TOTAL_DISK_IO_COUNT,  ELAPSED_ASYNC_DISK_IO_COUNT,ELAPSED_SYNC_DISK_IO_COUNT, "
           "ELAPSED_PAGE_FAULT_COUNT,";
    sql += "SUBSYSTEM, ";
    if (!picker)
        sql += "SUBSYSTEM_LIBRARY_NAME, 'ACTIVE' AS JOB_STATUS, ";
    sql += "FUNCTION_TYPE, FUNCTION AS FUNC, MEMORY_POOL, JOB_END_REASON, SERVER_TYPE, BIGINT(ELAPSED_TIME) AS "
           "ELAPSED_TIME ";
    sql += ", CASE WHEN REMOTE_PORT IS NOT NULL THEN TRIM(REMOTE_ADDRESS) CONCAT ': ' CONCAT REMOTE_PORT ELSE '' END "
           "AS REMOTE_HOST";
    sql += ", CASE WHEN LOCAL_PORT IS NOT NULL THEN TRIM(LOCAL_ADDRESS) CONCAT ': ' CONCAT LOCAL_PORT ELSE '' END AS "
           "LOCAL_HOST ";
    if (!picker)
        sql += ", ELAPSED_INTERACTION_COUNT, ELAPSED_TOTAL_RESPONSE_TIME  ";
    if (perspective > 1)
        sql += kDetailedColumns;
    sql += " FROM (SELECT SUBSTR(X.JOB_NAME, INSTR(X.JOB_NAME, '/', 8) + 1) AS JBNAME, SUBSTR(X.JOB_NAME, 8, "
           "INSTR(X.JOB_NAME, '/', 8) - 8 ) AS JBUSER, ";
    sql += "LEFT(X.JOB_NAME, 6) AS JBNBR, ";
    for (const char* line : kJobTypeText)
        sql += line;
    sql += "X.*, REMOTE_PORT, REMOTE_ADDRESS, LOCAL_PORT, LOCAL_ADDRESS  ";
    sql += " FROM TABLE(QSYS2 / ACTIVE_JOB_INFO(";
    sql += perspective > 1    ? "DETAILED_INFO => 'ALL'"
           : perspective == 1 ? "DETAILED_INFO => 'QTEMP'"
                              : "DETAILED_INFO => 'NONE'";
    if (resetStatistics)
        sql += ", RESET_STATISTICS => 'YES'";
    if (!filter.subsystem.IsEmpty())
        sql += ", SUBSYSTEM_LIST_FILTER => " + SqlLiteral(filter.subsystem);
    if (filter.jobName != "*ALL")
        sql += ", JOB_NAME_FILTER => " + SqlLiteral(filter.jobName);
    if (!filter.currentUser.IsEmpty() && filter.currentUser != "*ALL")
        sql += ", CURRENT_USER_LIST_FILTER => " + SqlLiteral(filter.currentUser);
    sql += ")) AS X LEFT OUTER JOIN QSYS2/NETSTAT_JOB_INFO Y ON X.JOB_NAME = Y.JOB_NAME) Y WHERE 1=1 ";
    if (!filter.activeStatus.IsEmpty())
        sql += " AND JOB_STATUS = " + SqlLiteral(filter.activeStatus);
    if (const double cpu = FilterNumber(filter.minimumCpu); cpu > 0)
        sql += " AND ELAPSED_CPU_PERCENTAGE >= " + NumberLiteral(cpu);
    if (const double io = FilterNumber(filter.minimumIo); io > 0)
        sql += " AND ELAPSED_TOTAL_DISK_IO_COUNT >= " + NumberLiteral(io);
    if (perspective > 1 && !filter.sqlText.IsEmpty())
        sql += " AND SQL_STATEMENT_TEXT LIKE " + SqlLiteral("%" + filter.sqlText + "%");
    if (perspective == 7)
        sql += " AND SQL_STATEMENT_STATUS <> ''";
    return sql;
}

CString JobInfoStatement(const CFolderWRKACTJOB::Filter& filter, bool picker, const CString& status)
{
    const CString subsystem = filter.subsystem.IsEmpty() ? CString("*ALL") : filter.subsystem;
    const CString user = filter.jobUser.IsEmpty() ? CString("*ALL") : filter.jobUser;
    CString sql = CString(kJobNameColumns) + "LEFT(JOB_NAME, 6) AS JBNBR, " +
                  (picker ? "JOB_TYPE, SUBMITTER_JOB_NAME " : "A.* ") + " FROM TABLE(JOB_INFO(" + SqlLiteral(status) +
                  ", '*ALL', " + SqlLiteral(subsystem) + ", " + SqlLiteral(user) + ", '*ALL')) A) X " + " WHERE 1=1 ";
    if (!filter.jobQueue.IsEmpty())
        sql += " AND JOB_QUEUE_NAME = " + SqlLiteral(filter.jobQueue) +
               " and JOB_QUEUE_LIBRARY = " + SqlLiteral(filter.jobQueueLibrary) + " ";
    return sql;
}
} // namespace

CFolderWRKACTJOB::CFolderWRKACTJOB(CFolder* parent, bool serverJobs, const CString& subsystem, bool jvm,
                                   const CString& jobQueue, const CString& jobQueueLibrary)
    : CFolderStats(parent, "Active jobs"), m_bServerJobs(serverJobs), m_strSubsystem(subsystem),
      m_strJobQueue(jobQueue), m_strJobQueueLib(jobQueueLibrary), m_bJVM(jvm)
{
    m_strResetStats = FormatLocalTimestamp();
    if (serverJobs)
    {
        m_iFolderType = kServerJobsType;
        m_strListAction = "List server jobs";
        SetValue(0, "Server jobs");
        SetValue(1, "Work with active server jobs");
    }
    else if (parent && subsystem.IsEmpty() && jobQueue.IsEmpty())
    {
        m_iFolderType = kActiveJobsType;
        m_strListAction = "List active jobs";
        SetValue(0, "Active jobs");
        SetValue(1, "Work with active jobs");
    }
    if (jvm)
    {
        m_iFolderType = kJvmJobsType;
        m_strListAction = "List active JVM jobs";
        SetValue(0, "Active JVM jobs");
        SetValue(1, "Work with active jobs running Java");
    }
    else if (!subsystem.IsEmpty())
        m_strListAction = "List subsystem";
    else if (!jobQueue.IsEmpty())
        m_strListAction = "List job queue";
    m_bSortAscending = jvm ? TRUE : FALSE;
    SetSortColumn(jvm ? "JBNAME" : "CPUPCT");
    InitFieldDefinitions();
}

CString CFolderWRKACTJOB::Statement(const Filter& filter, bool picker, bool resetStatistics, const CString& orderBy)
{
    CString status = filter.status;
    status.TrimRight();
    CString sql = status == "*ACTIVE" ? ActiveStatement(filter, picker, resetStatistics)
                                      : JobInfoStatement(filter, picker, status);
    sql += NameCondition("JBNAME", filter.jobName);
    sql += NameCondition("JBUSER", filter.jobUser);
    if (!filter.jobNumber.IsEmpty() && filter.jobNumber != "*ALL")
        sql += " AND JBNBR = " + SqlLiteral(filter.jobNumber);
    if (filter.serverJobs)
        sql += " AND SERVER_TYPE IS NOT NULL ";
    if (picker && status == "*JOBQ")
        return sql + " ORDER BY 1";
    sql += " ORDER BY " + orderBy;
    if (!picker && filter.perspective != kJvmPerspective)
        sql += ", JOB_ENTERED_SYSTEM_TIME DESC";
    return sql;
}

CFolderWRKACTJOB::Filter CFolderWRKACTJOB::ReadFilter() const
{
    Filter filter;
    filter.serverJobs = m_bServerJobs;
    if (m_strSubsystem.IsEmpty() && !m_bJVM && m_strJobQueue.IsEmpty())
    {
        filter.status = CVantrelPreferences::GetString("ActiveJobsStatus", "*ACTIVE");
        filter.jobName = CVantrelPreferences::GetString("ActiveJobsJobName", "*ALL");
        filter.jobUser = CVantrelPreferences::GetString("ActiveJobsJobUser", "*ALL");
        filter.jobNumber = CVantrelPreferences::GetString("ActiveJobsJobNumber", "*ALL");
        filter.currentUser = CVantrelPreferences::GetString("ActiveJobsCurrentUser", "*ALL");
        filter.subsystem = CVantrelPreferences::GetString("ActiveJobsSubsystem", CString());
        filter.minimumCpu = CVantrelPreferences::GetString("ActiveJobsMinCPU", "*ALL");
        filter.minimumIo = CVantrelPreferences::GetString("ActiveJobsMinIO", CString());
        filter.sqlText = CVantrelPreferences::GetString("ActiveJobsSQL", CString());
        filter.activeStatus = CVantrelPreferences::GetString("ActiveJobsActiveStatus", CString());
        filter.perspective = CVantrelPreferences::GetInt("CVantrelWRKACTJOBPane_m_iPerspective", 1);
        // A perspective the pane does not have reads as the standard one.
        if (filter.perspective < 0 || filter.perspective > kJvmPerspective)
            filter.perspective = 1;
        return filter;
    }
    filter.perspective = m_bJVM ? kJvmPerspective : 1;
    filter.subsystem = m_strSubsystem;
    if (!m_strJobQueue.IsEmpty())
    {
        filter.status = "*JOBQ";
        filter.jobQueue = m_strJobQueue;
        filter.jobQueueLibrary = m_strJobQueueLib;
    }
    return filter;
}

CString CFolderWRKACTJOB::BuildSQL(bool picker)
{
    const CString now = FormatLocalTimestamp() + ".000000";
    const bool reset = m_strResetStats.IsEmpty();
    if (reset)
        m_strResetStats = now;
    m_strLastTime = now;
    const Filter filter = ReadFilter();
    m_bCountRows = CVantrelPreferences::GetInt("CVantrelWRKACTJOBPane_m_iCount", 1) != 0;
    m_iLastPerspective = filter.perspective;
    return Statement(filter, picker, reset, GetOrderBy());
}

UINT CFolderWRKACTJOB::GetMenuId()
{
    return IDR_FOLDER_ACTIVE_JOBS_MENU;
}

CString CFolderWRKACTJOB::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_" + CVantrelPreferences::GetString("ActiveJobsStatus", "*ACTIVE") + "_" +
           m_strSubsystem + "_" + m_strJobQueue + m_strJobQueueLib + "_" +
           CString::Formatted("%d", CVantrelPreferences::GetInt("CVantrelWRKACTJOBPane_m_iPerspective", 1)) + "_" +
           (m_bServerJobs ? "1" : "0") + "_" + (m_bJVM ? "1" : "0") + "_08_10_2026D";
}

FolderFieldList* CFolderWRKACTJOB::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
    {
        auto fields = std::make_shared<FolderFieldList>();
        CFieldRegistry::BuildActiveJobFields(fields.get(), m_bJVM, !m_strJobQueue.IsEmpty());
        m_pFieldDefs = fields;
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

CString CFolderWRKACTJOB::GetListTitle()
{
    CString title;
    if (CFolder* parent = GetParent())
        title = parent->GetListTitle() + "\\";
    title += GetValue(0);
    if (!m_strResetStats.IsEmpty())
        title += "\\Start " + FormatTimestampForDisplay(m_strResetStats, true, true, CString()) + ", Last " +
                 FormatTimestampForDisplay(m_strLastTime, true, true, CString());
    return title + ActiveJobsFilterTitle();
}

int CFolderWRKACTJOB::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int enabled = CFolderStats::EnableMenuItems(menu, fromTree);
    // Elapsed statistics count only for active jobs.
    if (menu)
        menu->EnableMenuItem(kResetStatistics,
                             CVantrelPreferences::GetString("ActiveJobsStatus", "*ACTIVE") == "*ACTIVE"
                                 ? MF_BYCOMMAND | MF_ENABLED
                                 : MF_BYCOMMAND | MF_GRAYED);
    return enabled;
}

BOOL CFolderWRKACTJOB::BuildList()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    // A changed perspective, status or flag has other columns.
    if (GetColumnSetVersion() != m_strColumnSetKey)
    {
        m_pFieldDefs.reset();
        InitFieldDefinitions();
    }
    GetFieldDefinitions();
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    const DWORD started = GetTickCount();
    definition->SetSQL(BuildSQL(false));
    definition->SetReportDesc(GetListTitle());
    for (bool retried = false;; retried = true)
    {
        const BOOL ran =
            manager->RetrieveAllRecordsIntoCache(m_bCountRows ? TRUE : FALSE, 0, FALSE, FALSE, TRUE, kFirstBlock);
        // A filter that matches no job gives an empty list, not a failure.
        if (ran)
            break;
        SetMessage(manager->GetLastErrorText(), 0);
        // A lost connection is made again once per build.
        if (manager->HasConnection() || retried)
        {
            manager->LogMsg(CString::Formatted("List %s, failed %s", GetValue(0).GetString(),
                                               manager->GetLastErrorText().GetString()),
                            0, 2);
            manager->CloseCursor();
            return FALSE;
        }
        manager->Reset();
        manager->ReconnectIfLost();
    }
    if (!m_pChildren)
        m_pChildren = new std::vector<CFolder*>();
    m_pChildren->assign(static_cast<size_t>(std::max(0L, manager->GetRecordCount())), nullptr);
    LoadNewRows();
    VANTREL_LOG(CString::Formatted("%s: %lu ms", m_strListAction.GetString(),
                                   static_cast<unsigned long>(GetTickCount() - started)),
                LOG_INFO, "CFolderWRKACTJOB::BuildList");
    return TRUE;
}

int CFolderWRKACTJOB::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("JBNAME");
            if (name.IsEmpty())
                return RowStep::Next;
            const CString status = row.Value("JOB_STATUS");
            CFolderJob* job = nullptr;
            if (status == "ACTIVE")
            {
                job = new CFolderJob(this, name, row.Value("JBUSER"), row.Value("JBNBR"), TRUE);
                job->SetJVM(m_iLastPerspective == kJvmPerspective);
            }
            else
                job = new CFolderIdleJob(this, name, row.Value("JBUSER"), row.Value("JBNBR"), status == "JOBQ");
            FillValuesFrom(row.manager, job);
            AddChild(job, row);
            return RowStep::Next;
        });
}
