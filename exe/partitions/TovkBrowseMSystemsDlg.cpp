#include "TovkBrowseMSystemsDlg.h"

#include "CListCtrl.h"
#include "GridPlacement.h"
#include "TovkConfig.h"
#include "TovkDialogIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CTovkBrowseMSystemsDlg, CVantrelDlg)

using namespace TovkDialogIds;

CTovkBrowseMSystemsDlg::CTovkBrowseMSystemsDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(kBrowseMSystemsDialog, system, parent, FALSE)
{
}

BOOL CTovkBrowseMSystemsDlg::OnInitDialog()
{
    SetSmallIcon(kBrowseMSystemsIcon);
    CVantrelDlg::OnInitDialog();
    const bool exclude = CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0;
    SetWindowText(exclude ? CString("Select managed systems") : "Select managed systems from " + m_strSystemName);
    // An empty text: the window's, with the system unless names are excluded.
    SetTitleWithSystem(CString());
    CTovkConfig helper(m_strSystemName);
    helper.SetManagedSystems(CString(), false);
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(kManagedSystemList))))
    {
        list->InsertColumn(0, "Managed system");
        int row = 0;
        for (const CString& name : helper.m_vecManagedSystems)
            list->InsertItem(row++, name.GetString());
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

CString CTovkBrowseMSystemsDlg::SelectedNames()
{
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(static_cast<int>(kManagedSystemList)));
    if (!list || static_cast<int>(list->GetSelectedCount()) == list->GetItemCount())
        return CString();
    CString names;
    for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
        names += (names.IsEmpty() ? "" : ", ") + list->GetItemText(row, 0);
    return names;
}

void CTovkBrowseMSystemsDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    m_strSelection = SelectedNames();
    CVantrelDlg::OnOK();
}

// The list fills the dialog; OK and Cancel at its lower right.
void CTovkBrowseMSystemsDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kManagedSystemList), 0, 10, m_dCurrentRow, bFirstPass,
                   rows - 1 - m_dCurrentRow);
    PlaceInColumns(*this, static_cast<int>(IDOK), 6, 8, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8, 10, rows - 1, bFirstPass);
}
