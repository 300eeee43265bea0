#include "FolderTovkLPAR.h"

#include "AppWndLink.h"
#include "ConnectionListHost.h"
#include "FolderData.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "SSHExplorerViews.h"
#include "FTPTreeView.h"
#include "TextHelpers.h"
#include "TovkConfig.h"
#include "TovkTables.h"
#include "VantrelPreferences.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <QtCore/QRegularExpression>

IMPLEMENT_DYNAMIC(CFolderTovkLPAR, CFolder)

using TovkFolders::Field;

namespace
{

const char* Caption(int page)
{
    switch (page)
    {
    case CFolderTovkLPAR::kCPU:
        return "CPU";
    case CFolderTovkLPAR::kMemory:
        return "Memory";
    case CFolderTovkLPAR::kAdvanced:
        return "Advanced";
    case CFolderTovkLPAR::kSlots:
        return "Slots";
    case CFolderTovkLPAR::kVirtualAdapters:
        return "Virtual adapters";
    default:
        return nullptr;
    }
}
} // namespace

CFolderTovkLPAR::CFolderTovkLPAR(CFolder* parent, int page, const CString& suffix, bool live)
    : CFolder(parent, CString()), m_iPage(page)
{
    m_iFolderType = TovkTables::kLPARFolderType;
    m_dataSet = TovkFolders::DataSetOf(parent);
    m_dataSet.suffix = suffix;
    m_dataSet.live = live;
    if (const char* caption = Caption(page))
    {
        SetValue(0, caption);
        SetValue(1, CString());
    }
}

CFolderTovkLPAR* CFolderTovkLPAR::FromRow(CFolder* parent, CODBCDataManager& rows, const std::vector<CString>& columns,
                                          const CString& managedSystem)
{
    const TovkDataSet set = TovkFolders::DataSetOf(parent);
    auto* lpar = new CFolderTovkLPAR(parent, kGeneral, set.suffix, set.live);
    for (size_t i = 0; i < columns.size(); ++i)
        lpar->SetValue(static_cast<int>(i), TovkTables::LPARShownValue(columns[i], Field(rows, columns[i])));
    // "All LPARs" names no managed system: each row its own.
    lpar->m_strManagedSystem = managedSystem.IsEmpty() ? Field(rows, "MNAME") : managedSystem;
    lpar->m_strName = Field(rows, "NAME");
    lpar->m_strId = Field(rows, "LPAR_ID");
    lpar->m_strPartitionType = TovkTables::PartitionType(Field(rows, "LPAR_ENV"));
    const CString allow = Field(rows, "ALLOW_PERF_COLLECTION");
    lpar->m_iAllowPerfCollection = allow.IsEmpty() ? -1 : TextToInt(allow);
    return lpar;
}

CString CFolderTovkLPAR::GetColumnList() const
{
    switch (m_iPage)
    {
    case kGeneral:
    case 99:
        return "NAME, LPAR_ID, LPAR_ENV, STATE, OS_VERSION, LOGICAL_SERIAL_NUM, CURR_PROFILE, "
               "ELECTRONIC_ERR_REPORTING, SUSPEND_CAPABLE, ALLOW_PERF_COLLECTION ";
    case kCPU:
        return "NAME, CURR_PROC_MODE, CURR_MIN_PROCS, CURR_PROCS, CURR_MAX_PROCS, CURR_MIN_PROC_UNITS, "
               "CURR_PROC_UNITS, CURR_MAX_PROC_UNITS, CURR_UNCAP_WEIGHT, CURR_SHARING_MODE, "
               "CURR_SHARED_PROC_POOL_NAME, CURR_LPAR_PROC_COMPAT_MODE";
    case kMemory:
        return "NAME, MEM_MODE, CURR_MIN_MEM, CURR_MEM, CURR_MAX_MEM, PEND_MIN_MEM, PEND_MEM, PEND_MAX_MEM, "
               "RUN_MIN_MEM, RUN_MEM";
    case kAdvanced:
        return "NAME, LPAR_ID, LPAR_ENV, STATE, IPL_SOURCE, LPAR_KEYLOCK, AUTO_START, REDUNDANT_ERR_PATH_REPORTING";
    case kSlots:
        return "DRC_NAME, DESCRIPTION, BUS_ID, SLOT_IO_POOL_ID, FEATURE_CODES, PCI_VENDOR_ID, PCI_DEVICE_ID, "
               "PCI_SUBS_VENDOR_ID, PCI_SUBS_DEVICE_ID, PCI_CLASS, PCI_REVISION_ID, VPD_TYPE, VPD_MODEL, "
               "VPD_SERIAL_NUM, VPD_STALE, BUS_GROUPING, IOP, PARENT_SLOT_DRC_INDEX ";
    case kVirtualAdapters:
        return "TYPE, SLOT_NUM, REMOTE_LPAR_ID, REMOTE_LPAR_NAME, REMOTE_SLOT_NUM, PORT_VLAN_ID, IS_REQUIRED, "
               "IEEE_VIRTUAL_ETH, ADDL_VLAN_IDS, IS_TRUNK, MAC_ADDR ";
    default:
        return CString();
    }
}

