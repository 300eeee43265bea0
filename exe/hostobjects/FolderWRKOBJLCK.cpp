#include "FolderWRKOBJLCK.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "FolderJob.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderWRKOBJLCK, CFolder)

namespace
{
std::shared_ptr<FolderFieldList> LockFields()
{
    static const std::pair<const char*, const char*> columns[] = {
        {"JOBUSER", "Job user"},
        {"JOBNBR", "Job number"},
        {"THREAD_ID", "Thread ID"},
        {"LOCK_STATE", "Lock"},
        {"LOCK_STATUS", "Status"},
        {"LOCK_SCOPE", "Scope"},
        {"LOCK_SPACE_ID", "Lock space ID"},
        {"LOCK_COUNT", "Lock count"},
        {"OBJECT_SCHEMA", "Object library"},
        {"OBJECT_NAME", "Object name"},
        {"SYSTEM_TABLE_MEMBER", "Member name"},
        {"MEMBER_LOCK_TYPE", "Member lock type"},
        {"SQL_OBJECT_TYPE", "SQL object type"},
        {"ASP_NUMBER", "ASP number"},
        {"ASPGRP", "ASP group"},
    };
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        for (const auto& [column, caption] : columns)
            list->emplace_back(column, caption, FALSE, CString(), TRUE);
        return list;
    }();
    return fields;
}
} // namespace

CFolderWRKOBJLCK::CFolderWRKOBJLCK(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    InitFieldDefinitions();
    SetValue(0, "Object lock info");
    SetValue(1, "Shows the locks held by jobs on the desired objects.");
}

void CFolderWRKOBJLCK::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    const CString caption = GetNameColumnCaption();
    if (!caption.IsEmpty())
        list->AddColumn(caption, LVCFMT_LEFT);
    InsertFieldColumns(list);
}

UINT CFolderWRKOBJLCK::GetMenuId()
{
    return IDR_LIVE_WORK_LIST_MENU;
}

CString CFolderWRKOBJLCK::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + m_doc.m_strWorkWithKind + "_07292022c";
}

FolderFieldList* CFolderWRKOBJLCK::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = LockFields();
    return m_pFieldDefs.get();
}

BOOL CFolderWRKOBJLCK::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = GetDataManager();
    if (!manager || !GetQueryDefinition() || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    const Filter filter = ReadFilter();
    if (IsRefused(filter))
    {
        MsgBox(GetOwnerWindow(),
               "The object and library name cannot both be *ALL when using this interface (if SQL filter is blank).  "
               "Filter the results in the WRKOBJLCK pane and try again.",
               MB_OK, "No filter defined");
        return FALSE;
    }
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("JOB_NAME");
    }
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    const DWORD started = GetTickCount();
    const BOOL built = RetrievePagedList(Statement(filter, GetOrderBy()), kFirstBlock);
    if (built)
        VANTREL_LOG(
            CString::Formatted("List WRKOBJLCK results: %lu ms", static_cast<unsigned long>(GetTickCount() - started)),
            LOG_INFO, "CFolderWRKOBJLCK::BuildList");
    return built;
}

int CFolderWRKOBJLCK::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("JOBNAME");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* job = new CFolderJob(this, name, row.Value("JOBUSER"), row.Value("JOBNBR"), TRUE);
            job->SetValue(0, name);
            FillValuesFromDataManager(job);
            AddChild(job, row.row);
            return RowStep::Next;
        });
}
