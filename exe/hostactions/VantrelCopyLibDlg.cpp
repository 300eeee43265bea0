#include "VantrelCopyLibDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CopyRenameIds.h"
#include "FieldTips.h"
#include "FolderLinks.h"
#include "GridPlacement.h"
#include "HostNames.h"
#include "WinApp.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelCopyLibDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCopyLibDlg, CVantrelDlg)
ON_CBN_DROPDOWN(IDC_CPYLIB_TO, OnDropDownLibrary)
END_MESSAGE_MAP()

namespace
{
constexpr int kCopyLibErrorKind = 0;

const FieldTip kCopyLibTips[] = {
    {IDC_CPYLIB_FROM, IDC_CPYLIB_FROM_LABEL, "Displays the name of the library to be copied."},
    {IDC_CPYLIB_TO, IDC_CPYLIB_TO_LABEL, "The name of the library to copy the library to."},
};
} // namespace

CVantrelCopyLibDlg::CVantrelCopyLibDlg(const CString& system, const CString& library, CWnd* parent)
    : CVantrelDlg(IDD_COPY_LIBRARY, system, parent, FALSE), m_strLibrary(library)
{
    m_strInstructions =
        "This option lets you make a copy of a library into a new library.  You can specify an existing library to "
        "copy objects into or type a new library name and it will be created.  Only objects that can be copied using "
        "the CRTDUPOBJ command will be copied.\r\n\r\n"
        "Type a value in the To library field and press Enter to filter by generic name.";
}

void CVantrelCopyLibDlg::Install()
{
    CopyLibraryDialogLink().Set(
        [](const CString& system, const CString& library, CString& target)
        {
            CVantrelCopyLibDlg dialog(system, library, AfxGetMainWnd());
            if (dialog.DoModal() != IDOK)
                return false;
            target = dialog.m_strTargetLibrary;
            return true;
        });
}

BOOL CVantrelCopyLibDlg::OnInitDialog()
{
    SetSmallIcon(IDI_COPY_LIBRARY);
    CVantrelDlg::OnInitDialog();
    AddFieldTips(*this, kCopyLibTips);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCopyLibDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CPYLIB_TEXT), m_strInstructions);
    DDX_Text(dx, static_cast<int>(IDC_CPYLIB_FROM), m_strLibrary);
    DDX_Control(dx, static_cast<int>(IDC_CPYLIB_TO), m_cbLibrary);
    CLibraryDropDown::ExchangeText(dx, m_cbLibrary, m_strTargetLibrary);
}

void CVantrelCopyLibDlg::OnDropDownLibrary()
{
    m_libraries.Load(*this, m_cbLibrary);
}

void CVantrelCopyLibDlg::OnOK()
{
    static const char* const kFunction = "CVantrelCopyLibDlg::OnOK";
    SetError("", kCopyLibErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, kFunction);
        return;
    }
    {
        CBusyGuard<CVantrelCopyLibDlg> busy(this, FALSE);
        UpdateData(TRUE);
        // Enter in the library field filters the list by the typed generic name.
        if (CLibraryDropDown::HasFocus(m_cbLibrary))
        {
            m_cbLibrary.ShowDropDown(TRUE);
            return;
        }
        m_strTargetLibrary.Trim();
        m_strTargetLibrary.MakeUpper();
        UpdateData(FALSE);
        // Whether it exists is left to the copy, which makes it when it does not.
        if (!IsHostObjectName(m_strTargetLibrary))
        {
            ShowMessageBox(GetSafeHwnd(), "The new library name is invalid.", MB_OK, CString(), kCopyLibErrorKind,
                           static_cast<int>(IDC_CPYLIB_TO), FALSE);
            return;
        }
    }
    VANTREL_LOG("Copy " + m_strLibrary + " to " + m_strTargetLibrary, LOG_DEBUG, kFunction);
    CVantrelDlg::OnOK();
}

// The instructions over three rows, a row each for the two libraries, OK and Cancel below.
void CVantrelCopyLibDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 6;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_CPYLIB_TEXT), 0, 8, r, bFirstPass, 3);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYLIB_FROM_LABEL), 0, 2, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYLIB_FROM), 2, 5, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYLIB_TO_LABEL), 0, 2, r + 4, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYLIB_TO), 2, 5, r + 4, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 5.5, 6.75, rows - 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, rows - 1, bFirstPass);
}
