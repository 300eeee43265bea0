#include "FolderSubsystems.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "FolderSubsystem.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderSubsystems, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> SubsystemFields()
{
    struct Column
    {
        const char* column;
        const char* caption;
        BOOL numeric;
        BOOL shown;
    };
    static const Column columns[] = {
        {"SUBSYSTEM_DESCRIPTION_LIBRARY", "Library name", FALSE, TRUE},
        {"STATUS", "Status", FALSE, TRUE},
        {"CURRENT_ACTIVE_JOBS", "Active jobs", TRUE, TRUE},
        {"MAXIMUM_ACTIVE_JOBS", "Maximum active jobs", TRUE, TRUE},
        {"TEXT_DESCRIPTION", "Description", FALSE, TRUE},
        {"SUBSYSTEM_MONITOR_JOB", "Subsystem monitor job", FALSE, TRUE},
        {"WORKLOAD_GROUP", "Workload group", FALSE, TRUE},
        {"IASP_NAME", "IASP name", FALSE, TRUE},
        {"CONTROLLING_SUBSYSTEM", "Controlling subsystem", FALSE, FALSE},
        {"SIGNON_DEVICE_FILE", "Signon device file", FALSE, FALSE},
        {"SIGNON_DEVICE_FILE_LIBRARY", "Signon device file library", FALSE, FALSE},
        {"SECONDARY_LANGUAGE_LIBRARY", "Secondary language library", FALSE, FALSE},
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

CFolderSubsystems::CFolderSubsystems(CFolder* parent, bool all)
    : CFolderStats(parent, "List active subsystems"), m_bAll(all)
{
    m_iFolderType = all ? kAllType : kActiveType;
    SetValue(0, all ? "All subsystems" : "Active subsystems");
    SetValue(1, all ? "Work with all subsystem defined on the system" : "Work with the active subsystems");
    InitFieldDefinitions();
}

CString CFolderSubsystems::Statement(bool all, const CString& orderBy)
{
    CString sql = "SELECT * FROM QSYS2/SUBSYSTEM_INFO ";
    if (!all)
        sql += " WHERE STATUS = 'ACTIVE' ";
    return sql + " order by " + orderBy;
}

UINT CFolderSubsystems::GetMenuId()
{
    return IDR_WORK_QUEUES_MENU;
}

CString CFolderSubsystems::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_" + (m_bAll ? "1" : "0") + "_01_10_2023";
}

FolderFieldList* CFolderSubsystems::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = SubsystemFields();
    return m_pFieldDefs.get();
}

BOOL CFolderSubsystems::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = GetDataManager();
    if (!manager || !GetQueryDefinition() || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = TRUE;
        SetSortColumn("SUBSYSTEM_DESCRIPTION");
    }
    manager->SetSystem(m_strSystem);
    manager->CloseCursor();
    const DWORD started = GetTickCount();
    const BOOL built = RetrievePagedList(Statement(m_bAll, GetOrderBy()), kFirstBlock);
    if (built)
        VANTREL_LOG(CString::Formatted("%s: %lu ms", m_strListAction.GetString(),
                                       static_cast<unsigned long>(GetTickCount() - started)),
                    LOG_INFO, "CFolderSubsystems::BuildList");
    return built;
}

int CFolderSubsystems::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("SUBSYSTEM_DESCRIPTION");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* subsystem = new CFolderSubsystem(this, name, row.Value("SUBSYSTEM_DESCRIPTION_LIBRARY"));
            FillValuesFromDataManager(subsystem);
            AddChild(subsystem, row.row);
            return RowStep::Next;
        });
}
