#include "FolderSystemStatus.h"

#include "Clock.h"
#include "FolderData.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"

#include <vector>

IMPLEMENT_DYNAMIC(CFolderSystemStatus, CFolderStats)

namespace
{
struct StatusColumn
{
    HostListColumn column;
    bool detailOnly;
};

const StatusColumn kSystemStatusColumns[] = {
    {{"AVGCPU_UTIL", "Average CPU utilization (%)", true}, false},
    {{"ACTIVE_JOBS_IN_SYSTEM", "Active jobs", true}, false},
    {{"ACTIVE_THREADS_IN_SYSTEM", "Active threads", true}, false},
    {{"TOTAL_JOBS_IN_SYSTEM", "Total jobs", true}, false},
    {{"MAIN_STORAGE_SIZE_GB", "Total memory (GBs)", true}, false},
    {{"SYSTEM_ASP_STORAGE_GB", "System ASP capacity (GBs)", true}, false},
    {{"SYSTEM_ASP_USED", "System ASP used (%)", true}, false},
    {{"TOTAL_AUXILIARY_STORAGE_GB", "Total disk space (GBs)", true}, false},
    {{"CURRENT_TEMPORARY_STORAGE_GB", "Current temp storage (GBs)", true}, false},
    {{"CURRENT_TEMPORARY_PERCENTAGE_USED", "Current temp storage used (%)", true}, false},
    {{"MAXIMUM_TEMPORARY_STORAGE_USED_GB", "Maximum temp storage used since IPL (GBs)", true}, false},
    {{"INTERACTIVE_JOBS_IN_SYSTEM", "Interactive jobs", true}, false},
    {{"ELAPSED_CPU_USED", "Elapsed average CPU used (%)", true}, false},
    {{"ELAPSED_CPU_SHARED", "Elapsed shared CPU utilization (%)", true}, false},
    {{"ELAPSED_CPU_UNCAPPED_CAPACITY", "Elapsed CPU uncapped capacity (%)", true}, false},
    {{"ELAPSED_TIME", "Elapsed seconds", true}, false},
    {{"CONFIGURED_CPUS", "Configured CPUs", true}, false},
    {{"VIRTUAL_PROCESSORS", "Virtual processors", true}, true},
    {{"CPU_SHARING_ATTRIBUTE", "CPU sharing", false}, false},
    {{"CURRENT_CPU_CAPACITY", "Current CPU capacity", true}, false},
    {{"AVGCPU_RATE", "Average CPU rate (%)", true}, false},
    {{"PERMANENT_ADDRESS_RATE", "Perm addresses (%)", true}, false},
    {{"TEMPORARY_ADDRESS_RATE", "Temp addresess (%)", true}, false},
    {{"TEMPORARY_256MB_SEGMENTS", "Temp 256 MB addresses used (%)", true}, false},
    {{"TEMPORARY_4GB_SEGMENTS", "Temp 4 GB addresses used (%)", true}, false},
    {{"PERMANENT_256MB_SEGMENTS", "Perm 256 MB addresses used (%)", true}, false},
    {{"PERMANENT_4GB_SEGMENTS", "Perm 4 GB addresses used (%)", true}, false},
    {{"PARTITION_ID", "LPAR ID", true}, false},
    {{"NUMBER_OF_PARTITIONS", "Number of partitions", true}, false},
    {{"RESTRICTED_STATE", "Restricted state", false}, false},
    {{"MACHINE_TYPE", "Machine type", false}, true},
    {{"MACHINE_MODEL", "Machine model", false}, true},
    {{"SERIAL_NUMBER", "Serial number", false}, true},
    {{"ATTENTION_LIGHT", "Attention light", false}, true},
    {{"IPL_MODE", "IPL mode", false}, true},
    {{"HARDWARE_MULTITHREADING", "Hardware multithreading", false}, true},
    {{"BOUND_HARDWARE_THREADS", "Bound hardware threads", false, false}, true},
    {{"THREADS_PER_PROCESSOR", "Threads per processor", true}, true},
    {{"DISPATCH_LATENCY_MS", "Dispatch latency (ms)", true, false}, true},
    {{"DISPATCH_WHEEL_ROTATION_TIME_MS", "Dispatch wheel rotation time (ms)", true, false}, true},
    {{"TOTAL_CPU_TIME_MS", "CPU used since IPL (ms)", true, false}, true},
    {{"INTERACTIVE_CPU_TIME_MS", "Interactive CPU used since IPL (ms)", true, false}, true},
    {{"INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD_MS", "Interactive CPU used above threshold since IPL (ms)", true, false},
     true},
    {{"UNUSED_CPU_TIME_SHARED_POOL_MS", "Idle unused shared CPU time (ms)", true, false}, true},
    {{"JOBS_SIGNED_ON", "Jobs signed on", true}, true},
    {{"JOBS_DISCONNECTED", "Jobs disconnected", true}, true},
};
} // namespace

CFolderSystemStatus::CFolderSystemStatus(CFolder* parent) : CFolderStats(parent, "List system status")
{
    m_iFolderType = kFolderType;
    SetValue(0, "Status");
    SetValue(1, "Work with high-level metrics for the system");
    InitFieldDefinitions();
}

