#include "VKCallStackProcNameDlg.h"

#include "CDataExchange.h"

IMPLEMENT_DYNAMIC(CVKCallStackProcNameDlg, CVantrelDlg)

CVKCallStackProcNameDlg::CVKCallStackProcNameDlg(const CString& strProcName, CWnd* pParent)
    : CVantrelDlg(kTemplateID, CString(), pParent), m_strProcName(strProcName)
{
    DoModeless();
}

void CVKCallStackProcNameDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    if (!m_editName.GetSafeHwnd())
        DDX_Control(pDX, kNameEdit, m_editName);
    DDX_Text(pDX, kNameEdit, m_strProcName);
}

void CVKCallStackProcNameDlg::SetProcName(const CString& strProcName)
{
    m_strProcName = strProcName;
    if (GetSafeHwnd())
        UpdateData(FALSE);
}
