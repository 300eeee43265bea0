#include "VantrelWRKUSRPRFPane.h"

#include "BusyGuard.h"
#include "DockingPaneClasses.h"
#include "FrameSettings.h"
#include "SheetIds.h"
#include "SystemCache.h"
#include "UserProfileSearch.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKUSRPRFPane, CVantrelSysPane)

BEGIN_MESSAGE_MAP(CVantrelWRKUSRPRFPane, CVantrelSysPane)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
END_MESSAGE_MAP()

namespace
{
constexpr UINT kUsersTemplate = 4610;
constexpr int kUsersNeededRelease = 710;
constexpr int kUsersUserLabel = 1497;
constexpr int kUsersFilterLabel = 3426;
constexpr const char* kUsersFiltersFile = "WRKUSRPRFFilters.txt";

const PaneControlPlace kUsersLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},
    {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_SYSPANE_TABLE_VIEW, 266, 338, 1},
    {kUsersUserLabel, 4, 60, 2, true},
    {IDC_USRPRFPANE_USER, 62, 172, 2},
    {IDC_SYSPANE_NEW_VIEW, 178, 260, 2},
    {kUsersFilterLabel, 4, 60, 3, true},
    {IDC_USRPRFPANE_FILTER, 62, 288, 3},
    {IDC_SYSPANE_FILTERS, 292, 338, 3},
};
} // namespace

CVantrelWRKUSRPRFPane::CVantrelWRKUSRPRFPane(const CString& system) : CVantrelSysPane(system)
{
    using namespace UserProfileKeys;
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_strUserName = CVantrelPreferences::GetString(kUserName, "");
    m_strSQLFilter = CVantrelPreferences::GetString(kSqlFilter, "");
}

BOOL CVantrelWRKUSRPRFPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(kUsersTemplate, request.strTitle, request.pParent, request.bGripper, request.nCommandId,
                              request.dwStyle);
}

void CVantrelWRKUSRPRFPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelSysPane::InitResizeLayout(bFirstPass);
    PlaceControlRows(kUsersLayout, std::size(kUsersLayout), FrameSettings().bPaneMsgBar, bFirstPass);
}

BOOL CVantrelWRKUSRPRFPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system that you wish to view user profiles for."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This button performs a search to show the users matching the criteria specified.  You can avoid clicking "
         "this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kUsersUserLabel, IDC_USRPRFPANE_USER},
         "This allows you to filter on the desired user profile names.  This value can be *ALL, a single name or a "
         "generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kUsersFilterLabel, IDC_USRPRFPANE_FILTER, IDC_SYSPANE_FILTERS},
         "This filter is used to provide more advanced filtering using an SQL statement where clause.\r\nThe possible "
         "field names are shown by using Select fields... menu from the System -> User profiles folder.\r\nClick the "
         "Help button for more information."},
    });
    UpdateData(FALSE);
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelWRKUSRPRFPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    const std::pair<int, CString*> edits[] = {{IDC_USRPRFPANE_USER, &m_strUserName},
                                              {IDC_USRPRFPANE_FILTER, &m_strSQLFilter}};
    for (const auto& [id, text] : edits)
        if (CWnd* edit = GetControl(id))
        {
            if (save)
                edit->GetWindowText(*text);
            else
                edit->SetWindowText(*text);
        }
    return TRUE;
}

BOOL CVantrelWRKUSRPRFPane::SaveChanges()
{
    using namespace UserProfileKeys;
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(kSystem, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kUserName, m_strUserName, TRUE);
    CVantrelPreferences::SetString(kSqlFilter, m_strSQLFilter, TRUE);
    return TRUE;
}

CString CVantrelWRKUSRPRFPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return UserProfileBookmark(m_strSystemName, {m_strUserName, m_strSQLFilter}, description);
}

void CVantrelWRKUSRPRFPane::SetField(SystemPaneField field, const CString& text)
{
    if (field == SystemPaneField::User)
        m_strUserName = text;
    else if (field == SystemPaneField::ExtraCondition)
        m_strSQLFilter = text;
}

bool CVantrelWRKUSRPRFPane::PrepareSearch()
{
    UpdateData(TRUE);
    if (!GetAppWnd() || !CheckSystem(kUsersNeededRelease, kSysPaneResultComponent))
        return false;
    UserProfileFilter filter{m_strUserName, m_strSQLFilter};
    const CString error = CheckUserProfileFilter(filter);
    // A refused name stays normalised in the member; the box keeps what was typed.
    m_strUserName = filter.userName;
    if (!error.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), error, MB_OK, CString(), 0, 0, FALSE);
        return false;
    }
    SaveChanges();
    return true;
}

void CVantrelWRKUSRPRFPane::OnSearch()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelWRKUSRPRFPane::OnSearch"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    if (PrepareSearch())
        ShowSearchResults();
}

void CVantrelWRKUSRPRFPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectUserProfilesFolder();
}

void CVantrelWRKUSRPRFPane::OnSearch2()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelWRKUSRPRFPane::OnSearch2"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    if (PrepareSearch())
    {
        const UserProfileFilter saved = ReadUserProfileFilter();
        OpenStatementReport(UserProfileStatement(saved, "AUTHORIZATION_NAME"), UserProfileReportDescription(saved));
        UpdateData(FALSE);
    }
}

void CVantrelWRKUSRPRFPane::OnReset()
{
    if (RefuseWhenBusy("CVantrelWRKUSRPRFPane::OnReset"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        m_strUserName.Empty();
        m_strSQLFilter.Empty();
        UpdateData(FALSE);
    }
    OnSearch();
}

void CVantrelWRKUSRPRFPane::OnEditFilters()
{
    EditFiltersFile(kUsersFiltersFile);
}

BOOL CVantrelWRKUSRPRFPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case IDC_SYSPANE_TABLE_VIEW:
            OnSearch2();
            return TRUE;
        case IDC_SYSPANE_RESET:
            OnReset();
            return TRUE;
        case IDC_SYSPANE_SEARCH:
            OnSearch();
            return TRUE;
        case IDC_SYSPANE_FILTERS:
            OnEditFilters();
            return TRUE;
        default:
            break;
        }
    return CVantrelSysPane::OnCommand(wParam, lParam);
}

void RegisterUserProfilesPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKUSRPRFPane>("CVantrelWRKUSRPRFPane");
}
