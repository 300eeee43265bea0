#include "ESStrWizSelectSysMgrDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <initializer_list>

IMPLEMENT_DYNAMIC(CESStrWizSelectSysMgrDlg, CVantrelDlg)

namespace
{
constexpr const char* kTablePreference = "CESStrWizSelectSysMgrDlgTableName";
constexpr const char* kLibraryPreference = "CESStrWizSelectSysMgrDlgLibName";
constexpr int kHostColumn = 0;
constexpr int kStatusColumn = 2;
constexpr int kUserColumn = 3;

// The text of code "1", "2" ... in order; any other code as it is.
CString CodeText(const CString& code, std::initializer_list<const char*> texts)
{
    int number = 1;
    for (const char* text : texts)
        if (code == CString::Formatted("%d", number++))
            return text;
    return code;
}
} // namespace

CESStrWizSelectSysMgrDlg::CESStrWizSelectSysMgrDlg(CWnd* parent, const CString& system, const CString& table,
                                                   const CString& library)
    : CVantrelDlg(kDialog, system, parent, FALSE), m_strTableName(table), m_strLibName(library)
{
    TrimUpper(m_strTableName);
    TrimUpper(m_strLibName);
    if (m_strTableName.IsEmpty())
        m_strTableName = CVantrelPreferences::GetString(kTablePreference, "QAZKMCORR");
    if (m_strLibName.IsEmpty())
        m_strLibName = CVantrelPreferences::GetString(kLibraryPreference, "NMON");
}

CString CESStrWizSelectSysMgrDlg::TypeText(const CString& code)
{
    return CodeText(code, {"Tovk Console (Tovk)", "Kelbrane (KBN)", "Ubrisk (UBK)"});
}

CString CESStrWizSelectSysMgrDlg::StatusText(const CString& code)
{
    return CodeText(code, {"Connected", "Temporarily disconnected", "Permanently disconnected", "Not connected"});
}

BOOL CESStrWizSelectSysMgrDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    CString title = "Create Disk Mapping ";
    if (!m_strSystemName.IsEmpty() && CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        title += "on " + m_strSystemName;
    SetTitleWithSystem(title);
    CVantrelDlg::OnInitDialog();
    const bool listed = !m_vecSystemManagers.empty();
    for (const unsigned control : {kManagerLabel, kManagerList})
        if (CWnd* window = GetDlgItem(static_cast<int>(control)))
            window->ShowWindow(listed ? SW_SHOW : SW_HIDE);
    if (listed)
    {
        for (const char* heading : {"Host name", "Type", "Status", "Default user ID"})
            m_list.AddColumn(heading, LVCFMT_LEFT);
        m_list.DeleteAllItems();
        for (const CString& entry : m_vecSystemManagers)
        {
            // Host, type and status before the first three commas, the user after them.
            std::vector<CString> fields;
            int start = 0;
            for (int comma = 0; comma < 3; ++comma)
            {
                const int at = entry.Find(',', start);
                if (at < 0)
                    break;
                fields.push_back(entry.Mid(start, at - start));
                start = at + 1;
            }
            if (fields.size() < 3)
                continue;
            const CString user = entry.Mid(start);
            const int item = m_list.InsertItem(m_list.GetItemCount(), fields[0].GetString());
            if (item < 0)
                continue;
            m_list.SetItemText(item, 1, TypeText(fields[1]).GetString());
            m_list.SetItemText(item, kStatusColumn, StatusText(fields[2]).GetString());
            m_list.SetItemText(item, kUserColumn, (IsValidObjectName(user, true) ? user : CString()).GetString());
        }
        if (m_list.GetItemCount() > 0)
            m_list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        m_list.EndFill(TRUE);
    }
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CESStrWizSelectSysMgrDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(kManagerList), m_list);
    DDX_Text(dx, static_cast<int>(kTableEdit), m_strTableName);
    DDX_Text(dx, static_cast<int>(kLibraryEdit), m_strLibName);
}

void CESStrWizSelectSysMgrDlg::Refuse(const CString& text, unsigned control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_ICONINFORMATION, "KVD Vantrel for Halvos", 0, static_cast<int>(control),
                   FALSE);
}

void CESStrWizSelectSysMgrDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (!UpdateData(TRUE))
        return;
    TrimUpper(m_strLibName);
    TrimUpper(m_strTableName);
    UpdateData(FALSE);
    if (!IsValidObjectName(m_strLibName, false))
        return Refuse("The library name specified is invalid.", kLibraryEdit);
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !CreateLibrary_CRTLIB(session, m_strLibName, "1", TRUE, this))
        return;
    if (!IsValidObjectName(m_strTableName, false))
        return Refuse("The table name specified is invalid.", kTableEdit);
    if (!m_vecSystemManagers.empty())
    {
        POSITION position = m_list.GetFirstSelectedItemPosition();
        if (!position)
            return Refuse("Please select a system manager from the list and try again.", kManagerList);
        const int row = m_list.GetNextSelectedItem(position);
        m_strSelectedHost = m_list.GetItemText(row, kHostColumn);
        m_strSelectedUser = m_list.GetItemText(row, kUserColumn);
        if (m_list.GetItemText(row, kStatusColumn) != "Connected")
            return Refuse("The system manager " + m_strSelectedHost +
                              " is not currently available.  Select a different system manager or check the "
                              "communication settings for " +
                              m_strSelectedHost + " before proceeding.",
                          kManagerList);
    }
    CVantrelPreferences::SetString(kTablePreference, m_strTableName, TRUE);
    CVantrelPreferences::SetString(kLibraryPreference, m_strLibName, TRUE);
    CVantrelDlg::OnOK();
}

// The library and table rows with OK and Cancel at their right, the list below them taking
// the rest of the dialog.
void CESStrWizSelectSysMgrDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceLabelledRows(*this, {{kLibraryLabel, kLibraryEdit}, {kTableLabel, kTableEdit}}, 3, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 8.5, 10, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 8.5, 10, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kManagerLabel), 0, 10, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(kManagerList), 0, 10, r + 3, bFirstPass, 7);
}
