#include "QXStrWizBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CQXStrWizBrowseDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CQXStrWizBrowseDlg, CVantrelDlg)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CQXStrWizBrowseDlg::CQXStrWizBrowseDlg(UINT templateId, const CString& system, CWnd* parent)
    : CVantrelDlg(templateId, system, parent, FALSE)
{
}

CQXStrWizBrowseDlg::~CQXStrWizBrowseDlg()
{
    ReleaseData();
}

void CQXStrWizBrowseDlg::ReleaseData()
{
    // The manager refers to the definition.
    m_pManager.reset();
    m_pDefinition.reset();
}

void CQXStrWizBrowseDlg::SetSelection(const CString& text)
{
    m_strSelection = text;
    m_strSelection.MakeUpper();
}

void CQXStrWizBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
}

BOOL CQXStrWizBrowseDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    RestoreWindowPosition();
    return TRUE;
}

BOOL CQXStrWizBrowseDlg::DoInit()
{
    m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetSQL(m_strSQL);
    m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_list.Init(this);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    m_list.EndFill(TRUE);
    SetTitleWithSystem(CString());
    UpdateData(FALSE);
    ClearLoadingMessage();
    return CVantrelDlg::DoInit();
}

LRESULT CQXStrWizBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    // The run's end reaches the dialog as the manager's owner: the list takes its rows.
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CQXStrWizBrowseDlg::OnDestroy()
{
    // Closing first: rows that still arrive are not taken.
    m_bDestroying = TRUE;
    ReleaseData();
    CVantrelDlg::OnDestroy();
}

void CQXStrWizBrowseDlg::ShowMessage(const CString& text)
{
    SetError(text, 0, 0, 0, FALSE, FALSE);
}

int CQXStrWizBrowseDlg::CountPicked()
{
    ShowMessage(CString());
    UpdateData(TRUE);
    return m_list.GetSafeHwnd() ? static_cast<int>(m_list.GetSelectedCount()) : 0;
}

void CQXStrWizBrowseDlg::OnOK()
{
    static const char* const kFunction = "CQXStrWizBrowseDlg::OnOK";
    if (IsSQLRunning() || IsBusy())
    {
        const CString text = CString("Interface already in use.") + kFunction;
        ShowMessage(text);
        VANTREL_LOG(text, LOG_ERROR, kFunction);
        return;
    }
    SetBusy(TRUE, FALSE);
    BeginWaitCursor();
    UpdateData(TRUE);
    m_strSelection.Empty();
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_strSelection += GetListCellText(&m_list, row, 0).Trim() + ", ";
    m_strSelection = m_strSelection.Left(m_strSelection.GetLength() - 2);
    EndWaitCursor();
    SetBusy(FALSE, FALSE);
    CVantrelDlg::OnOK();
}

void CQXStrWizBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(kHeader, 0, Break(6), r, r + 2, bFirstPass);
    PlaceInRows(IDOK, Break(6), 1, r, r + 1, bFirstPass);
    PlaceInRows(IDCANCEL, Break(6), 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(kList, 0, 1, r + 2, m_grid.m_dRows, bFirstPass);
}