CString CFolderTovkLPAR::DetailsStatement() const
{
    const CString& suffix = m_dataSet.suffix;
    const CString onLPAR = " WHERE MNAME = " + TovkTables::Literal(m_strManagedSystem) +
                           " AND LPAR_ID = " + TovkTables::Literal(m_strId) + " ";
    if (m_iPage == kSlots)
        return "select " + GetColumnList() + " from TOVKCFGSLOTS_" + suffix +
               " WHERE MNAME = " + TovkTables::Literal(m_strManagedSystem) +
               " AND LPAR_ID = " + TovkTables::Literal(m_strId);
    if (m_iPage == kVirtualAdapters)
    {
        const CString remote =
            " AS TYPE, SLOT_NUM, STATE, REMOTE_LPAR_ID, REMOTE_LPAR_NAME, REMOTE_SLOT_NUM, '' AS "
            "PORT_VLAN_ID, IS_REQUIRED, '' AS IEEE_VIRTUAL_ETH, '' AS ADDL_VLAN_IDS, '' AS IS_TRUNK, "
            "'' AS MAC_ADDR  from ";
        return "select 'Ethernet' As TYPE, SLOT_NUM, STATE, '' AS REMOTE_LPAR_ID, '' AS REMOTE_LPAR_NAME, '' AS "
               "REMOTE_SLOT_NUM, PORT_VLAN_ID, IS_REQUIRED, IEEE_VIRTUAL_ETH, ADDL_VLAN_IDS, IS_TRUNK, MAC_ADDR from "
               "TOVKCFGEth_" +
               suffix + onLPAR +
               "UNION ALL select CASE WHEN ADAPTER_TYPE = 'server' then 'Server SCSI' else "
               "'Client SCSI' END " +
               remote + "TOVKCFGVSCSI_" + suffix + onLPAR +
               "UNION ALL select CASE WHEN ADAPTER_TYPE = 'server' then 'Server fiber channel' else 'Client fiber "
               "channel' END " +
               remote + "TOVKCFGVFC_" + suffix + onLPAR;
    }
    return "select " + GetColumnList() + " from TOVKCFGLPARS_" + suffix +
           " WHERE NAME = " + TovkTables::Literal(m_strName);
}

void CFolderTovkLPAR::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    if (!ListsRows())
    {
        list->AddColumn("Description", LVCFMT_LEFT);
        list->AddColumn("Value", LVCFMT_LEFT);
        return;
    }
    for (const CString& column : TovkTables::SplitColumns(GetColumnList()))
        list->AddColumn(TovkFolders::ColumnHeading(column), LVCFMT_LEFT);
}

CFolderTovkLPAR* CFolderTovkLPAR::MakePage(int page)
{
    auto* folder = new CFolderTovkLPAR(this, page, m_dataSet.suffix, m_dataSet.live);
    folder->m_strManagedSystem = m_strManagedSystem;
    folder->m_strName = m_strName;
    folder->m_strId = m_strId;
    folder->m_strPartitionType = m_strPartitionType;
    folder->m_iAllowPerfCollection = m_iAllowPerfCollection;
    return folder;
}

