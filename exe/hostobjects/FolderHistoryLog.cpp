#include "FolderHistoryLog.h"

#include "Clock.h"
#include "FolderJobMsg.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderHistoryLog, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> HistoryLogFields()
{
    static const HostListColumn columns[] = {
        {"MESSAGE_TIMESTAMP", "Timestamp", false}, {"FROM_USER", "From user", false},
        {"MESSAGE_ID", "Message ID", false},       {"MESSAGE_TYPE", "Message type", false},
        {"MESSAGE_TEXT", "Text", false},           {"SEVERITY", "Severity", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderHistoryLog::CFolderHistoryLog(CFolder* parent) : CFolderStats(parent, CString())
{
    m_iFolderType = kFolderType;
    m_strListAction = "List history log messages";
    SetValue(0, "History log");
    SetValue(1, "View the system's history log");
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    InitFieldDefinitions();
}

CString CFolderHistoryLog::Statement(const CString& orderBy)
{
    return "SELECT MESSAGE_ID, MESSAGE_TYPE, MESSAGE_SUBTYPE, SEVERITY, MESSAGE_TIMESTAMP, FROM_USER, FROM_JOB, "
           "MESSAGE_TEXT, MESSAGE_SECOND_LEVEL_TEXT, SYSLOG_SEVERITY FROM TABLE(QSYS2/HISTORY_LOG_INFO(CURRENT "
           "TIMESTAMP - 1 HOUR,GENERATE_SYSLOG =>'RFC3164')) X  order by " +
           orderBy;
}

UINT CFolderHistoryLog::GetMenuId()
{
    return IDR_SYSTEM_MESSAGES_MENU;
}

CString CFolderHistoryLog::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_" + const_cast<CFolderHistoryLog*>(this)->GetServerVRM() + "_01_09_2023";
}

FolderFieldList* CFolderHistoryLog::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = HistoryLogFields();
    return m_pFieldDefs.get();
}

BOOL CFolderHistoryLog::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "MESSAGE_TIMESTAMP", false);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(GetOrderBy()), kFirstBlock))
        return FALSE;
    LogListTook(*manager, "History log", started, "CFolderHistoryLog::BuildList");
    return TRUE;
}

int CFolderHistoryLog::LoadNewRows()
{
    // The history log is read as QHST, whatever the library; the names are made once.
    static const CString noLibrary;
    static const CString queue("QHST");
    CFolderJobMsg::RowMaker messages(this);
    return LoadPagedRows(
        [this, &messages](const PagedRow& row)
        {
            if (CFolderJobMsg* message = messages.Make(row.Value("FROM_JOB"), noLibrary, queue))
            {
                FillValuesFrom(row.manager, message);
                if (!messages.TakeMessage(message))
                    message->SetMessageTexts(row.Value("MESSAGE_ID"), row.Value("MESSAGE_TIMESTAMP"));
                AddChild(message, row);
            }
            return RowStep::Next;
        });
}
