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

IMPLEMENT_DYNAMIC(CLinkBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CLinkBrowseDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_PCL_SELECT_ALL, OnSelectAll)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CLinkBrowseDlg::CLinkBrowseDlg(const CString& system, const CString& library, const CString& collection,
                               const CString& snapshotLibrary, const CString& snapshotTable, CWnd* parent)
    : CVantrelDlg(IDD_PC_LINK_BROWSE, system, parent, FALSE), m_strVKLibrary(library), m_strVKCollection(collection),
      m_strSnapshotLibrary(snapshotLibrary), m_strSnapshotTable(snapshotTable)
{
}

CLinkBrowseDlg::~CLinkBrowseDlg()
{
    m_pManager.reset();
    m_pDefinition.reset();
}

void CLinkBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PCL_DESCRIPTION, m_strDescription);
    DDX_Control(pDX, IDC_PCL_LIST, m_list);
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
    if (IsSQLRunning() || m_pManager)
        return;
    UpdateData(TRUE);
    m_pDefinition = std::make_unique<CPlanCacheDataDefinition>(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetOwnerWnd(this);
    m_pDefinition->SetSQL(LinkStatements::CommonHashesWithUse(m_strVKLibrary, m_strVKCollection, m_strSnapshotLibrary,
                                                              m_strSnapshotTable,
                                                              GetQQCColumnForVRM(TextToInt(GetSystemVRM()))));
    m_pDefinition->PrepareDefinition();
    m_pDefinition->m_vecPreSQLStatements = {LinkStatements::ThreadFileAlias(m_strVKLibrary, m_strVKCollection)};
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_pManager->m_vecPreSQLStatements = m_pDefinition->m_vecPreSQLStatements;
    m_list.Init(this);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    m_list.EnableWindow(TRUE);
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
}

LRESULT CLinkBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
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
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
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
    constexpr double rows = 10;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_PCL_DESCRIPTION, 0, 6, 0, 1);
    place(IDOK, 6, 8, 0, 1);
    place(IDC_PCL_LIST_LABEL, 0, 4, 1, 2);
    place(IDC_PCL_SELECT_ALL, 4, 6, 1, 2);
    place(IDCANCEL, 6, 8, 1, 2);
    place(IDC_PCL_LIST, 0, 8, 2, rows);
}
