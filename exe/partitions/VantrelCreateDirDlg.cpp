#include "VantrelCreateDirDlg.h"

#include "CDataExchange.h"
#include "GridPlacement.h"
#include "PartitionDialogIds.h"

IMPLEMENT_DYNAMIC(CVantrelCreateDirDlg, CVantrelDlg)

using namespace PartitionDialogIds;

CVantrelCreateDirDlg::CVantrelCreateDirDlg(const CString& directory, const CString& system, CWnd* parent)
    : CVantrelCreateDirDlg(kCreateDirDialog, kCreateDirIcon, directory, system, parent)
{
}

CVantrelCreateDirDlg::CVantrelCreateDirDlg(UINT templateId, UINT iconId, const CString& directory,
                                           const CString& system, CWnd* parent)
    : CVantrelDlg(templateId, system, parent, FALSE), m_strDirectory(directory), m_iIconId(iconId)
{
}

BOOL CVantrelCreateDirDlg::OnInitDialog()
{
    SetSmallIcon(m_iIconId);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCreateDirDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kDirectoryEdit), m_strDirectory);
}

void CVantrelCreateDirDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    m_strDirectory.Trim();
    // The base's OK reads the controls again.
    UpdateData(FALSE);
    if (m_strDirectory.IsEmpty())
    {
        SetError("The new directory cannot be blank.", 0, static_cast<int>(kDirectoryEdit), 0, FALSE, FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

// The label and the path on the first row, OK and Cancel at the right of the second.
void CVantrelCreateDirDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 2;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(kDirectoryLabel), 0, 2, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kDirectoryEdit), 2, 10, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 7, 8.5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, rows - 1, bFirstPass);
}
