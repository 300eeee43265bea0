#include "LinkBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "HostNames.h"
#include "LinkStatements.h"
#include "ODBCDataManager.h"
#include "PlanCacheDataDefinition.h"
#include "SqlMessages.h"
#include "SqlPerfResourceIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CLinkBrowseDlg, CListBrowseDlg)

BEGIN_MESSAGE_MAP(CLinkBrowseDlg, CListBrowseDlg)
ON_BN_CLICKED(IDC_PCL_SELECT_ALL, OnSelectAll)
END_MESSAGE_MAP()

CLinkBrowseDlg::CLinkBrowseDlg(const CString& system, const CString& library, const CString& collection,
                               const CString& snapshotLibrary, const CString& snapshotTable, CWnd* parent)
    : CListBrowseDlg(IDD_PC_LINK_BROWSE, system, parent, IDC_PCL_LIST, RunState::Ignored, DoubleClick::Ignored),
      m_strVKLibrary(library), m_strVKCollection(collection), m_strSnapshotLibrary(snapshotLibrary),
      m_strSnapshotTable(snapshotTable)
{
}

void CLinkBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBrowseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCL_DESCRIPTION, m_strDescription);
}

BOOL CLinkBrowseDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_LINK_BROWSE);
    CVantrelDlg::OnInitDialog();
    AddToolTip(IDC_PCL_LIST, "QRO hash found in both the PC snapshot and Vorsker collection", 0);
    AddToolTip(IDC_PCL_LIST_LABEL, "QRO hash found in both the PC snapshot and Vorsker collection", 0);
    m_list.SetSystem(m_strSystemName);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CLinkBrowseDlg::DoInit()
{
    RunQuery();
    return CVantrelDlg::DoInit();
}

void CLinkBrowseDlg::RunQuery()
{
    if (IsSQLRunning() || GetListDataManager())
        return;
    UpdateData(TRUE);
    auto definition = std::make_unique<CPlanCacheDataDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetOwnerWnd(this);
    definition->SetSQL(LinkStatements::CommonHashesWithUse(m_strVKLibrary, m_strVKCollection, m_strSnapshotLibrary,
                                                           m_strSnapshotTable,
                                                           GetQQCColumnForVRM(TextToInt(GetSystemVRM()))));
    definition->PrepareDefinition();
    definition->m_vecPreSQLStatements = {LinkStatements::ThreadFileAlias(m_strVKLibrary, m_strVKCollection)};
    const std::vector<CString> preStatements = definition->m_vecPreSQLStatements;
    MakeListManager(std::move(definition)).m_vecPreSQLStatements = preStatements;
    m_list.Init(this);
    AttachList();
    m_list.EnableWindow(TRUE);
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
}

void CLinkBrowseDlg::OnSelectAll()
{
    m_list.SelectAll();
}

void CLinkBrowseDlg::OnOK()
{
    static const char* const kFunction = "CLinkBrowseDlg::OnOK";
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsSQLRunning() || IsBusy())
    {
        CancelRunningSQL();
        const CString text = CString("Interface already in use.") + kFunction;
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    UpdateData(TRUE);
    if (m_list.GetSelectedCount() == 0)
    {
        ShowMessageBox(GetSafeHwnd(), "Please select at least one QRO hash before closing this window.", MB_OK,
                       "No QRO hash selected", 0, 0, FALSE);
        return;
    }
    CString hashes;
    std::vector<int> rows;
    m_list.GetSelectedRows(rows);
    for (const int row : rows)
    {
        if (!hashes.IsEmpty())
            hashes += ", ";
        hashes += GetListCellText(&m_list, row, 0).Trim();
    }
    m_strSelectedQROHashes = hashes;
    CVantrelDlg::OnOK();
}

void CLinkBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    LayOutGrid(10, 8, bFirstPass,
               {{IDC_PCL_DESCRIPTION, 0, 6, 0, 1},
                {IDOK, 6, 8, 0, 1},
                {IDC_PCL_LIST_LABEL, 0, 4, 1, 2},
                {IDC_PCL_SELECT_ALL, 4, 6, 1, 2},
                {IDCANCEL, 6, 8, 1, 2},
                {IDC_PCL_LIST, 0, 8, 2, 10}});
}
