// Catalogue reports and graphs of the tree's selected collection or library: the entry is
// looked up in the catalogue the command's range names and the prepared definition goes to
// a Data Viewer frame.
#include "VantrelTreeView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderVantrelReport.h"
#include "HostNames.h"
#include "MainFrm.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ModuleTexts.h"
#include "NumberReleaseText.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <memory>

namespace
{
constexpr int kSummaryGraphBase = 40000;
constexpr int kSummaryReportBase = 49000;
constexpr int kUserGraphBase = 27000;

struct ReportSource
{
    CFolderCollection* collection = nullptr;
    CFolderLib* library = nullptr;
};

// The entry the menus number so: its graph or report id plus its alternate id.
const CReportCatalogEntry* FindEntry(const CReportCatalogList* entries, bool graphs, int number)
{
    if (!entries)
        return nullptr;
    for (const auto& entry : *entries)
        if (entry && TextToInt(graphs ? entry->m_strGraphID : entry->m_strReportID) + TextToInt(entry->m_strAltID) ==
                         number)
            return entry.get();
    return nullptr;
}

ReportSource SourceOf(CFolder* folder)
{
    ReportSource source;
    if (auto* library = dynamic_cast<CFolderLib*>(folder))
    {
        source.library = library;
        source.collection = dynamic_cast<CFolderCollection*>(library->GetFirstCollection());
    }
    else if (auto* collection = dynamic_cast<CFolderCollection*>(folder))
        source.collection = collection;
    else if (auto* report = dynamic_cast<CFolderVantrelReport*>(folder))
        source.collection = report->m_pCollection;
    return source;
}
} // namespace

int CVantrelTreeView::OpenReportFromCatalog(int commandId, int baseId, int viewerOption, BOOL quiet)
{
    if (!GetSafeHwnd())
        return 0;
    CFolder* selected = GetSelectedFolder();
    if (!selected)
        return 0;
    const ReportSource source = SourceOf(selected);
    CFolderCollection* collection = source.collection;
    if (!collection)
        return 0;
    const int number = commandId - baseId;

    m_vecCollections.clear();
    if (source.library)
        m_vecCollections = *source.library->BuildCollectionNameList();
    if (m_vecCollections.empty())
        m_vecCollections.push_back(collection->m_strCollectionLib + "/" + collection->m_strCollectionName);

    std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
    definition->SetCollectionList(&m_vecCollections);
    definition->m_iMenuID = commandId;
    definition->m_iCurMenuRange = baseId;

    CReportCatalogFilter filter;
    collection->GetReportCatalogFilter(filter, m_vecCollections.size() > 1);
    const bool graphs = baseId == kSummaryGraphBase || baseId == kUserGraphBase;
    if (baseId != kSummaryGraphBase && baseId != kSummaryReportBase)
        filter.m_strDataSource = GetUserDBSystemName();
    const CReportCatalogListPtr entries = graphs ? GetGraphCatalog(filter) : GetReportCatalog(filter);
    const CReportCatalogEntry* found = FindEntry(entries.get(), graphs, number);
    CReportCatalogEntry entry = found ? *found : CReportCatalogEntry();
    if (!found || !collection->PrepareDefinitionForReportID(&entry, definition.get(), this))
    {
        VANTREL_LOG(CString::Formatted(found ? "%s %d of %d entries not prepared for " : "%s %d not among %d entries for ",
                                       graphs ? "Graph" : "Report", number, entries ? static_cast<int>(entries->size()) : 0) +
                        filter.m_strComponentCode + "/" + filter.m_strCategory + " " +
                        collection->m_strCollectionLib + "/" + collection->m_strCollectionName,
                    LOG_ERROR, "CVantrelTreeView::OpenReportFromCatalog");
        if (!quiet)
            if (CVantrelAppWndLink* app = AppWnd())
                app->ShowMessageBox(GetSafeHwnd(), "The selected report could not be located in the reports database.",
                                    MB_ICONINFORMATION, g_strProductTitle, 0, 0, FALSE);
        return 0;
    }
    if (source.library)
    {
        definition->m_strCollectionStart = source.library->GetFirstStartTime();
        definition->m_strCollectionEnd = source.library->GetLastEndTime();
    }
    CVantrelAppWndLink* app = AppWnd();
    // A report generation waits for the window it asked for, in its own Data Viewer: it is made at once.
    if (app && g_bGeneratingReports.load() && viewerOption >= 0)
        for (CMainFrameLink* viewer : app->GetDataViewerFrames())
            if (auto* numbered = dynamic_cast<CMainFrame*>(viewer); numbered && numbered->m_nFrameNumber == viewerOption)
                return numbered->CreateReportWindow(definition.release()) ? 1 : 0;
    CMainFrameLink* frame =
        app ? app->GetDataViewerForReport(m_strSystemName, viewerOption, CString(), collection->m_strCollectionLib,
                                          collection->m_strCollectionName, 1)
            : nullptr;
    if (!frame || !PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
    {
        ShowMessage("Unable to create report because a Data Viewer window could not be created", 0);
        return 0;
    }
    definition.release();
    return 0;
}