BOOL CFolderTovkLPAR::BuildList()
{
    if (m_iPage >= kCPU && m_iPage != 99)
        return BuildDetails();
    m_iPage = kGeneral;
    BuildDetails();
    std::vector<int> pages = {kCPU, kMemory};
    if (!m_dataSet.live)
        pages.insert(pages.end(), {kSlots, kVirtualAdapters});
    pages.push_back(kAdvanced);
    for (const int page : pages)
        AddChild(MakePage(page), -1);
    return TRUE;
}

BOOL CFolderTovkLPAR::BuildDetails()
{
    const std::vector<CString> columns = TovkTables::SplitColumns(GetColumnList());
    TovkFolders::RunList(*this, DetailsStatement(), m_dataSet.schema,
                         [&](CODBCDataManager& rows)
                         {
                             if (ListsRows())
                             {
                                 auto* row = new CFolderData(this, TovkTables::kDataFolderType);
                                 for (size_t i = 0; i < columns.size(); ++i)
                                     row->SetValue(static_cast<int>(i), Field(rows, columns[i]));
                                 AddChild(row, -1);
                                 return;
                             }
                             for (const CString& column : columns)
                             {
                                 auto* row = new CFolderData(this, TovkTables::kDataFolderType);
                                 row->SetValue(0, TovkFolders::ColumnHeading(column));
                                 row->SetValue(1, Field(rows, column));
                                 AddChild(row, -1);
                             }
                         });
    return TRUE;
}

bool CFolderTovkLPAR::EnablePerfCollection(bool enable)
{
    // The id goes into the console's command line: a number or nothing.
    if (!QRegularExpression(QStringLiteral("^[0-9]+$")).match(m_strId.Q()).hasMatch() ||
        m_strManagedSystem.IsEmpty())
        return false;
    const CString command = "chsyscfg -m " + CTovkConfig::ConsoleWord(m_strManagedSystem) + " -r lpar -i \"lpar_id=" +
                            m_strId + ",allow_perf_collection=" + (enable ? "1" : "0") + "\"";
    return TovkFolders::RunConsoleCommand(GetSystem(), static_cast<int>(GetDocument().m_iComponentType), command,
                                          "EnablePerfCol_" + TovkFolders::FileNamePart(m_strName) + ".txt");
}

int CFolderTovkLPAR::EnableMenuItems(CMenu* menu, BOOL /*fromTree*/)
{
    const BOOL enable = m_strManagedSystem.IsEmpty() ? FALSE : TRUE;
    EnableContextMenuItem(menu, 33575, enable);
    EnableContextMenuItem(menu, 33577, enable);
    return 0;
}

void CFolderTovkLPAR::SetPartitionConnectionDefaults(const CString& system, const CString& type)
{
    if (type == "Halvos")
    {
        CVantrelPreferences::SetConnectionDWORD(system, "Connect Timeout", 1000, FALSE);
        CVantrelPreferences::SetConnectionDWORD(system, "Signon Mode", 1, FALSE);
        return;
    }
    CVantrelPreferences::SetConnectionString(system, "Type", type, TRUE);
}

void CFolderTovkLPAR::OpenConnection()
{
    // The host check waits and lets the list rebuild: the folder may be gone after it.
    OpenPartitionConnection(CString(m_strName), CString(m_strPartitionType));
}

void CFolderTovkLPAR::OpenPartitionConnection(const CString& name, const CString& type)
{
    SetPartitionConnectionDefaults(name, type);
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    if (type == "Halvos")
    {
        CString user;
        CString password;
        if (app->CheckConnectionForWindow(dynamic_cast<IVantrelWindow*>(app), name, user, password, FALSE, FALSE, 0))
            GetConnectionListHost().OpenConnectionDlg(name);
        return;
    }
    // The partition windows of a console and of a Pellor server; any other system's files.
    const int component = type == "Tovk"     ? PartitionDataIds::kConnectionsComponentType
                          : type == "Pellor" ? CPellorTreeView::kComponentType
                                             : CFTPTreeView::kComponentType;
    app->OpenComponentWindow(name, component);
}
