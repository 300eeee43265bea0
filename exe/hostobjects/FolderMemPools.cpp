#include "FolderMemPools.h"

#include "Clock.h"
#include "FolderMemPool.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderMemPools, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> PoolFields()
{
    static const HostListColumn columns[] = {
        {"POOL_NAME", "Pool name", false},
        {"CURRENT_SIZE", "Size (MB)", true},
        {"RESERVED_SIZE", "Reserved size (MB)", true},
        {"MAXIMUM_ACTIVE_THREADS", "Max active threads", true},
        {"CURRENT_THREADS", "Current threads", true},
        {"CURRENT_INELIGIBLE_THREADS", "Current ineligible threads", true},
        {"STATUS", "Status", false},
        {"SUBSYSTEM_LIBRARY_NAME", "Subsystem library", false},
        {"SUBSYSTEM_NAME", "Subsystem", false},
        {"DESCRIPTION", "Description", false},
        {"PAGING_OPTION", "Paging option", false},
        {"ELAPSED_DATABASE_FAULTS", "Elapsed DB faults", true},
        {"ELAPSED_NON_DATABASE_FAULTS", "Elapsed non-DB faults", true},
        {"ELAPSED_TOTAL_FAULTS", "Elapsed total faults", true},
        {"ELAPSED_DATABASE_PAGES", "Elapsed DB pages", true},
        {"ELAPSED_NON_DATABASE_PAGES", "Elapsed non-DB pages", true},
        {"ELAPSED_ACTIVE_TO_WAIT", "Elapsed active to wait transitions", true},
        {"ELAPSED_WAIT_TO_INELIGIBLE", "Elapsed wait to ineligible transitions", true},
        {"ELAPSED_ACTIVE_TO_INELIGIBLE", "Elapsed active to ineligible transitions", true},
        {"ELAPSED_TIME", "Elapsed seconds", true},
        {"TUNING_PRIORITY", "Tuning priority", true},
        {"TUNING_MINIMUM_SIZE", "Tuning minimum size", true},
        {"TUNING_MAXIMUM_SIZE", "Tuning maximum size", true},
        {"TUNING_MINIMUM_FAULTS", "Tuning minimum faults", true},
        {"TUNING_MAXIMUM_FAULTS", "Tuning maximum faults", true},
        {"TUNING_THREAD_FAULTS", "Tuning thread faults", true},
        {"TUNING_MINIMUM_ACTIVITY", "Tuning minimum activity", true},
        {"TUNING_MAXIMUM_ACTIVITY", "Tuning maximum activity", true},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderMemPools::CFolderMemPools(CFolder* parent) : CFolderStats(parent, CString())
{
    m_iFolderType = kFolderType;
    SetValue(0, "Memory pools");
    SetValue(1, "Work with memory pools on the system");
    InitFieldDefinitions();
}

CString CFolderMemPools::Statement(bool reset, const CString& orderBy)
{
    CString sql = "SELECT X.* ";
    sql += reset ? " FROM TABLE(QSYS2/MEMORY_POOL(RESET_STATISTICS=>'YES')) X " : " FROM TABLE(QSYS2/MEMORY_POOL()) X ";
    sql += " WHERE STATUS = 'ACTIVE' ";
    return sql + " order by " + orderBy;
}

UINT CFolderMemPools::GetMenuId()
{
    return IDR_SYSTEM_STATS_MENU;
}

CString CFolderMemPools::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_01042023";
}

FolderFieldList* CFolderMemPools::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = PoolFields();
    return m_pFieldDefs.get();
}

BOOL CFolderMemPools::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "SYSTEM_POOL_ID", true);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(m_strResetStats.IsEmpty(), GetOrderBy()), kFirstBlock))
        return FALSE;
    LogListTook(*manager, "List memory pools results", started, "CFolderMemPools::BuildList");
    return TRUE;
}

int CFolderMemPools::LoadNewRows()
{
    const int loaded = LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString pool = row.Value("SYSTEM_POOL_ID");
            if (pool.IsEmpty())
                return RowStep::EndOfWindow;
            auto* child = new CFolderMemPool(this, pool);
            FillValuesFrom(row.manager, child);
            AddChild(child, row);
            return RowStep::Next;
        });
    NoteStatisticsListed(*this, m_strResetStats);
    return loaded;
}