int CFolderSystemStatus::ReleaseNumber(const CString& release)
{
    return TextToInt(release);
}

int CFolderSystemStatus::Release() const
{
    return ReleaseNumber(const_cast<CFolderSystemStatus*>(this)->GetServerVRM());
}

std::shared_ptr<FolderFieldList> CFolderSystemStatus::Fields(int release)
{
    std::vector<HostListColumn> columns;
    for (const StatusColumn& status : kSystemStatusColumns)
        if (!status.detailOnly || release >= kDetailRelease)
            columns.push_back(status.column);
    return HostListFields(columns);
}

CString CFolderSystemStatus::Statement(int release, bool reset, const CString& orderBy)
{
    const bool detail = release > kDetailRelease - 1;
    CString sql = "SELECT X.*,  ";
    sql += "DEC(MAIN_STORAGE_SIZE / DOUBLE(1000000), 20, 2) AS MAIN_STORAGE_SIZE_GB, ";
    sql += "DEC(SYSTEM_ASP_STORAGE / DOUBLE(1000), 20, 2) AS SYSTEM_ASP_STORAGE_GB, ";
    sql += "DEC(TOTAL_AUXILIARY_STORAGE / DOUBLE(1000), 20, 2) AS TOTAL_AUXILIARY_STORAGE_GB, ";
    sql += "DEC(CURRENT_TEMPORARY_STORAGE / DOUBLE(1000), 20, 2) AS CURRENT_TEMPORARY_STORAGE_GB, ";
    sql += "DEC(MAXIMUM_TEMPORARY_STORAGE_USED / DOUBLE(1000), 20, 2) AS MAXIMUM_TEMPORARY_STORAGE_USED_GB, ";
    sql += "DEC(DECFLOAT(current_temporary_storage, 34) / (DECFLOAT(system_asp_used, 34)) / "
           "DECFLOAT(system_asp_storage, 34) * 10000, 3, 1) AS CURRENT_TEMPORARY_PERCENTAGE_USED, ";
    if (detail)
    {
        sql += "Y.AVERAGE_CPU_UTILIZATION AS AVGCPU_UTIL, Y.AVERAGE_CPU_RATE AS AVGCPU_RATE, ";
        sql += "DEC(DISPATCH_LATENCY / DOUBLE(1000000), 20, 1) AS DISPATCH_LATENCY_MS, ";
        sql += "DEC(DISPATCH_WHEEL_ROTATION_TIME / DOUBLE(1000000), 20, 1) AS DISPATCH_WHEEL_ROTATION_TIME_MS, ";
        sql += "DEC(TOTAL_CPU_TIME / DOUBLE(1000000), 20, 1) AS TOTAL_CPU_TIME_MS, ";
        sql += "DEC(INTERACTIVE_CPU_TIME / DOUBLE(1000000), 20, 1) AS INTERACTIVE_CPU_TIME_MS, ";
        sql += "DEC(INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD / DOUBLE(1000000), 20, 1) AS "
               "INTERACTIVE_CPU_TIME_ABOVE_THRESHOLD_MS, ";
        sql += "DEC(UNUSED_CPU_TIME_SHARED_POOL / DOUBLE(1000000), 20, 1) AS UNUSED_CPU_TIME_SHARED_POOL_MS ";
    }
    else
        sql += "X.AVERAGE_CPU_UTILIZATION AS AVGCPU_UTIL, X.AVERAGE_CPU_RATE AS AVGCPU_RATE ";
    const CString option = detail ? "DETAILED_INFO => 'ALL'" : "";
    if (!reset)
        sql += " FROM TABLE(QSYS2/SYSTEM_STATUS(" + option + ")) X ";
    else
        sql += " FROM TABLE(QSYS2/SYSTEM_STATUS(RESET_STATISTICS=>'YES'" + (option.IsEmpty() ? CString() : ", " + option) +
               ")) X ";
    if (detail)
        sql += " INNER JOIN TABLE(QSYS2/SYSTEM_ACTIVITY_INFO()) Y ON 1=1 ";
    return sql + " order by " + orderBy;
}

UINT CFolderSystemStatus::GetMenuId()
{
    return IDR_SYSTEM_STATS_MENU;
}

CString CFolderSystemStatus::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_" + CString::Formatted("%d", Release()) + "_08_23_23";
}

FolderFieldList* CFolderSystemStatus::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = Fields(Release());
    return m_pFieldDefs.get();
}

BOOL CFolderSystemStatus::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "HOST_NAME", false);
    const ULONGLONG started = GetTickCount64();
    if (!RunPagedList(*this, *manager, Statement(Release(), m_strResetStats.IsEmpty(), GetOrderBy()), 1))
        return FALSE;
    LogListTook(*manager, m_strListAction, started, "CFolderSystemStatus::BuildList");
    return TRUE;
}

int CFolderSystemStatus::LoadNewRows()
{
    const int loaded = LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString host = row.Value("HOST_NAME");
            if (host.IsEmpty())
                return RowStep::Next;
            auto* child = new CFolderData(this, kRowFolderType);
            FillValuesFrom(row.manager, child);
            child->SetValue(0, host);
            AddChild(child, row);
            return RowStep::Next;
        });
    NoteStatisticsListed(*this, m_strResetStats);
    return loaded;
}
