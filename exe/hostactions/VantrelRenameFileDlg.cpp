#include "VantrelRenameFileDlg.h"

#include "CDataExchange.h"
#include "CopyRenameIds.h"
#include "GridPlacement.h"

IMPLEMENT_DYNAMIC(CVantrelRenameFileDlg, CVantrelDlg)

namespace
{
constexpr int kRenameFileErrorKind = 0;
} // namespace

CVantrelRenameFileDlg::CVantrelRenameFileDlg(const CString& system, const CString& name, CWnd* parent)
    : CVantrelDlg(IDD_RENAME_FILE, system, parent, FALSE), m_strOldName(name), m_strNewName(name)
{
}

bool CVantrelRenameFileDlg::IsFileName(const CString& name)
{
    return !name.IsEmpty() && name != "." && name != ".." && name.Find('/') < 0 && name.Find(QChar(0)) < 0;
}

BOOL CVantrelRenameFileDlg::OnInitDialog()
{
    SetSmallIcon(IDI_RENAME_OBJECT);
    CVantrelDlg::OnInitDialog();
    m_strNewName = m_strOldName;
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelRenameFileDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_RENAME_FILE_OLD), m_strOldName);
    DDX_Text(dx, static_cast<int>(IDC_RENAME_FILE_NEW), m_strNewName);
}

void CVantrelRenameFileDlg::OnOK()
{
    SetError("", kRenameFileErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    m_strNewName.Trim();
    UpdateData(FALSE);
    // The openers hand the name to move commands: it may name a file, never another folder.
    if (!IsFileName(m_strNewName))
    {
        SetError("The name specified is not valid.", kRenameFileErrorKind, static_cast<int>(IDC_RENAME_FILE_NEW), 0, FALSE,
                 FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

// The old name, then the new one; the field column grows with the dialog.
void CVantrelRenameFileDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 3;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_FILE_OLD_LABEL), 0, 2, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_FILE_OLD), 2, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_FILE_NEW_LABEL), 0, 2, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_RENAME_FILE_NEW), 2, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
