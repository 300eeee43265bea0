#include "FolderDiskUnits.h"

#include "AppLog.h"
#include "Clock.h"
#include "FolderDiskUnit.h"
#include "HostObjectLists.h"
#include "HostObjectsResourceIds.h"
#include "ODBCDataManager.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderDiskUnits, CFolderStats)

namespace
{
std::shared_ptr<FolderFieldList> DiskUnitFields()
{
    static const HostListColumn columns[] = {
        {"SPACE", "Size (GB)", true},
        {"PERCENT_USED", "Percent used (%)", true},
        {"ELAPSED_PERCENT_BUSY", "Percent busy (%)", true},
        {"ELAPSED_IO_REQUESTS", "I/Os per second", true},
        {"ELAPSED_REQUEST_SIZE", "Avg I/O size (KB)", true},
        {"ELAPSED_READ_REQUESTS", "Reads per second", true},
        {"ELAPSED_WRITE_REQUESTS", "Writes per second", true},
        {"ELAPSED_DATA_READ", "Avg read size (KB)", true},
        {"ELAPSED_DATA_WRITTEN", "Avg write size (KB)", true},
        {"ELAPSED_TIME", "Elapsed seconds", true},
        {"SSD_PART_NUMBER", "SSD part number", false},
        {"SSD_POWER_ON_DAYS", "SSD power on days", false},
        {"SSD_LIFE_REMAINING", "SSD life remaining", false},
        {"SSD_READ_WRITE_PROTECTED", "SSD read/write protected", false},
        {"SSD_BYTES_WRITTEN", "SSD bytes written", false},
        {"SSD_SUPPORTED_BYTES_WRITTEN", "SSD supported bytes written", false},
        {"SSD_PFA_WARNING", "SSD PFA warning", false},
        {"ASP_NUMBER", "ASP", true},
        {"DISK_TYPE", "Disk type", false},
        {"DISK_MODEL", "Disk model", false},
        {"SSD", "SSD?", false},
        {"SERIAL", "Disk serial number", false},
        {"RESOURCE_NAME", "Resource name", false},
        {"RESOURCE_STATUS", "Resource status", false},
        {"SPACEA", "Disk space available (GB)", true},
        {"SPACER", "Disk stoarge reserved (GB)", true},
        {"PROTECTION_TYPE", "Protection type", false},
        {"PROTECTION_STATUS", "Protection status", false},
        {"RAID_TYPE", "RAID type", false},
        {"MIRRORED_SUBUNIT", "Mirrored subunit", true},
        {"LOGICAL_MIRRORED_PAIR_STATUS", "Mirrored pair status", false},
        {"MIRRORED_UNIT_STATUS", "Mirrored unit status", false},
        {"TOTAL_BLOCKS_READ", "Block reads", true},
        {"TOTAL_BLOCKS_WRITTEN", "Block writes", true},
        {"TOTAL_READ_REQUESTS", "Reads", true},
        {"TOTAL_WRITE_REQUESTS", "Writes", true},
        {"TOTAL_PERMANENT_BLOCKS_WRITTEN", "Perm block writes", true},
        {"TOTAL_PERMANENT_WRITE_REQUESTS", "Perm writes", true},
        {"TOTAL_SAMPLE_COUNT", "Sample count", true},
        {"TOTAL_NOT_BUSY_COUNT", "Not busy count", true},
        {"AVAILABILITY_PARITY_SET_UNIT", "Availability parity set unit", false},
        {"MULTIPLE_PATH_UNIT", "Multiple path unit", false},
        {"HYPERSWAP", "HyperSwap", false},
        {"FIRMWARE_LEVEL", "Firmware level", false},
        {"HOST_WWPN", "Host WWPN", false},
        {"REMOTE_WWPN", "Remote WWPN", false},
    };
    static const std::shared_ptr<FolderFieldList> fields = HostListFields(columns);
    return fields;
}
} // namespace

CFolderDiskUnits::CFolderDiskUnits(CFolder* parent, int asp, bool ssdOnly)
    : CFolderStats(parent, CString()), m_iAsp(asp), m_bSsdOnly(ssdOnly)
{
    m_iFolderType = kFolderType;
    if (asp != kAllAsps)
        SetValue(0, CString::Formatted("%d", asp));
    else if (ssdOnly)
    {
        SetValue(0, "SSDs");
        m_iFolderType = kSsdFolderType;
    }
    else
        SetValue(0, "Disk units");
    SetValue(1, "Work with the configured disks");
    InitFieldDefinitions();
}

CString CFolderDiskUnits::Statement(int asp, bool ssdOnly, bool reset, const CString& orderBy)
{
    CString sql = CString("SELECT X.*, ") + "CASE WHEN UNIT_TYPE = 0 THEN 'No' ELSE 'Yes' END AS SSD, " +
                  "SUBSTR(SERIAL_NUMBER, 4, 2) CONCAT '-' CONCAT SUBSTR(SERIAL_NUMBER, 6)  AS SERIAL, " +
                  "DEC(UNIT_MEDIA_CAPACITY / DOUBLE(1000000000), 15, 2) AS SPACE, " +
                  "DEC(UNIT_SPACE_AVAILABLE / DOUBLE(1000000000), 15, 2) AS SPACEA, " +
                  "DEC(STORAGE_FOR_SYSTEM / DOUBLE(1000000), 15, 2) AS SPACER ";
    sql += reset ? " FROM TABLE(QSYS2/SYSDISKSTAT(RESET_STATISTICS=>'YES')) X " : " FROM TABLE(QSYS2/SYSDISKSTAT()) X ";
    sql += "WHERE 1=1 ";
    if (asp != kAllAsps)
        sql += CString::Formatted(" AND ASP_NUMBER = %d ", asp);
    if (ssdOnly)
        sql += " AND UNIT_TYPE = 1";
    return sql + " order by " + orderBy;
}

UINT CFolderDiskUnits::GetMenuId()
{
    return IDR_DISK_UNITS_MENU;
}

CString CFolderDiskUnits::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + (m_bSsdOnly ? "1" : "0") + "_082923";
}

FolderFieldList* CFolderDiskUnits::GetFieldDefinitions()
{
    if (!m_pFieldDefs)
        m_pFieldDefs = DiskUnitFields();
    return m_pFieldDefs.get();
}

BOOL CFolderDiskUnits::BuildList()
{
    GetFieldDefinitions();
    CODBCDataManager* manager = IdleListManager(*this);
    if (!manager)
        return FALSE;
    SetDefaultSort(*this, "UNIT_NUMBER", true);
    const DWORD started = GetTickCount();
    const BOOL built = RunPagedList(
        *this, *manager, Statement(m_iAsp, m_bSsdOnly, m_strResetStats.IsEmpty(), GetOrderBy()), kFirstBlock);
    if (built)
        VANTREL_LOG(CString::Formatted("List disk units: %lu ms", static_cast<unsigned long>(GetTickCount() - started)),
                    LOG_INFO, "CFolderDiskUnits::BuildList");
    return built;
}

int CFolderDiskUnits::LoadNewRows()
{
    const int loaded = LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString unit = row.Value("UNIT_NUMBER");
            if (unit.IsEmpty())
                return RowStep::Next;
            auto* child = new CFolderDiskUnit(this, unit);
            FillValuesFrom(row.manager, child);
            AddChild(child, row);
            return RowStep::Next;
        });
    // The reset asked for is done: later refreshes count from it.
    m_strResetStats = "1";
    return loaded;
}
