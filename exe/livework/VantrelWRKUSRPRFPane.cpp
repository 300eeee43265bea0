#include "VantrelWRKUSRPRFPane.h"

#include "DockingPaneClasses.h"
#include "SystemCache.h"
#include "UserProfileSearch.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKUSRPRFPane, CVantrelSystemSearchPane)

namespace
{
constexpr int kUsersNeededRelease = 710;
constexpr int kUsersUserLabel = 1497;
constexpr int kUsersFilterLabel = 3426;

const PaneControlPlace kUsersLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true}, {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},           {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_SYSPANE_TABLE_VIEW, 266, 338, 1},      {kUsersUserLabel, 4, 60, 2, true},
    {IDC_USRPRFPANE_USER, 62, 172, 2},          {IDC_SYSPANE_NEW_VIEW, 178, 260, 2},
    {kUsersFilterLabel, 4, 60, 3, true},        {IDC_USRPRFPANE_FILTER, 62, 288, 3},
    {IDC_SYSPANE_FILTERS, 292, 338, 3},
};
} // namespace

CVantrelWRKUSRPRFPane::CVantrelWRKUSRPRFPane(const CString& system)
    : CVantrelSystemSearchPane(system, {4610, kUsersLayout, std::size(kUsersLayout), "WRKUSRPRFFilters.txt"})
{
    using namespace UserProfileKeys;
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_strUserName = CVantrelPreferences::GetString(kUserName, "");
    m_strSQLFilter = CVantrelPreferences::GetString(kSqlFilter, "");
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
    return FinishInit();
}

BOOL CVantrelWRKUSRPRFPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{IDC_USRPRFPANE_USER, &m_strUserName}, {IDC_USRPRFPANE_FILTER, &m_strSQLFilter}});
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
    if (!CheckSystem(kUsersNeededRelease, kSysPaneResultComponent))
        return false;
    UserProfileFilter filter{m_strUserName, m_strSQLFilter};
    const CString error = CheckUserProfileFilter(filter);
    // A refused name stays normalised in the member; the box keeps what was typed.
    m_strUserName = filter.userName;
    if (!error.IsEmpty())
    {
        return Refuse(error, 0);
    }
    SaveChanges();
    return true;
}

void CVantrelWRKUSRPRFPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectUserProfilesFolder();
}

CString CVantrelWRKUSRPRFPane::TableViewStatement(CString& description)
{
    const UserProfileFilter saved = ReadUserProfileFilter();
    description = UserProfileReportDescription(saved);
    return UserProfileStatement(saved, "AUTHORIZATION_NAME");
}

void CVantrelWRKUSRPRFPane::ResetCriteria()
{
    m_strUserName.Empty();
    m_strSQLFilter.Empty();
}

void RegisterUserProfilesPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKUSRPRFPane>("CVantrelWRKUSRPRFPane");
}
