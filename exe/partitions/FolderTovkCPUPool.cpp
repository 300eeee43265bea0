#include "FolderTovkCPUPool.h"

#include "FolderTovkLPAR.h"
#include "ODBCDataManager.h"
#include "TovkTables.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderTovkCPUPool, CFolder)

namespace
{
constexpr int kLPARNamesValue = 3;
const char* const kPoolLPARColumns =
    "NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, CURR_PROC_UNITS, CURR_MEM, CURR_UNCAP_WEIGHT, OS_VERSION, "
    "LOGICAL_SERIAL_NUM, CURR_LPAR_PROC_COMPAT_MODE, CURR_PROFILE, ALLOW_PERF_COLLECTION, WORK_GROUP_ID, "
    "ELECTRONIC_ERR_REPORTING, SUSPEND_CAPABLE, AFFINITY_GROUP_ID, VTPM_ENABLED, RMC_IPADDR, RMC_STATE";
} // namespace

CFolderTovkCPUPool::CFolderTovkCPUPool(CFolder* parent, const CString& suffix, bool live) : CFolder(parent, CString())
{
    m_iFolderType = TovkTables::kCPUPoolFolderType;
    m_dataSet = TovkFolders::DataSetOf(parent);
    m_dataSet.suffix = suffix;
    m_dataSet.live = live;
}

CString CFolderTovkCPUPool::ListStatement() const
{
    // Each name a literal of its own.
    CString names;
    for (const CString& name : TovkTables::SplitColumns(GetValue(kLPARNamesValue)))
        names += (names.IsEmpty() ? "" : ",") + TovkTables::Literal(name);
    return CString("select ") + kPoolLPARColumns + " from TOVKCFGLPARS_" + m_dataSet.suffix + " WHERE NAME IN(" +
           names + ") ORDER BY NAME";
}

void CFolderTovkCPUPool::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const char* heading : {"LPAR name",
                                "Managed system",
                                "Status",
                                "ID",
                                "Env.",
                                "Processing units",
                                "Memory (GBs)",
                                "Uncapped weight",
                                "OS Version",
                                "Serial number",
                                "Processor mode",
                                "Current profile",
                                "Allow perf collection?",
                                "Work group ID",
                                "Electronic error reporting",
                                "Suspend capable",
                                "Affinity group ID",
                                "VTPM enabled",
                                "RMC IP address",
                                "RMC state"})
        list->AddColumn(heading, LVCFMT_LEFT);
}

bool CFolderTovkCPUPool::IsExplorable()
{
    CString names = GetValue(kLPARNamesValue);
    names.TrimRight();
    return !names.IsEmpty();
}

BOOL CFolderTovkCPUPool::BuildList()
{
    if (!IsExplorable())
        return TRUE;
    const std::vector<CString> columns = TovkTables::SplitColumns(kPoolLPARColumns);
    TovkFolders::RunList(*this, ListStatement(), m_dataSet.schema,
                         [&](CODBCDataManager& rows)
                         {
                             CFolderTovkLPAR* lpar =
                                 CFolderTovkLPAR::FromRow(this, rows, columns, TovkFolders::Field(rows, "MNAME"));
                             AddChild(lpar, -1);
                         });
    return TRUE;
}
