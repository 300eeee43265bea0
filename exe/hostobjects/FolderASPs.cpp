#include "FolderASPs.h"

#include "AppLog.h"
#include "Clock.h"
#include "FolderASP.h"
#include "FolderDiskUnits.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderASPs, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> AspFields()
{
    static const HostListColumn columns[] = {
        {"NUMBER_OF_DISK_UNITS", "Disk units", true},
        {"TOTAL_SIZE_GB", "Total size (GB)", true},
        {"PCTUSED", "Percent used (%)", true},
        {"PCTPROT", "Percent protected (%)", true},
        {"ASP_STATE", "Status", true},
        {"RDB_NAME", "RDB name", true},
        {"TOTAL_CAPACITY", "Total capacity", true},
        {"TOTAL_CAPACITY_AVAILABLE", "Capacity available", true},
        {"PROTECTED_CAPACITY_AVAILABLE", "Capacity protected", true},
        {"SYSTEM_STORAGE", "ASP system storage (MB)", true},
        {"OVERFLOW_STORAGE", "Overflow storage (MB)", true},
        {"ERROR_LOG_SPACE", "Error log size (MB)", true},
        {"MACHINE_LOG_SPACE", "Machine log size (MB)", true},
        {"MACHINE_TRACE_SPACE", "Machine trace size (MB)", true},
        {"MAIN_STORAGE_DUMP_SPACE", "Main storage dump size (MB)", true},
        {"MICROCODE_SPACE", "Microcode size (MB)", true},
        {"STORAGE_THRESHOLD_PERCENTAGE", "Warning threshold (%)", true},
        {"ASP_TYPE", "Type", false},
        {"OVERFLOW_RECOVERY_RESULT", "Overflow recovery", false},
        {"END_IMMEDIATE", "End immediately if system ASP full", false},
        {"COMPRESSION_RECOVERY_POLICY", "Compression recovery policy", false},
        {"COMPRESSED_DISK_UNITS", "Compressed units", false},
        {"BALANCE_STATUS", "Balance status", false},
        {"BALANCE_TYPE", "Balance type", false},
        {"BALANCE_DATA_MOVED", "Balance date moved", false},
        {"BALANCE_TIMESTAMP", "Balance date/time", false},
        {"TRACE_DURATION", "Trace duration", false},
        {"TRACE_STATUS", "Trace status", false},
        {"TRACE_TIMESTAMP", "Trace date/time", false},
        {"RESOURCE_NAME", "Resource name", false},
        {"PRIMARY_ASP_RESOURCE_NAME", "Primary ASP resource name", false},
        {"DEVICE_DESCRIPTION_NAME", "Device description", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderASPs::CFolderASPs(CFolder* parent) : CFolderStats(parent, CString())
{
    m_iFolderType = kFolderType;
    SetValue(0, "ASPs");
    SetValue(1, "Work with the ASPs configured");
    InitFieldDefinitions();
}

CString CFolderASPs::Statement(const CString& orderBy)
{
    return CString("SELECT X.*, ") + "DEC(TOTAL_CAPACITY / DOUBLE(1000), 15, 2) AS TOTAL_SIZE_GB, " +
           "100 - DEC(TOTAL_CAPACITY_AVAILABLE / DOUBLE(TOTAL_CAPACITY) * 100.00, 10, 2) AS PCTUSED, " +
           "DEC(PROTECTED_CAPACITY / DOUBLE(TOTAL_CAPACITY) * 100.00, 10, 2)   AS PCTPROT " + "FROM QSYS2/ASP_INFO X " +
           " order by " + orderBy;
}

UINT CFolderASPs::GetMenuId()
{
    return IDR_ASPS_MENU;
}

CString CFolderASPs::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_08192026";
}

FolderFieldList* CFolderASPs::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = AspFields();
    return m_pFieldDefs.get();
}

BOOL CFolderASPs::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "ASP_NUMBER", true);
    const DWORD started = GetTickCount();
    const BOOL built = RunPagedList(*this, *manager, Statement(GetOrderBy()), kFirstBlock);
    if (built)
        VANTREL_LOG(CString::Formatted("List ASPs: %lu ms", static_cast<unsigned long>(GetTickCount() - started)),
                    LOG_INFO, "CFolderASPs::BuildList");
    return built;
}

int CFolderASPs::LoadNewRows()
{
    const int release = GetServerVRMNumber();
    return LoadPagedRows(
        [this, release](const PagedRow& row)
        {
            const CString number = row.Value("ASP_NUMBER");
            if (number.IsEmpty())
                return RowStep::Next;
            CFolder* child = release < kUnitListRelease ? static_cast<CFolder*>(new CFolderASP(this, number))
                                                        : new CFolderDiskUnits(this, TextToInt(number), false);
            FillValuesFrom(row.manager, child);
            AddChild(child, row);
            return RowStep::Next;
        });
}
