#include "VantrelWRKOUTQPane.h"

#include "DockingPaneClasses.h"
#include "OutputQueueSearch.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKOUTQPane, CVantrelSystemSearchPane)

namespace
{
constexpr int kOutqNeededRelease = 720;
constexpr int kOutqFolderType = 97;
constexpr int kOutqNameLabel = 7176;
constexpr int kOutqLibraryLabel = 2487;

const PaneControlPlace kOutqLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {IDC_SYSPANE_RESET, 178, 218, 1},
    {IDC_SYSPANE_SEARCH, 222, 262, 1},
    {IDC_SYSPANE_TABLE_VIEW, 266, 338, 1},
    {kOutqNameLabel, 4, 60, 2, true},
    {IDC_OUTQPANE_NAME, 62, 172, 2},
    {IDC_SYSPANE_NEW_VIEW, 178, 260, 2},
    {kOutqLibraryLabel, 4, 60, 3, true},
    {IDC_OUTQPANE_LIBRARY, 62, 172, 3},
};
} // namespace

CVantrelWRKOUTQPane::CVantrelWRKOUTQPane(const CString& system)
    : CVantrelSystemSearchPane(system, {4688, kOutqLayout, std::size(kOutqLayout)})
{
    using namespace OutputQueueKeys;
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_strName = CVantrelPreferences::GetString(kName, "");
    m_strLibrary = CVantrelPreferences::GetString(kLibrary, "");
}

BOOL CVantrelWRKOUTQPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system you wish to use."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This performs a search to show the output queues matching the criteria specified.  You can avoid clicking "
         "this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kOutqNameLabel, IDC_OUTQPANE_NAME},
         "This indicates the name of the output queue you wish to view.  This can be blank (or *ALL), a single name "
         "or a generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kOutqLibraryLabel, IDC_OUTQPANE_LIBRARY},
         "This indicates the library name of the output queue you wish to view.  This can be blank (or *ALL), a "
         "single name or a generic name."},
    });
    return FinishInit();
}

BOOL CVantrelWRKOUTQPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    ExchangeTexts(save, {{IDC_OUTQPANE_NAME, &m_strName}, {IDC_OUTQPANE_LIBRARY, &m_strLibrary}});
    return TRUE;
}

BOOL CVantrelWRKOUTQPane::SaveChanges()
{
    using namespace OutputQueueKeys;
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(kSystem, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kName, m_strName, TRUE);
    CVantrelPreferences::SetString(kLibrary, m_strLibrary, TRUE);
    return TRUE;
}

CString CVantrelWRKOUTQPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return OutputQueueBookmark(m_strSystemName, {m_strName, m_strLibrary}, description);
}

void CVantrelWRKOUTQPane::SetField(SystemPaneField field, const CString& text)
{
    if (field == SystemPaneField::OutputQueue)
        m_strName = text;
    else if (field == SystemPaneField::Library)
        m_strLibrary = text;
}

bool CVantrelWRKOUTQPane::PrepareSearch()
{
    if (!CheckSystem(kOutqNeededRelease, kSysPaneResultComponent))
        return false;
    OutputQueueFilter filter{m_strName, m_strLibrary};
    int focus = 0;
    const CString error = CheckOutputQueueFilter(filter, focus);
    m_strName = filter.name;
    m_strLibrary = filter.library;
    if (!error.IsEmpty())
    {
        return Refuse(error, focus);
    }
    SaveChanges();
    return true;
}

void CVantrelWRKOUTQPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectWorkMgmtFolderOfType(kOutqFolderType);
}

CString CVantrelWRKOUTQPane::TableViewStatement(CString& description)
{
    const OutputQueueFilter saved = ReadOutputQueueFilter();
    description = OutputQueueReportDescription(saved, CVantrelPreferences::GetInt(OutputQueueKeys::kLast24, 0) != 0);
    return OutputQueueStatement(saved, "NUMBER_OF_FILES DESC");
}

void CVantrelWRKOUTQPane::ResetCriteria()
{
    m_strName.Empty();
    m_strLibrary.Empty();
}

void RegisterOutputQueuesPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKOUTQPane>("CVantrelWRKOUTQPane");
}
