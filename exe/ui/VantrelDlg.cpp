#include "VantrelDlg.h"

#include "WindowRouting.h"

BEGIN_MESSAGE_MAP(CVantrelDlg, CDialogEx)
ON_WM_SIZE()
END_MESSAGE_MAP()

CVantrelDlg::CVantrelDlg(UINT templateId, CWnd* parent) : CDialogEx(templateId, parent), CVantrelResizer(this, 0)
{
    m_nViewKind = kViewDialog;
}

BOOL CVantrelDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetOwnWnd(this);
    InitResizer();
    return TRUE;
}

void CVantrelDlg::OnOK()
{
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CVantrelDlg::OnOK");
        return;
    }
    CDialogEx::OnOK();
}

void CVantrelDlg::OnCancel()
{
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, "CVantrelDlg::OnCancel");
        return;
    }
    CDialogEx::OnCancel();
}

void CVantrelDlg::OnSize(UINT, int, int)
{
    if (IsInitialised())
        RepositionControls(TRUE);
}

CString CVantrelDlg::GetPositionName() const
{
    CString name;
    name.Format("%u", GetTemplateID());
    return name;
}
