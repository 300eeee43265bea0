#include "FolderSystemMsgs.h"

#include "Clock.h"
#include "FolderJobMsg.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderSystemMsgs, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> OperatorMessageFields()
{
    static const HostListColumn columns[] = {
        {"MESSAGE_TIMESTAMP", "Timestamp", false},
        {"FROM_USER", "From user", false},
        {"MESSAGE_ID", "Message ID", false},
        {"MESSAGE_TYPE", "Message type", false},
        {"MESSAGE_TEXT", "Text", false},
        {"SEVERITY", "Severity", false},
        {"FROM_PROGRAM", "From program", false},
        {"MESSAGE_QUEUE_NAME", "Message queue", false},
        {"MESSAGE_QUEUE_LIBRARY", "Message queue library", false},
        {"MESSAGE_SECOND_LEVEL_TEXT", "Message help text", false, false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderSystemMsgs::CFolderSystemMsgs(CFolder* parent) : CFolderStats(parent, CString())
{
    m_iFolderType = kFolderType;
    m_strListAction = "List system operator messages";
    SetValue(0, "Messages");
    SetValue(1, "View the system operator messages");
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    InitFieldDefinitions();
}

CString CFolderSystemMsgs::Statement(const CString& orderBy)
{
    return "SELECT * FROM QSYS2.MESSAGE_QUEUE_INFO  WHERE MESSAGE_QUEUE_LIBRARY='QSYS' AND  "
           "MESSAGE_QUEUE_NAME='QSYSOPR'  order by " +
           orderBy;
}

UINT CFolderSystemMsgs::GetMenuId()
{
    return IDR_SYSTEM_MESSAGES_MENU;
}

CString CFolderSystemMsgs::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_" + const_cast<CFolderSystemMsgs*>(this)->GetServerVRM() + "_083023";
}

FolderFieldList* CFolderSystemMsgs::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = OperatorMessageFields();
    return m_pFieldDefs.get();
}

BOOL CFolderSystemMsgs::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(GetOrderBy()), kFirstBlock))
        return FALSE;
    LogListTook(*manager, "Messages", started, "CFolderSystemMsgs::BuildList");
    return TRUE;
}

int CFolderSystemMsgs::LoadNewRows()
{
    CFolderJobMsg::RowMaker messages(this);
    const int loaded = LoadPagedRows(
        [this, &messages](const PagedRow& row)
        {
            if (CFolderJobMsg* message = messages.Make(row.Value("FROM_JOB"), row.Value("MESSAGE_QUEUE_LIBRARY"),
                                                       row.Value("MESSAGE_QUEUE_NAME")))
            {
                FillValuesFrom(row.manager, message);
                if (!messages.TakeMessage(message))
                    message->SetMessageTexts(row.Value("MESSAGE_ID"), row.Value("MESSAGE_TIMESTAMP"));
                AddChild(message, row);
            }
            return RowStep::Next;
        });
    NoteStatisticsListed(*this, m_strResetStats);
    return loaded;
}
