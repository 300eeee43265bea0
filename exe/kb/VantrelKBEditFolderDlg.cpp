#include "VantrelKBEditFolderDlg.h"

#include "CComboBox.h"
#include "KBCaches.h"

IMPLEMENT_DYNAMIC(CVantrelKBEditFolderDlg, CVantrelDlg)

CVantrelKBEditFolderDlg::CVantrelKBEditFolderDlg(const CString& systemName, CWnd* parent)
    : CVantrelDlg(kTemplate, systemName, parent)
{
}

BOOL CVantrelKBEditFolderDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kFolderCombo)))
    {
        combo->ResetContent();
        for (const CString& name : CKBCaches::ShownFolderNames(m_strSystemName, this))
            combo->AddString(name.GetString());
        // The entry that begins with the member's text: the first one when it is empty.
        combo->SelectString(-1, m_strFolder.GetString());
    }
    return TRUE;
}

void CVantrelKBEditFolderDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    if (GetDlgItem(kFolderCombo))
        DDX_Text(pDX, kFolderCombo, m_strFolder);
}
