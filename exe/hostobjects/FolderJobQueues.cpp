#include "FolderJobQueues.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderJobQueue.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderJobQueues, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> JobQueueFields()
{
    struct Column
    {
        const char* column;
        const char* caption;
        BOOL numeric;
        BOOL shown;
    };
    static const Column columns[] = {
        {"JOB_QUEUE_LIBRARY", "Library name", FALSE, TRUE},
        {"JOB_QUEUE_STATUS", "Status", FALSE, TRUE},
        {"NUMBER_OF_JOBS", "Jobs in queue", TRUE, TRUE},
        {"ACTIVE_JOBS", "Active jobs", TRUE, TRUE},
        {"MAX_ACT", "Maximum active jobs", FALSE, TRUE},
        {"TEXT_DESCRIPTION", "Description", FALSE, TRUE},
        {"HELD_JOBS", "Held jobs", TRUE, TRUE},
        {"RELEASED_JOBS", "Released jobs", TRUE, TRUE},
        {"SCHEDULED_JOBS", "Scheduled jobs", TRUE, TRUE},
        {"SUBSYSTEM_NAME", "Subsystem", FALSE, TRUE},
        {"SUBSYSTEM_LIBRARY_NAME", "Subsystem library", FALSE, TRUE},
        {"OPERATOR_CONTROLLED", "Operator controlled", FALSE, FALSE},
        {"AUTHORITY_TO_CHECK", "Authority to check", FALSE, FALSE},
        {"SEQUENCE_NUMBER", "Sequence number", TRUE, TRUE},
    };
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        for (const Column& column : columns)
            list->emplace_back(column.column, column.caption, column.numeric, CString(), column.shown);
        return list;
    }();
    return fields;
}
} // namespace

CFolderJobQueues::CFolderJobQueues(CFolder* parent, bool all) : CFolderStats(parent, "List job queues"), m_bAll(all)
{
    m_iFolderType = all ? kAllType : kActiveType;
    SetValue(0, all ? "All job queues" : "Active job queues");
    SetValue(1, all ? "Work with all job queues defined on the system" : "Work with active job queues on the system");
    InitFieldDefinitions();
}

CString CFolderJobQueues::Statement(bool all, const CString& orderBy)
{
    CString sql = "SELECT X.*, CASE WHEN MAXIMUM_ACTIVE_JOBS = -1 THEN 'No max' ELSE TRIM(CHAR(MAXIMUM_ACTIVE_JOBS)) "
                  "END AS MAX_ACT FROM QSYS2/JOB_QUEUE_INFO X ";
    if (!all)
        sql += "WHERE ACTIVE_JOBS IS NOT NULL ";
    return sql + " order by " + orderBy;
}

UINT CFolderJobQueues::GetMenuId()
{
    return IDR_WORK_QUEUES_MENU;
}

FolderFieldList* CFolderJobQueues::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = JobQueueFields();
    return m_pFieldDefs.get();
}

BOOL CFolderJobQueues::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = GetDataManager();
    if (!manager || !GetQueryDefinition() || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("JOB_QUEUE_NAME");
    }
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    return RetrievePagedList(Statement(m_bAll, GetOrderBy()), kFirstBlock);
}

int CFolderJobQueues::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("JOB_QUEUE_NAME");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* queue = new CFolderJobQueue(this, name, row.Value("JOB_QUEUE_LIBRARY"),
                                              row.Value("JOB_QUEUE_STATUS") == "HELD");
            FillValuesFromDataManager(queue);
            AddChild(queue, row.row);
            return RowStep::Next;
        });
}
