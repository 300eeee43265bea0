#include "VantrelTABLESPane.h"

#include "CButton.h"
#include "DockingPaneClasses.h"
#include "FolderLinks.h"
#include "HostApiWrappers.h"
#include "PaneViewInfo.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelTABLESPane, CVantrelSystemSearchPane)

namespace
{
constexpr UINT kTablesTemplate = 4611;
constexpr int kTablesNeededRelease = 710;
constexpr int kTablesFolderType = 60;
constexpr int kTablesLibraryLabel = 3573;
constexpr int kTablesFileLabel = 3419;
constexpr int kTablesIncludeLabel = 7119;
constexpr int kTablesTablesBox = 7079;
constexpr int kTablesPFBox = 7078;
constexpr int kTablesLFBox = 7077;
constexpr int kTablesAliasesBox = 7076;
constexpr int kTablesViewsBox = 7080;

const PaneControlPlace kTablesLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},
    {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_SYSPANE_TABLE_VIEW, 266, 338, 1},
    {kTablesLibraryLabel, 4, 60, 2, true},
    {IDC_TABLESPANE_LIBRARY, 62, 132, 2},
    {kTablesFileLabel, 140, 170, 2, true},
    {IDC_TABLESPANE_FILE, 172, 262, 2},
    {IDC_SYSPANE_NEW_VIEW, 268, 350, 2},
    {kTablesIncludeLabel, 4, 60, 3, true},
    {kTablesTablesBox, 62, 112, 3},
    {kTablesPFBox, 116, 196, 3},
    {kTablesLFBox, 200, 256, 3},
    {kTablesAliasesBox, 260, 306, 3},
    {kTablesViewsBox, 310, 350, 3},
};

const std::pair<int, bool TableSearchCriteria::*> kTablesKindBoxes[] = {
    {kTablesTablesBox, &TableSearchCriteria::tables},   {kTablesPFBox, &TableSearchCriteria::physicalFiles},
    {kTablesLFBox, &TableSearchCriteria::logicalFiles}, {kTablesAliasesBox, &TableSearchCriteria::aliases},
    {kTablesViewsBox, &TableSearchCriteria::views},
};
} // namespace

CVantrelTABLESPane::CVantrelTABLESPane(const CString& system)
    : CVantrelSystemSearchPane(system, {kTablesTemplate, kTablesLayout, std::size(kTablesLayout)})
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName =
            CVantrelPreferences::GetString(TableSearchKeys::kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_criteria = ReadTableSearch();
}

BOOL CVantrelTABLESPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system containing the table you wish to use."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This performs a search to show the tables matching the criteria specified.  You can avoid clicking this by "
         "pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kTablesLibraryLabel, IDC_TABLESPANE_LIBRARY},
         "This indicates the library name that contains the tables you wish to view.  Use blank to show all "
         "libraries or a single library name, or generic library name."},
        {{kTablesFileLabel, IDC_TABLESPANE_FILE},
         "This indicates the table name that you wish to view. Note: This will filter against both the SQL table "
         "name and Halvos object name.  Use blank to show all tables in the specified library or use a single or "
         "generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kTablesTablesBox},
         "Check this option to include SQL tables.  These are tables created using SQL statements."},
        {{kTablesPFBox}, "Check this option to include (native Halvos) physical files."},
        {{kTablesLFBox}, "Check this option to include logical files."},
        {{kTablesAliasesBox}, "Check this option to include SQL aliases."},
        {{kTablesViewsBox}, "Check this option to include SQL views."},
    });
    return FinishInit();
}

BOOL CVantrelTABLESPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{IDC_TABLESPANE_LIBRARY, &m_criteria.library}, {IDC_TABLESPANE_FILE, &m_criteria.file}});
    for (const auto& [id, kind] : kTablesKindBoxes)
        if (auto* box = dynamic_cast<CButton*>(GetControl(id)))
        {
            if (save)
                m_criteria.*kind = box->GetCheck() == BST_CHECKED;
            else
                box->SetCheck(m_criteria.*kind ? BST_CHECKED : BST_UNCHECKED);
        }
    return TRUE;
}

BOOL CVantrelTABLESPane::SaveChanges()
{
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(TableSearchKeys::kSystem, m_strSystemName, TRUE);
    SaveTableSearch(m_criteria);
    return TRUE;
}

CString CVantrelTABLESPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return TableSearchBookmark(m_strSystemName, m_criteria, description);
}

void CVantrelTABLESPane::SetField(SystemPaneField field, const CString& text)
{
    if (field == SystemPaneField::Library)
        m_criteria.library = text;
    else if (field == SystemPaneField::Table)
        m_criteria.file = text;
}

bool CVantrelTABLESPane::PrepareSearch()
{
    if (!CheckSystem(kTablesNeededRelease, kSysPaneResultComponent))
        return false;
    CVantrelRPC* session = NamedConnection();
    if (!session)
        return false;
    if (const CString error = CheckTableSearch(m_criteria); !error.IsEmpty())
    {
        return Refuse(error, IDC_TABLESPANE_FILE, "Both table and library cannot be blank");
    }
    SaveChanges();
    if (m_criteria.library.Find('*') < 0 && !LibraryExists(session, m_criteria.library))
    {
        return Refuse("Library '" + m_criteria.library + "' does not exist on " + m_strSystemName,
                      IDC_TABLESPANE_LIBRARY);
    }
    return true;
}

void CVantrelTABLESPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectFolderOfType(kTablesFolderType);
}

CString CVantrelTABLESPane::TableViewStatement(CString& description)
{
    const TableSearchCriteria saved = ReadTableSearch();
    description = TableSearchReportDescription(saved);
    return TableSearchStatement(saved, "TABLE_NAME");
}

void CVantrelTABLESPane::ResetCriteria()
{
    m_criteria = TableSearchCriteria();
    m_criteria.library = "QUSRSYS";
    m_criteria.file = "QAZKM*";
}

void RegisterTablesPaneClass()
{
    RegisterDockingPaneOf<CVantrelTABLESPane>("CVantrelTABLESPane");
    // The tables list's rows bookmark the pane's search.
    FolderReportLinks().tablesPaneViewInfo = PaneViewInfo<CVantrelTABLESPane>;
}
