#include "VantrelPreferencesSQLConfigureDlg.h"

#include "CDataExchange.h"
#include "LocalFileHelpers.h"
#include "PreferencesIds.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPaths.h"
#include "Workstation.h"

using namespace PreferencesIds;

IMPLEMENT_DYNAMIC(CVantrelPreferencesSQLConfigureDlg, CVantrelDlg)

CVantrelPreferencesSQLConfigureDlg::CVantrelPreferencesSQLConfigureDlg(CWnd* parent)
    : CVantrelDlg(kSQLConfigureTemplate, parent)
{
    CString path = CustomizedPath();
    if (!LocalFileExists(path))
        path = ShippedPath();
    if (LocalFileExists(path))
        ReadLocalTextFile(path, m_strText);
    // Bare line feeds show as lines too.
    if (m_strText.Find("\r\n") == -1)
        m_strText.Replace("\n", "\r\n");
}

CString CVantrelPreferencesSQLConfigureDlg::CustomizedPath()
{
    return CVantrelPaths::JoinPath(GetAppDataDir(), "QAQQINICustomized.txt");
}

CString CVantrelPreferencesSQLConfigureDlg::ShippedPath()
{
    return CVantrelPaths::JoinPath(GetExeDir(), "QAQQINI.txt");
}

bool CVantrelPreferencesSQLConfigureDlg::IsValidOptionsText(const CString& text)
{
    CString copy = text;
    TrimUpper(copy);
    if (copy.IsEmpty())
        return true;
    int start = 0;
    while (start <= copy.GetLength())
    {
        int end = copy.Find("\r\n", start);
        if (end == -1)
            end = copy.GetLength();
        const CString line = copy.Mid(start, end - start);
        const int semicolon = line.Find(';');
        if (semicolon == -1)
            return false;
        CString name = line.Left(semicolon);
        CString value = line.Mid(semicolon + 1);
        if (name.Trim().IsEmpty() || value.Trim().IsEmpty())
            return false;
        start = end + 2;
    }
    return true;
}

BOOL CVantrelPreferencesSQLConfigureDlg::OnInitDialog()
{
    SetSmallIcon(kSQLConfigureIcon);
    return CVantrelDlg::OnInitDialog();
}

void CVantrelPreferencesSQLConfigureDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, kSQLConfigureText, m_strText);
}

BOOL CVantrelPreferencesSQLConfigureDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    if (m_strText.IsEmpty())
        SetError("Unable to locate QAQQINI.txt", 0, 0, 0, FALSE, FALSE);
    else
        ClearLoadingMessage();
    return TRUE;
}

void CVantrelPreferencesSQLConfigureDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (!IsValidOptionsText(m_strText))
    {
        SetError("Each line must contain a parameter name, a semicolon and a value.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CString error;
    CUtil util(this);
    if (!util.WriteFileText(CustomizedPath(), m_strText, error))
    {
        SetError(error, 0, 0, 0, FALSE, FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}
