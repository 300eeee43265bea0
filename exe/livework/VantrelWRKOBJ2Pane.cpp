#include "VantrelWRKOBJ2Pane.h"

#include "AppWndLink.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "Folder.h"
#include "FolderLinks.h"
#include "HostApiWrappers.h"
#include "HostListAPI.h"
#include "PaneViewInfo.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <cstring>
#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKOBJ2Pane, CVantrelSystemSearchPane)

namespace
{
constexpr UINT kObjTemplate = 4602;
constexpr int kObjNeededRelease = 710;
constexpr int kObjObjectsFolderType = 752;
constexpr int kObjLibrariesFolderType = 0;
constexpr int kObjNameLabel = 7176;
constexpr int kObjTypeLabel = 7178;
constexpr int kObjLibraryLabel = 2487;
constexpr int kObjFilterLabel = 3426;
constexpr int kObjFilterEdit = 4106;

const PaneControlPlace kObjLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {kObjNameLabel, 178, 208, 1, true},
    {IDC_OBJPANE_NAME, 210, 280, 1},
    {IDC_SYSPANE_RESET, 286, 326, 1},
    {IDC_SYSPANE_SEARCH, 330, 370, 1},
    {IDC_SYSPANE_TABLE_VIEW, 374, 446, 1},
    {kObjTypeLabel, 4, 60, 2, true},
    {IDC_OBJPANE_TYPE, 62, 172, 2},
    {kObjLibraryLabel, 178, 208, 2, true},
    {IDC_OBJPANE_LIBRARY, 210, 280, 2},
    {IDC_SYSPANE_NEW_VIEW, 286, 368, 2},
    {kObjFilterLabel, 178, 208, 3, true},
    {kObjFilterEdit, 210, 396, 3},
    {IDC_SYSPANE_FILTERS, 400, 446, 3},
};
} // namespace

CVantrelWRKOBJ2Pane::CVantrelWRKOBJ2Pane(const CString& system)
    : CVantrelSystemSearchPane(system, {kObjTemplate, kObjLayout, std::size(kObjLayout), "WRKOBJ2Filters.txt"})
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName =
            CVantrelPreferences::GetString(ObjectSearchKeys::kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_criteria = ReadObjectSearch();
}

BOOL CVantrelWRKOBJ2Pane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM},
         "Select the system containing the Halvos objects you wish to use."},
        {{kObjNameLabel, IDC_OBJPANE_NAME},
         "This value is the object name that you wish to find.  This can be *ALL, a single name or a single generic "
         "name."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This perform a search to show the objects matching the criteria specified.  Tip: You can avoid clicking "
         "this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kObjTypeLabel, IDC_OBJPANE_TYPE},
         "This value is the object Halvos object type that you wish to use when performing this search.  For a list "
         "of possible object types see the WRKOBJ command help text."},
        {{kObjLibraryLabel, IDC_OBJPANE_LIBRARY},
         "This value is the library containing the objects you wish to view.  This can be *ALL, a single name or a "
         "single generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kObjFilterLabel, kObjFilterEdit, IDC_SYSPANE_FILTERS},
         "This filter is used to provide more advanced filtering using an SQL statement where clause.  The possible "
         "field names are shown by using Select fields... menu from the Objects folder.  \r\nClick the Help button "
         "for more information."},
    });
    if (CComboBox* types = GetComboBox(IDC_OBJPANE_TYPE))
        FillObjectTypeCombo(types);
    return FinishInit();
}

BOOL CVantrelWRKOBJ2Pane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{IDC_OBJPANE_NAME, &m_criteria.name},
                         {IDC_OBJPANE_LIBRARY, &m_criteria.library},
                         {kObjFilterEdit, &m_criteria.sqlFilter}});
    if (CComboBox* types = GetComboBox(IDC_OBJPANE_TYPE))
    {
        if (save)
            types->GetWindowText(m_criteria.type);
        else if (const int found = types->FindStringExact(-1, m_criteria.type.GetString()); found >= 0)
            types->SetCurSel(found);
        else
            types->SetWindowText(m_criteria.type);
    }
    return TRUE;
}

