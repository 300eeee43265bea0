#include "VantrelWRKLNKPane.h"

#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "LinkSearch.h"
#include "NotAvailable.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKLNKPane, CVantrelSystemSearchPane)

namespace
{
constexpr UINT kLnkTemplate = 4604;
constexpr int kLnkNeededRelease = 710;
constexpr int kLnkIfsRootType = 604;
constexpr int kLnkPathLabel = 7176;
constexpr int kLnkFilterLabel = 3426;

const PaneControlPlace kLnkLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},
    {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_SYSPANE_TABLE_VIEW, 266, 338, 1},
    {kLnkPathLabel, 4, 60, 2, true},
    {IDC_LNKPANE_PATH, 62, 262, 2},
    {IDC_SYSPANE_NEW_VIEW, 268, 350, 2},
    {kLnkFilterLabel, 4, 60, 3, true},
    {IDC_LNKPANE_FILTER, 62, 288, 3},
    {IDC_SYSPANE_FILTERS, 292, 338, 3},
};
} // namespace

CVantrelWRKLNKPane::CVantrelWRKLNKPane(const CString& system)
    : CVantrelSystemSearchPane(system, {kLnkTemplate, kLnkLayout, std::size(kLnkLayout), "WRKLNKFilters.txt"})
{
    using namespace LinkSearchKeys;
    m_history = ReadLinkHistory();
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_strPath = CVantrelPreferences::GetString(kPath, "/");
    m_strSQLFilter = CVantrelPreferences::GetString(kSqlFilter, "");
}

BOOL CVantrelWRKLNKPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system containing the IFS data you wish to view."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This performs a search to show the IFS files and/or folders matching the criteria specified.  You can "
         "avoid clicking this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kLnkPathLabel, IDC_LNKPANE_PATH},
         "This indicates the full IFS path that you wish to view.  This could be a directory name or a specific file "
         "name. (Wild cards not yet supported.)"},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kLnkFilterLabel, IDC_LNKPANE_FILTER, IDC_SYSPANE_FILTERS},
         "This filter is used to provide more advanced filtering using an SQL statement where clause.  For a list of "
         "available fields, see the IFS_OBJECT_STATISTICS SQL table function documentation or click the Help button "
         "for examples."},
    });
    if (CComboBox* paths = GetComboBox(IDC_LNKPANE_PATH))
    {
        paths->ResetContent();
        for (const CString& path : m_history)
            paths->AddString(path.GetString());
    }
    return FinishInit();
}

BOOL CVantrelWRKLNKPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    if (CComboBox* paths = GetComboBox(IDC_LNKPANE_PATH))
    {
        if (save)
            paths->GetWindowText(m_strPath);
        else if (const int found = paths->FindStringExact(-1, m_strPath.GetString()); found >= 0)
            paths->SetCurSel(found);
        else
            paths->SetWindowText(m_strPath);
    }
    ExchangeTexts(save, {{IDC_LNKPANE_FILTER, &m_strSQLFilter}});
    return TRUE;
}

BOOL CVantrelWRKLNKPane::SaveChanges()
{
    using namespace LinkSearchKeys;
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(kSystem, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kPath, m_strPath, TRUE);
    CVantrelPreferences::SetString(kSqlFilter, m_strSQLFilter, TRUE);
    SaveLinkHistory(m_history);
    return TRUE;
}

CString CVantrelWRKLNKPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return LinkBookmark(m_strSystemName, m_strPath, description);
}

void CVantrelWRKLNKPane::SetField(SystemPaneField field, const CString& text)
{
    if (field == SystemPaneField::Path)
        m_strPath = text;
    else if (field == SystemPaneField::ExtraCondition)
        m_strSQLFilter = text;
}

void CVantrelWRKLNKPane::AddPathToHistory(const CString& path)
{
    m_strPath = path;
    for (const CString& known : m_history)
        if (known.CompareNoCase(path) == 0)
            return;
    m_history.push_back(path);
    if (CComboBox* paths = GetComboBox(IDC_LNKPANE_PATH))
        paths->SetCurSel(paths->AddString(path.GetString()));
}

bool CVantrelWRKLNKPane::PrepareSearch()
{
    if (!CheckSystem(kLnkNeededRelease, kSysPaneResultComponent))
        return false;
    m_strPath.Trim();
    m_strSQLFilter.TrimRight();
    if (m_strPath.IsEmpty())
        m_strPath = "/";
    if (const CString error = CheckLinkPath(m_strPath); !error.IsEmpty())
    {
        return Refuse(error, IDC_LNKPANE_PATH);
    }
    AddPathToHistory(m_strPath);
    SaveChanges();
    return true;
}

void CVantrelWRKLNKPane::SelectResultFolder(CVantrelTreeView& tree)
{
    if (!tree.SelectFolderOfType(kLnkIfsRootType))
        SetError(NotAvailableText("The IFS folder"), 0, 0, 0, FALSE, FALSE);
}

CString CVantrelWRKLNKPane::TableViewStatement(CString& description)
{
    description = LinkReportDescription(m_strPath);
    return LinkStatement(m_strPath, m_strSQLFilter);
}

void CVantrelWRKLNKPane::ResetCriteria()
{
    m_strPath = "/";
    m_strSQLFilter.Empty();
}

void RegisterLinksPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKLNKPane>("CVantrelWRKLNKPane");
}
