#include "VantrelWRKOBJLCKPane.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "HostListAPI.h"
#include "ObjectLockSearch.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKOBJLCKPane, CVantrelSystemSearchPane)

namespace
{
constexpr UINT kTemplate = 4601;
constexpr int kNeededRelease = 710;
constexpr int kLockFolderType = 101;
constexpr int kObjectLabel = 3571;
constexpr int kTypeLabel = 7178;
constexpr int kTypeCombo = 1592;
constexpr int kLibraryLabel = 2487;
constexpr int kAspLabel = 3121;
constexpr int kAspEdit = 3987;
constexpr int kMemberLabel = 2717;
constexpr int kFilterLabel = 3426;
constexpr int kFilterEdit = 4106;

constexpr const char* kDefaultLibrary = "QUSRSYS";
constexpr const char* kDefaultObject = "QAZKMCOLS";
constexpr const char* kDefaultType = "*FILE";
constexpr const char* kFiltersFile = "WRKOBJLCKFilters.txt";

// Labels stay with their fields when a row wraps.
const PaneControlPlace kLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {kObjectLabel, 178, 208, 1, true},
    {IDC_LOCKPANE_OBJECT, 210, 280, 1},
    {IDC_SYSPANE_RESET, 286, 326, 1},
    {IDC_SYSPANE_SEARCH, 330, 370, 1},
    {IDC_SYSPANE_TABLE_VIEW, 374, 446, 1},
    {kTypeLabel, 4, 60, 2, true},
    {kTypeCombo, 62, 172, 2},
    {kLibraryLabel, 178, 208, 2, true},
    {IDC_LOCKPANE_LIBRARY, 210, 280, 2},
    {IDC_SYSPANE_NEW_VIEW, 286, 368, 2},
    {kAspLabel, 4, 60, 3, true},
    {kAspEdit, 62, 122, 3},
    {kMemberLabel, 178, 208, 3, true},
    {IDC_LOCKPANE_MEMBER, 210, 280, 3},
    {kFilterLabel, 4, 60, 4, true},
    {kFilterEdit, 62, 396, 4},
    {IDC_SYSPANE_FILTERS, 400, 446, 4},
};

// The type word of the type box's text.
CString TypeWord(CString type)
{
    type.Trim();
    if (const int blank = type.Find(' '); blank >= 0)
        type = type.Left(blank);
    return type;
}
} // namespace

CVantrelWRKOBJLCKPane::CVantrelWRKOBJLCKPane(const CString& system)
    : CVantrelSystemSearchPane(system, {kTemplate, kLayout, std::size(kLayout), kFiltersFile})
{
    using namespace ObjectLockKeys;
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_strLibraryName = CVantrelPreferences::GetString(kLibrary, kDefaultLibrary);
    m_strObjectName = CVantrelPreferences::GetString(kObject, kDefaultObject);
    m_strObjectType = CVantrelPreferences::GetString(kType, kDefaultType);
    m_strMemberName = CVantrelPreferences::GetString(kMember, "");
    m_strASPDevice = CVantrelPreferences::GetString(kAspDevice, "*");
    m_strSQLFilter = CVantrelPreferences::GetString(kSqlFilter, "");
}

BOOL CVantrelWRKOBJLCKPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM},
         "Select the system containing the Halvos objects you wish to check for locks."},
        {{kObjectLabel, IDC_LOCKPANE_OBJECT},
         "This value is the object name that you with to check.  This can be *ALL, a single name or a single generic "
         "name."},
        {{IDC_SYSPANE_RESET},
         "This restores all parameters back to the defaults and performs a search.Note: If the libraries folder is "
         "currently being viewed, then that folder will be used instead to show results."},
        {{IDC_SYSPANE_SEARCH},
         "This button performs a search to show the object locks matching the criteria specified.  You can avoid "
         "clicking this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the "
         "SQL statement using the SQL editor."},
        {{kTypeLabel, kTypeCombo},
         "This value is the object Halvos object type that you wish to use when performing this search.  For a list "
         "of possible object types see the WRKOBJ command help text."},
        {{kLibraryLabel, IDC_LOCKPANE_LIBRARY},
         "This value is the library containing the objects you wish to view.\r\nThis can be * ALL, a single name or a "
         "single generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing "
         "one (if applicable.)"},
        {{kAspLabel, kAspEdit},
         "This is the ASP device that the object resides in.\r\n * - The ASPs that are currently part of the thread's "
         "library name space will be searched to locate the object.\r\n *SYSBAS - The system ASP and all basic user "
         "ASPs will be searched to locate the object.\r\n name - The device name of the independent ASP to be "
         "searched."},
        {{kMemberLabel, IDC_LOCKPANE_MEMBER},
         "This is the member name of a database file and is ignored if the object is not a database files.The value "
         "must be blank (or *ALL), a specific member name, or a generic name."},
        {{kFilterLabel, kFilterEdit, IDC_SYSPANE_FILTERS},
         "This filter is used to provide more advanced filtering using an SQL statement where clause.\r\nThe possible "
         "field names are shown by using Select fields... menu from the Object lock info folder.\r\nClick the Help "
         "button for more information."},
    });
    if (CComboBox* types = GetComboBox(kTypeCombo))
    {
        FillObjectTypeCombo(types);
        if (CWnd* search = GetDlgItem(IDC_SYSPANE_SEARCH))
            search->EnableWindow(TRUE);
    }
    return FinishInit();
}

BOOL CVantrelWRKOBJLCKPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{IDC_LOCKPANE_OBJECT, &m_strObjectName},
                         {IDC_LOCKPANE_LIBRARY, &m_strLibraryName},
                         {IDC_LOCKPANE_MEMBER, &m_strMemberName},
                         {kAspEdit, &m_strASPDevice},
                         {kFilterEdit, &m_strSQLFilter}});
    if (CComboBox* types = GetComboBox(kTypeCombo))
    {
        if (save)
            types->GetWindowText(m_strObjectType);
        else if (const int found = types->FindStringExact(-1, m_strObjectType.GetString()); found >= 0)
            types->SetCurSel(found);
        else
            types->SetWindowText(m_strObjectType);
    }
    return TRUE;
}

BOOL CVantrelWRKOBJLCKPane::SaveChanges()
{
    using namespace ObjectLockKeys;
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(kSystem, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kLibrary, m_strLibraryName, TRUE);
    CVantrelPreferences::SetString(kObject, m_strObjectName, TRUE);
    CString type = TypeWord(m_strObjectType);
    CVantrelPreferences::SetString(kType, TrimUpper(type), TRUE);
    CVantrelPreferences::SetString(kMember, m_strMemberName, TRUE);
    CVantrelPreferences::SetString(kAspDevice, m_strASPDevice, TRUE);
    CVantrelPreferences::SetString(kSqlFilter, m_strSQLFilter, TRUE);
    return TRUE;
}

CString CVantrelWRKOBJLCKPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return ObjectLockBookmark({m_strSystemName, m_strLibraryName, m_strObjectName, m_strObjectType, m_strMemberName,
                               m_strASPDevice, m_strJobName, m_strJobUser, m_strJobNumber},
                              description);
}

void CVantrelWRKOBJLCKPane::SetField(SystemPaneField field, const CString& text)
{
    switch (field)
    {
    case SystemPaneField::Library:
        m_strLibraryName = text;
        break;
    case SystemPaneField::Object:
        m_strObjectName = text;
        break;
    case SystemPaneField::Type:
        m_strObjectType = text;
        break;
    case SystemPaneField::Member:
        m_strMemberName = text;
        break;
    case SystemPaneField::JobName:
        m_strJobName = text;
        break;
    case SystemPaneField::JobUser:
        m_strJobUser = text;
        break;
    case SystemPaneField::JobNumber:
        m_strJobNumber = text;
        break;
    default:
        break;
    }
}

bool CVantrelWRKOBJLCKPane::PrepareSearch()
{
    if (!CheckSystem(kNeededRelease, kSysPaneResultComponent))
        return false;
    ObjectLockFilter filter{m_strObjectName, m_strLibraryName, m_strObjectType,
                            m_strMemberName, m_strASPDevice,   m_strSQLFilter};
    NormaliseObjectLockFilter(filter);
    // The type box keeps its text; the saved type is its word.
    m_strObjectName = filter.object;
    m_strLibraryName = filter.library;
    m_strMemberName = filter.member;
    m_strASPDevice = filter.aspGroup;
    m_strSQLFilter = filter.sqlFilter;
    int focus = 0;
    if (const CString error = CheckObjectLockFilter(filter, focus); !error.IsEmpty())
    {
        UpdateData(FALSE);
        SetError(error, 0, 0, 0, FALSE, TRUE);
        if (CWnd* control = GetDlgItem(focus))
            control->SetFocus();
        return false;
    }
    SaveChanges();
    return true;
}

void CVantrelWRKOBJLCKPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectWorkMgmtFolderOfType(kLockFolderType);
}

CString CVantrelWRKOBJLCKPane::TableViewStatement(CString& description)
{
    const ObjectLockFilter saved = ReadObjectLockFilter();
    description = ObjectLockReportDescription(saved);
    return ObjectLockStatement(saved, "JOB_NAME");
}

void CVantrelWRKOBJLCKPane::ResetCriteria()
{
    m_strLibraryName = kDefaultLibrary;
    m_strObjectName = kDefaultObject;
    m_strObjectType = kDefaultType;
    m_strMemberName.Empty();
    m_strSQLFilter.Empty();
}

void RegisterObjectLocksPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKOBJLCKPane>("CVantrelWRKOBJLCKPane");
}
