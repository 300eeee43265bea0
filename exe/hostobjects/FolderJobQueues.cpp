#include "FolderJobQueues.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderJobQueue.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderJobQueues, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> JobQueueFields()
{
    static const HostListColumn columns[] = {
        {"JOB_QUEUE_LIBRARY", "Library name", false},
        {"JOB_QUEUE_STATUS", "Status", false},
        {"NUMBER_OF_JOBS", "Jobs in queue", true},
        {"ACTIVE_JOBS", "Active jobs", true},
        {"MAX_ACT", "Maximum active jobs", false},
        {"TEXT_DESCRIPTION", "Description", false},
        {"HELD_JOBS", "Held jobs", true},
        {"RELEASED_JOBS", "Released jobs", true},
        {"SCHEDULED_JOBS", "Scheduled jobs", true},
        {"SUBSYSTEM_NAME", "Subsystem", false},
        {"SUBSYSTEM_LIBRARY_NAME", "Subsystem library", false},
        {"OPERATOR_CONTROLLED", "Operator controlled", false, false},
        {"AUTHORITY_TO_CHECK", "Authority to check", false, false},
        {"SEQUENCE_NUMBER", "Sequence number", true},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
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
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "JOB_QUEUE_NAME", true);
    return RunPagedList(*this, *manager, Statement(m_bAll, GetOrderBy()), kFirstBlock);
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
            FillValuesFrom(row.manager, queue);
            AddChild(queue, row);
            return RowStep::Next;
        });
}
