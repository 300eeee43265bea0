#include "VantrelNewLibDlg.h"

#include "CDataExchange.h"
#include "FieldTips.h"
#include "GridPlacement.h"
#include "ObjectInputIds.h"
#include "TreeLinks.h"

IMPLEMENT_DYNAMIC(CVantrelNewLibDlg, CVantrelDlg)

namespace
{
const FieldTip kNewLibTips[] = {
    {IDC_NEWLIB_NAME, IDC_NEWLIB_NAME_LABEL, "The name of the new library to create.  It must not exist."},
    {IDC_NEWLIB_DESCRIPTION, IDC_NEWLIB_DESCRIPTION_LABEL, "An optional description to give the library."},
    {IDC_NEWLIB_ASP, IDC_NEWLIB_ASP_LABEL,
     "This is the ASP number to create the new library in.  This must be an ASP number from 1-32 or type the "
     "value *ASPDEV and spcify the ASP device name below."},
    {IDC_NEWLIB_ASPDEV, IDC_NEWLIB_ASPDEV_LABEL,
     "This is the ASP device name to create the new library in.  If using this option the ASP number parameter "
     "must be set to *ASPDEV."},
};
} // namespace

CVantrelNewLibDlg::CVantrelNewLibDlg(const CString& system, CWnd* parent)
    : CVantrelDlg(IDD_NEW_LIBRARY, system, parent, FALSE)
{
}

void CVantrelNewLibDlg::Install()
{
    NewLibraryDialogLink().Set(
        [](CWnd* parent, const CString& system, NewLibraryValues& values)
        {
            CVantrelNewLibDlg dialog(system, parent);
            dialog.m_strLibName = values.m_strName;
            dialog.m_strDescription = values.m_strDescription;
            dialog.m_strASPNumber = values.m_strAspNumber;
            dialog.m_strASPDevice = values.m_strAspDevice;
            if (dialog.DoModal() != IDOK)
                return false;
            values.m_strName = dialog.m_strLibName;
            values.m_strDescription = dialog.m_strDescription;
            values.m_strAspNumber = dialog.m_strASPNumber;
            values.m_strAspDevice = dialog.m_strASPDevice;
            return true;
        });
}

BOOL CVantrelNewLibDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    AddFieldTips(*this, kNewLibTips);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelNewLibDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_NEWLIB_NAME), m_strLibName);
    DDX_Text(dx, static_cast<int>(IDC_NEWLIB_DESCRIPTION), m_strDescription);
    DDX_Text(dx, static_cast<int>(IDC_NEWLIB_ASP), m_strASPNumber);
    DDX_CBString(dx, static_cast<int>(IDC_NEWLIB_ASPDEV), m_strASPDevice);
}

// One row a field, its label beside it; OK and Cancel at the right of the first two rows.
void CVantrelNewLibDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 4;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const std::pair<UINT, UINT> rows[] = {{IDC_NEWLIB_NAME_LABEL, IDC_NEWLIB_NAME},
                                          {IDC_NEWLIB_DESCRIPTION_LABEL, IDC_NEWLIB_DESCRIPTION},
                                          {IDC_NEWLIB_ASP_LABEL, IDC_NEWLIB_ASP},
                                          {IDC_NEWLIB_ASPDEV_LABEL, IDC_NEWLIB_ASPDEV}};
    for (int i = 0; i < 4; ++i)
    {
        PlaceInColumns(*this, static_cast<int>(rows[i].first), 0, 2, r + i, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(rows[i].second), 2, 6.25, r + i, bFirstPass);
    }
    PlaceInColumns(*this, static_cast<int>(IDOK), 6.5, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.5, 8, r + 1, bFirstPass);
}
