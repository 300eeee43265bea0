#include "FolderTovkMSystem.h"

#include "FolderData.h"
#include "FolderTovkCPUPool.h"
#include "FolderTovkLPAR.h"
#include "ODBCDataManager.h"
#include "TovkTables.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderTovkMSystem, CFolder)

namespace
{
constexpr UINT kManagedSystemMenu = 4993;
constexpr UINT kLiveManagedSystemMenu = 4987;
using TovkTables::kLiveLPARsKind;

} // namespace

CFolderTovkMSystem::CFolderTovkMSystem(CFolder* parent, int kind, const CString& suffix, bool live)
    : CFolder(parent, CString()), m_iKind(kind)
{
    m_iFolderType = TovkTables::kManagedSystemFolderType;
    m_dataSet = TovkFolders::DataSetOf(parent);
    m_dataSet.suffix = suffix;
    m_dataSet.live = live;
}

CString CFolderTovkMSystem::GetColumnList() const
{
    switch (m_iKind)
    {
    case 0:
    case 99:
        return "NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, CURR_PROC_UNITS, CURR_MEM, CURR_UNCAP_WEIGHT, OS_VERSION, "
               "LOGICAL_SERIAL_NUM, CURR_LPAR_PROC_COMPAT_MODE, CURR_PROFILE, ALLOW_PERF_COLLECTION, WORK_GROUP_ID, "
               "ELECTRONIC_ERR_REPORTING, SUSPEND_CAPABLE, AFFINITY_GROUP_ID, VTPM_ENABLED, RMC_IPADDR, RMC_STATE";
    case 1:
        return "NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, CURR_PROC_MODE, CURR_MIN_PROCS, CURR_PROCS, CURR_MAX_PROCS, "
               "CURR_MIN_PROC_UNITS, CURR_PROC_UNITS, CURR_MAX_PROC_UNITS, CURR_UNCAP_WEIGHT, CURR_SHARING_MODE, "
               "CURR_SHARED_PROC_POOL_NAME, RMC_IPADDR, RMC_STATE";
    case 2:
        return "NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, MEM_MODE, CURR_MIN_MEM, CURR_MEM, CURR_MAX_MEM, PEND_MIN_MEM, "
               "PEND_MEM, PEND_MAX_MEM, RUN_MIN_MEM, RUN_MEM, RMC_IPADDR, RMC_STATE";
    case 3:
        return "NAME, MNAME, SHARED_PROC_POOL_ID, LPAR_NAMES, LPAR_IDS";
    case 4:
        return "LPAR_NAME, MNAME, DESCRIPTION, DRC_NAME, DRC_INDEX, PARENT_SLOT_DRC_INDEX, VPD_TYPE, VPD_MODEL, "
               "VPD_SERIAL_NUM";
    case 5:
        return "LPAR_NAME, MNAME, SLOT_NUM, STATE, IS_REQUIRED, IS_TRUNK, MAC_ADDR, IEEE_VIRTUAL_ETH, PORT_VLAN_ID";
    case 6:
        return "LPAR_NAME, MNAME, SLOT_NUM, STATE, IS_REQUIRED, ADAPTER_TYPE, REMOTE_LPAR_NAME, REMOTE_SLOT_NUM";
    case 7:
        return "LPAR_NAME, MNAME, SLOT_NUM, STATE, IS_REQUIRED, ADAPTER_TYPE, REMOTE_LPAR_NAME, REMOTE_SLOT_NUM, "
               "WWPNS";
    case kLiveLPARsKind:
        return "LPAR_NAME, LPAR_ENV, OS_VERSION, LPAR_ID, ALLOW_PERF_COLLECTION";
    default:
        return "*";
    }
}

void CFolderTovkMSystem::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    for (const CString& column : TovkTables::SplitColumns(GetColumnList()))
        list->AddColumn(TovkFolders::ColumnHeading(column), LVCFMT_LEFT);
}

UINT CFolderTovkMSystem::GetMenuId()
{
    return m_iKind == kLiveLPARsKind ? kLiveManagedSystemMenu : kManagedSystemMenu;
}

CString CFolderTovkMSystem::ListStatement() const
{
    const CString filter = m_bAllSystems ? CString() : " WHERE MNAME = " + TovkTables::Literal(m_strManagedSystem);
    const CString& suffix = m_dataSet.suffix;
    if (m_iKind == 3)
        return "select " + GetColumnList() + " from TOVKCFGPPools_" + suffix + filter + " ORDER BY SHARED_PROC_POOL_ID";
    if (m_iKind >= 4 && m_iKind <= 7)
    {
        CString sql;
        if (m_iKind == 4)
            sql = "select (SELECT MAX(NAME) AS NAME2 FROM TOVKCFGLPARS_" + suffix +
                  " where MNAME = A.MNAME  AND LPAR_ID = A.LPAR_ID) AS LPAR_NAME, A.* from TOVKCFGSLOTS_" + suffix +
                  " A ";
        else
            sql = "select " + GetColumnList() +
                  (m_iKind == 5   ? " from TOVKCFGEth_"
                   : m_iKind == 6 ? " from TOVKCFGVSCSI_"
                                  : " from TOVKCFGVFC_") +
                  suffix;
        if (!m_bAllSystems)
            sql += filter + " ";
        return sql + " ORDER BY 1";
    }
    return "select " + GetColumnList() + " from TOVKCFGLPARS_" + suffix + filter + " ORDER BY NAME";
}

BOOL CFolderTovkMSystem::BuildList()
{
    const std::vector<CString> columns = TovkTables::SplitColumns(GetColumnList());
    TovkFolders::RunList(*this, ListStatement(), m_dataSet.schema,
                         [&](CODBCDataManager& rows)
                         {
                             CFolder* child = nullptr;
                             if (m_iKind == 3)
                                 child = new CFolderTovkCPUPool(this, m_dataSet.suffix, m_dataSet.live);
                             else if (m_iKind >= 4 && m_iKind <= 7)
                                 child = new CFolderData(this, TovkTables::kDataFolderType);
                             else
                             {
                                 AddChild(CFolderTovkLPAR::FromRow(this, rows, columns, m_strManagedSystem), -1);
                                 return;
                             }
                             for (size_t i = 0; i < columns.size(); ++i)
                                 child->SetValue(static_cast<int>(i), TovkFolders::Field(rows, columns[i]));
                             AddChild(child, -1);
                         });
    return TRUE;
}

void CFolderTovkMSystem::SetSampleRate(int rate)
{
    const CString system = m_bAllSystems ? CString() : m_strManagedSystem;
    const CString file = system.IsEmpty() ? CString("SetSampleRate.txt")
                                          : "SetSampleRate_" + TovkFolders::FileNamePart(system) + ".txt";
    TovkFolders::RunConsoleCommand(GetSystem(), -1, TovkFolders::SampleRateCommand(rate, system), file);
}
