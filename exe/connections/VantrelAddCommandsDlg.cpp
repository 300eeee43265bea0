#include "VantrelAddCommandsDlg.h"

#include "ConnectionDlgIds.h"
#include "VantrelPreferences.h"
#include "VantrelSystemSelectionDlg.h"

#include "CDataExchange.h"

IMPLEMENT_DYNAMIC(CVantrelAddCommandsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelAddCommandsDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_ADDCMD_BROWSE, OnBrowseSystems)
ON_EN_CHANGE(IDC_CONN_SYSTEM, OnSystemsChanged)
END_MESSAGE_MAP()

CVantrelAddCommandsDlg::CVantrelAddCommandsDlg(const CString& systems, BOOL sql, const CString& commands,
                                               CWnd* parent)
    : CVantrelDlg(IDD_ADD_COMMANDS, systems, parent, FALSE), m_strCommands(commands), m_bSQL(sql)
{
    if (systems.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystemsPreference, "");
}

CVantrelAddCommandsDlg::~CVantrelAddCommandsDlg()
{
    // Kept also after Cancel: the next dialog without a system starts from it.
    if (!m_strSystemName.IsEmpty())
        CVantrelPreferences::SetString(kSystemsPreference, m_strSystemName, TRUE);
}

BOOL CVantrelAddCommandsDlg::OnInitDialog()
{
    SetSmallIcon(IDI_ADD_COMMANDS);
    CVantrelDlg::OnInitDialog();
    if (m_bSQL)
    {
        SetTitleWithSystem(AppendSystemName("Add SQL Statement(s)"));
        SetDlgItemText(static_cast<int>(IDC_CONN_TOP_LABEL),
                       "Use this window to add the desired SQL Statement(s) to the Remote SQL Statement Status View.   "
                       "To add multiple SQL statements, separate them with semicolons.  Separate multiple systems with "
                       "commas if you wish to run the same SQL statements on multiple partitions.");
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelAddCommandsDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CONN_SYSTEM), m_strSystemName);
    DDX_Text(dx, static_cast<int>(IDC_ADDCMD_COMMANDS), m_strCommands);
}

void CVantrelAddCommandsDlg::OnSystemsChanged()
{
    // Followed as typed, so that a Cancel still remembers it.
    if (m_bInitDone)
        GetDlgItemText(static_cast<int>(IDC_CONN_SYSTEM), m_strSystemName);
}

void CVantrelAddCommandsDlg::OnBrowseSystems()
{
    CVantrelSystemSelectionDlg dialog(this, m_strSystemName, "Select the desired system(s) below:",
                                      "System selection", TRUE, "Halvos");
    if (dialog.DoModal() != IDOK)
        return;
    m_strSystemName = dialog.m_strSystems;
    UpdateData(FALSE);
}

void CVantrelAddCommandsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_strSystemName.TrimRight();
    m_strCommands.TrimRight();
    if (m_strSystemName.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), "A value must be provided for the System(s) field.", MB_OK, "", 0,
                       static_cast<int>(IDC_CONN_SYSTEM), FALSE);
        return;
    }
    if (m_strCommands.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(),
                       m_bSQL ? "An SQL statement must be provided before continuing."
                              : "A command must be provided before continuing.",
                       MB_OK, "", 0, static_cast<int>(IDC_ADDCMD_COMMANDS), FALSE);
        return;
    }
    // The closing data exchange reads the fields again.
    UpdateData(FALSE);
    CVantrelDlg::OnOK();
}

void CVantrelAddCommandsDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 14;
    m_grid.m_dColumns = 6;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const double rows = m_grid.m_dRows;
    PlaceInRows(IDC_ADDCMD_HEADING, 0, 1, r, r + 1, bFirstPass);
    PlaceInRows(IDC_CONN_TOP_LABEL, 0, 1, r + 1, r + 3, bFirstPass);
    PlaceInRows(IDC_CONN_SECOND_LABEL, 0, Break(1), r + 3, r + 4, bFirstPass);
    PlaceInRows(IDC_CONN_SYSTEM, Break(1), Break(5), r + 3, r + 4, bFirstPass);
    PlaceInRows(IDC_ADDCMD_BROWSE, Break(5), 1, r + 3, r + 4, bFirstPass);
    // The command box grows with the dialog.
    PlaceControl(static_cast<int>(IDC_ADDCMD_COMMANDS), 0, (r + 4) / rows, 1, (rows - 1) / rows, bFirstPass, r + 4,
                 nullptr, 1);
    PlaceInRows(IDOK, Break(4), Break(5), rows - 1, rows, bFirstPass);
    PlaceInRows(IDCANCEL, Break(5), 1, rows - 1, rows, bFirstPass);
}
