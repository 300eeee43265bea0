#include "FolderMessageQueues.h"

#include "Clock.h"
#include "FolderMessageQueue.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderMessageQueues, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> QueueFields()
{
    static const HostListColumn columns[] = {
        {"OBJLIB", "Library name", false},
        {"OBJTEXT", "Description", false},
        {"OBJOWNER", "Owner", false},
        {"OBJDEFINER", "Creator's user profile", false},
        {"OBJCREATED", "Creation time", false},
        {"CHANGE_TIMESTAMP", "Change time", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderMessageQueues::CFolderMessageQueues(CFolder* parent) : CFolderStats(parent, "List message queues")
{
    m_iFolderType = kFolderType;
    SetValue(0, "Message queues");
    SetValue(1, "Work with all message queues defined on the system");
    InitFieldDefinitions();
}

CString CFolderMessageQueues::Statement(const CString& orderBy)
{
    return "SELECT * FROM TABLE(VAVEROVEVI('*ALL', '*MSGQ', '*ALL', '')) X  order by " + orderBy;
}

UINT CFolderMessageQueues::GetMenuId()
{
    return IDR_WORK_QUEUES_MENU;
}

FolderFieldList* CFolderMessageQueues::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = QueueFields();
    return m_pFieldDefs.get();
}

BOOL CFolderMessageQueues::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "OBJNAME", true);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(GetOrderBy()), kFirstBlock))
        return FALSE;
    LogListTook(*manager, "List message queues", started, "CFolderMessageQueues::BuildList");
    return TRUE;
}

int CFolderMessageQueues::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("OBJNAME");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* queue = new CFolderMessageQueue(this, name, row.Value("OBJLIB"), row.Value("OBJTEXT"));
            FillValuesFrom(row.manager, queue);
            queue->SetValue(0, name);
            AddChild(queue, row);
            return RowStep::Next;
        });
}
