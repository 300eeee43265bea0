#include "FolderSubsystems.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "FolderSubsystem.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderSubsystems, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> SubsystemFields()
{
    static const HostListColumn columns[] = {
        {"SUBSYSTEM_DESCRIPTION_LIBRARY", "Library name", false},
        {"STATUS", "Status", false},
        {"CURRENT_ACTIVE_JOBS", "Active jobs", true},
        {"MAXIMUM_ACTIVE_JOBS", "Maximum active jobs", true},
        {"TEXT_DESCRIPTION", "Description", false},
        {"SUBSYSTEM_MONITOR_JOB", "Subsystem monitor job", false},
        {"WORKLOAD_GROUP", "Workload group", false},
        {"IASP_NAME", "IASP name", false},
        {"CONTROLLING_SUBSYSTEM", "Controlling subsystem", false, false},
        {"SIGNON_DEVICE_FILE", "Signon device file", false, false},
        {"SIGNON_DEVICE_FILE_LIBRARY", "Signon device file library", false, false},
        {"SECONDARY_LANGUAGE_LIBRARY", "Secondary language library", false, false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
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
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "SUBSYSTEM_DESCRIPTION", true);
    const DWORD started = GetTickCount();
    const BOOL built = RunPagedList(*this, *manager, Statement(m_bAll, GetOrderBy()), kFirstBlock);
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
            FillValuesFrom(row.manager, subsystem);
            AddChild(subsystem, row);
            return RowStep::Next;
        });
}