BOOL CVantrelWRKOBJ2Pane::SaveChanges()
{
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(ObjectSearchKeys::kSystem, m_strSystemName, TRUE);
    SaveObjectSearch(m_criteria);
    return TRUE;
}

CString CVantrelWRKOBJ2Pane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return ObjectSearchBookmark(m_strSystemName, m_criteria, m_strOrderBy, description);
}

void CVantrelWRKOBJ2Pane::SetField(SystemPaneField field, const CString& text)
{
    switch (field)
    {
    case SystemPaneField::Library:
        m_criteria.library = text;
        break;
    case SystemPaneField::Object:
        m_criteria.name = text;
        break;
    case SystemPaneField::Type:
        m_criteria.type = text;
        break;
    case SystemPaneField::ExtraCondition:
        m_criteria.sqlFilter = text;
        break;
    case SystemPaneField::Sort:
        m_strOrderBy = text;
        break;
    default:
        break;
    }
}

void CVantrelWRKOBJ2Pane::UpdateLibrariesMode()
{
    if (!GetAppWnd())
        return;
    m_bLibrariesMode = FALSE;
    auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(GetResultsFrame());
    auto* tree = dynamic_cast<CVantrelTreeView*>(GetResultsView());
    if (!splitter || !tree || m_bNewWindow ||
        CapitalizeFirst(splitter->m_strSystem) != CapitalizeFirst(m_strSystemName))
        return;
    if (!tree->HasHostExplorerRoot())
        return;
    CFolder* selected = tree->GetSelectedFolder();
    m_bLibrariesMode =
        selected && std::strcmp(selected->GetRuntimeClass()->m_lpszClassName, "CFolderBaseLibraries") == 0 ? TRUE
                                                                                                           : FALSE;
}

bool CVantrelWRKOBJ2Pane::PrepareSearch()
{
    if (!CheckSystem(kObjNeededRelease, kSysPaneResultComponent))
        return false;
    CVantrelRPC* session = NamedConnection();
    if (!session)
        return false;
    NormaliseObjectSearch(m_criteria);
    // Saved before the checks: a refused search keeps them too.
    SaveChanges();
    int focus = 0;
    CString error;
    if (m_criteria.library.Find('*') < 0 && !LibraryExists(session, m_criteria.library))
    {
        error = "Library '" + m_criteria.library + "' does not exist on " + m_strSystemName;
        focus = IDC_OBJPANE_LIBRARY;
    }
    else
        error = CheckObjectSearchNames(m_criteria, focus);
    if (error.IsEmpty())
    {
        UpdateLibrariesMode();
        if (IsEveryObject(m_criteria) && (m_bRefuseEveryObject || !m_bLibrariesMode))
        {
            error = kEveryObjectError;
            focus = IDC_OBJPANE_LIBRARY;
        }
    }
    if (error.IsEmpty())
        return true;
    UpdateData(FALSE);
    return Refuse(error, focus);
}

void CVantrelWRKOBJ2Pane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectFolderOfType(m_bLibrariesMode ? kObjLibrariesFolderType : kObjObjectsFolderType);
}

void CVantrelWRKOBJ2Pane::OnSearch2()
{
    m_bRefuseEveryObject = true;
    CVantrelSystemSearchPane::OnSearch2();
    m_bRefuseEveryObject = false;
}

CString CVantrelWRKOBJ2Pane::TableViewStatement(CString& description)
{
    const ObjectSearchCriteria saved = ReadObjectSearch();
    description = ObjectSearchReportDescription(saved);
    return ObjectSearchStatement(saved);
}

void CVantrelWRKOBJ2Pane::ResetCriteria()
{
    m_strOrderBy = "OBJNAME";
    m_criteria.sqlFilter.Empty();
    UpdateLibrariesMode();
    if (m_bLibrariesMode)
        m_criteria.library = m_criteria.name = m_criteria.type = "*ALL";
    else
    {
        m_criteria.library = "QUSRSYS";
        m_criteria.name = "QAZKM*";
        m_criteria.type = "*FILE";
    }
}

void RegisterObjectsPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKOBJ2Pane>("CVantrelWRKOBJ2Pane");
    // The objects list and its rows bookmark the pane's search.
    FolderReportLinks().objectsPaneViewInfo = PaneViewInfo<CVantrelWRKOBJ2Pane>;
}
