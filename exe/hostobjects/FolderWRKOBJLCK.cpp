#include "FolderWRKOBJLCK.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "FolderJob.h"
#include "FolderWRKOUTQ.h"
#include "HostObjectsResourceIds.h"
#include "LiveWorkList.h"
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
    SetupLiveWorkColumns(*this, list);
}

UINT CFolderWRKOBJLCK::GetMenuId()
{
    return IDR_LIVE_WORK_LIST_MENU;
}

CString CFolderWRKOBJLCK::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + m_doc->m_strWorkWithKind + "_07292022c";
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
    if (!LiveWorkListCanRun(*this))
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
    return RunLiveWorkList(*this, Statement(filter, GetOrderBy()), kFirstBlock, "List WRKOBJLCK results",
                           "CFolderWRKOBJLCK::BuildList");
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
            FillValuesFrom(row.manager, job);
            AddChild(job, row);
            return RowStep::Next;
        });
}
