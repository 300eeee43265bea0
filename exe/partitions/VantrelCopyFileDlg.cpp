#include "VantrelCopyFileDlg.h"

#include "CDataExchange.h"
#include "FolderDQCore.h"
#include "GridPlacement.h"
#include "PartitionDialogIds.h"

IMPLEMENT_DYNAMIC(CVantrelCopyFileDlg, CVantrelDlg)

using namespace PartitionDialogIds;

CVantrelCopyFileDlg::CVantrelCopyFileDlg(const CString& system, const std::vector<CFolder*>& folders, CWnd* parent)
    : CVantrelDlg(kCopyFileDialog, system, parent, FALSE), m_folders(folders)
{
}

BOOL CVantrelCopyFileDlg::OnInitDialog()
{
    SetSmallIcon(kCopyFileIcon);
    CVantrelDlg::OnInitDialog();
    if (m_folders.size() == 1)
    {
        if (auto* node = dynamic_cast<CFolderDQCore*>(m_folders.front()))
            m_strSource = m_strTarget = node->GetFullPath();
    }
    else if (m_folders.size() > 1)
    {
        m_strSource = "Multiple selections";
        m_strTarget.Empty();
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCopyFileDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(kCopySourceEdit), m_strSource);
    DDX_Text(dx, static_cast<int>(kCopyTargetEdit), m_strTarget);
}

void CVantrelCopyFileDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    m_strTarget.Trim();
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

// The source on the first row, the target on the second, OK and Cancel at the right of the third.
void CVantrelCopyFileDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 3;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(kCopySourceLabel), 0, 2, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kCopySourceEdit), 2, 10, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kCopyTargetLabel), 0, 2, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kCopyTargetEdit), 2, 10, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 7, 8.5, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, rows - 1, bFirstPass);
}
