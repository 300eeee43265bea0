#include "QXStrWizBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CQXStrWizBrowseDlg, CListBrowseDlg)

BEGIN_MESSAGE_MAP(CQXStrWizBrowseDlg, CListBrowseDlg)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CQXStrWizBrowseDlg::CQXStrWizBrowseDlg(UINT templateId, const CString& system, CWnd* parent)
    : CListBrowseDlg(templateId, system, parent, kList, RunState::Ignored, DoubleClick::Ignored)
{
}

void CQXStrWizBrowseDlg::SetSelection(const CString& text)
{
    m_strSelection = text;
    m_strSelection.MakeUpper();
}

BOOL CQXStrWizBrowseDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    RestoreWindowPosition();
    return TRUE;
}

BOOL CQXStrWizBrowseDlg::DoInit()
{
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetSQL(m_strSQL);
    definition->PrepareDefinition();
    MakeListManager(std::move(definition));
    m_list.Init(this);
    AttachList();
    m_list.EndFill(TRUE);
    SetTitleWithSystem(CString());
    UpdateData(FALSE);
    ClearLoadingMessage();
    return CVantrelDlg::DoInit();
}

void CQXStrWizBrowseDlg::OnDestroy()
{
    // Closing first: rows that still arrive are not taken.
    m_bDestroying = TRUE;
    DropListQuery();
    CListBrowseDlg::OnDestroy();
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
    std::vector<int> rows;
    m_list.GetSelectedRows(rows);
    for (const int row : rows)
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
