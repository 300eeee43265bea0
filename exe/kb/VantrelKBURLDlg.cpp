#include "VantrelKBURLDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "KBCaches.h"
#include "KBStatement.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelKBURLDlg, CVantrelDlg)

CVantrelKBURLDlg::CVantrelKBURLDlg(const CKBDocInfo& info, int mode, CWnd* parent)
    : CVantrelDlg(kTemplate, info.GetField(13), parent), m_strFolder(info.GetField(2)), m_strOwner(info.GetField(4)),
      m_strURL(info.GetField(9)), m_strDescription(info.GetField(10)), m_info(info),
      m_strURLAtOpening(info.GetField(9)), m_iMode(mode)
{
}

BOOL CVantrelKBURLDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(kFolderCombo)))
    {
        combo->ResetContent();
        for (const CString& name : CKBCaches::ShownFolderNames(m_strSystemName, this))
            combo->AddString(name.GetString());
    }
    UpdateData(FALSE);
    return TRUE;
}

void CVantrelKBURLDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    if (GetDlgItem(kFolderCombo))
        DDX_CBStringExact(pDX, kFolderCombo, m_strFolder);
    DDX_Text(pDX, kOwnerEdit, m_strOwner);
    DDX_Text(pDX, kUrlEdit, m_strURL);
    DDX_Text(pDX, kDescriptionEdit, m_strDescription);
}

CString CVantrelKBURLDlg::UpdateStatement() const
{
    CString owner = m_strOwner;
    owner.Trim();
    owner.Replace(",", ";");
    CString description = m_strDescription;
    description.Trim();
    ConvertHtmlEntities(description, true);
    CString url = m_strURL;
    url.Trim();
    // Only the link: a document row with the same URL keeps its values.
    return "UPDATE QUSRSYS/QAZKMKB1 SET TYPE = " + SqlLiteral(m_strFolder) + ", REQUESTOR = " + SqlLiteral(owner) +
           ", DESC = " + SqlLiteral(description) + ", MODIFIEDDATE = CURRENT TIMESTAMP, URL = " + SqlLiteral(url) +
           " WHERE URL = " + SqlLiteral(m_strURLAtOpening) + " AND DOCID = ''";
}

void CVantrelKBURLDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    if (CString(m_strURL).Trim().IsEmpty())
    {
        MsgBox(this, kBlankUrl, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (CString(m_strDescription).Trim().IsEmpty())
    {
        MsgBox(this, kBlankDescription, MB_OK | MB_ICONINFORMATION);
        return;
    }
    CString error;
    if (!RunKBStatement(m_strSystemName, this, UpdateStatement(), error))
    {
        MsgBox(this, kUpdateFailed + error, MB_OK | MB_ICONERROR);
        return;
    }
    CVantrelDlg::OnOK();
}
