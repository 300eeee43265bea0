#include "VantrelProgressWnd.h"

#include "CProgressCtrl.h"
#include "ThreadHelpers.h"
#include "UiResourceIds.h"
#include "VantrelWindow.h"

BEGIN_MESSAGE_MAP(CVantrelProgressWnd, CVantrelDlg)
ON_BN_CLICKED(IDC_PROGRESS_CANCEL, OnCancelButton)
ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

CVantrelProgressWnd::CVantrelProgressWnd(CWnd* parent) : CVantrelDlg(IDD_PROGRESS, CString(), parent, FALSE)
{
    DoModeless();
}

BOOL CVantrelProgressWnd::OnInitDialog()
{
    SetSmallIcon(IDI_PROGRESS);
    CVantrelDlg::OnInitDialog();
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->SetStep(1);
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelProgressWnd::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, IDC_PROGRESS_TEXT, m_strText);
}

CProgressCtrl* CVantrelProgressWnd::GetProgressCtrl() const
{
    return dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS_BAR));
}

void CVantrelProgressWnd::StepIt()
{
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->StepIt();
}

void CVantrelProgressWnd::SetRange(int low, int high)
{
    if (CProgressCtrl* progress = GetProgressCtrl())
        progress->SetRange32(low, high);
}

void CVantrelProgressWnd::SetText(const CString& text)
{
    m_strText = text;
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

void CVantrelProgressWnd::PumpMessages()
{
    if (!m_bCancelled)
        PeekAndPump();
}

void CVantrelProgressWnd::OnCancel()
{
    m_bCancelled = TRUE;
    CVantrelDlg::OnCancel();
}

void CVantrelProgressWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    if ((nID & 0xFFF0) == SC_CLOSE)
    {
        OnCancel();
        return;
    }
    CVantrelDlg::OnSysCommand(nID, lParam);
}

void CVantrelProgressWnd::ShowOnTop()
{
    if (!GetSafeHwnd())
        return;
    BringWindowToTop();
    ShowWindow(SW_SHOW);
}

void CVantrelProgressWnd::Install()
{
    SetProgressWindowFactory([](IVantrelWindow* parent) -> std::unique_ptr<IProgressWindow>
                             { return std::make_unique<CVantrelProgressWnd>(dynamic_cast<CWnd*>(parent)); });
}
