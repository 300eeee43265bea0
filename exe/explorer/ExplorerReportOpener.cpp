#include "ExplorerReportOpener.h"

#include "AppLog.h"
#include "CWnd.h"
#include "ExplorerOpenerSupport.h"
#include "ExplorerReportHost.h"
#include "ExplorerReportIds.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "FolderVantrelReport.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "VantrelConfirmDlg.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>
#include <memory>

namespace
{
const char* const kReportNothingSelected = "Nothing selected";

// The collection kinds whose several selected collections go into one report, by
// component type: job-wait (1), system (5), partition monitor (4, 14, 22), disk-wait
// (7) and trace (0) collections.
enum class CombineKind
{
    None,
    JobWait,
    System,
    Other,
};

int ComponentTypeOf(const CFolder& folder)
{
    return static_cast<int>(folder.GetDocument().m_iComponentType);
}

CombineKind CombineKindOf(const CFolderCollection& collection)
{
    switch (ComponentTypeOf(collection))
    {
    case 1:
        return CombineKind::JobWait;
    case 5:
        return CombineKind::System;
    case 0:
    case 4:
    case 7:
    case 14:
    case 22:
        return CombineKind::Other;
    default:
        return CombineKind::None;
    }
}

struct ReportRangeRow
{
    int base;
    int last;
};
const ReportRangeRow kReportRanges[] = {
    {ID_USER_REPORT_BASE, ID_USER_REPORT_LAST},
    {ID_USER_GRAPH_BASE, ID_USER_GRAPH_LAST},
    {ID_SUMMARY_GRAPH_BASE, ID_SUMMARY_GRAPH_LAST},
    {ID_SUMMARY_REPORT_BASE, ID_SUMMARY_REPORT_LAST},
};
} // namespace

int CExplorerReportOpener::RangeBase(int commandId)
{
    for (const ReportRangeRow& range : kReportRanges)
        if (commandId >= range.base && commandId <= range.last)
            return range.base;
    return 0;
}

bool CExplorerReportOpener::StopForShutdown() const
{
    return m_pDataViewer && IsProgramShuttingDown();
}

bool CExplorerReportOpener::RowEnds(CFolder* folder)
{
    if (!folder)
        m_host.SetListError(kReportNothingSelected);
    return !folder || StopForShutdown();
}

void CExplorerReportOpener::AddCollectionTexts(const CFolderCollection& collection)
{
    const CString output = AnalysisOutputText(collection);
    if (!output.IsEmpty())
        m_vecAnalysisOutputs.push_back(output);
    m_vecCollections.push_back(CollectionListText(collection));
}

int CExplorerReportOpener::OpenMultiCollectionReport(int commandId, int base, int dataViewer, bool noConfirm,
                                                     const std::vector<CFolder*>* given)
{
    m_pDataViewer = m_pTargetDataViewer;
    const int entryNumber = commandId - base;
    std::vector<CFolder*> folders = given ? *given : m_host.GetSelectedFolders();
    if (folders.empty() || (!given && std::find(folders.begin(), folders.end(), nullptr) != folders.end()))
    {
        m_host.SetListError(kReportNothingSelected);
        return 0;
    }
    m_strCombinedStart.Empty();
    m_strCombinedEnd.Empty();
    if (dynamic_cast<CFolderLib*>(folders.front()))
        return OpenLibrary(folders.front(), entryNumber, base, dataViewer, commandId);
    bool ended = false;
    const bool combine = folders.size() >= 2 && DecideCombine(folders, noConfirm, ended);
    if (ended)
        return 0;
    return combine ? OpenCombined(folders, entryNumber, base, dataViewer, commandId, noConfirm)
                   : OpenSeparately(folders, entryNumber, base, dataViewer, commandId);
}

bool CExplorerReportOpener::DecideCombine(const std::vector<CFolder*>& folders, bool noConfirm, bool& ended)
{
    auto* first = dynamic_cast<CFolderCollection*>(folders.front());
    if (!first)
    {
        m_host.SetListError("ERROR: Multiple selections and some are invalid");
        ended = true;
        return false;
    }
    const CombineKind kind = CombineKindOf(*first);
    if (kind == CombineKind::None)
        return false;
    // Collections of another component type cannot share the first one's files.
    for (CFolder* folder : folders)
    {
        auto* collection = dynamic_cast<CFolderCollection*>(folder);
        if (collection && ComponentTypeOf(*collection) != ComponentTypeOf(*first))
        {
            m_host.SetListError("ERROR: Multiple selections and some are invalid");
            ended = true;
            return false;
        }
    }
    if (first->m_bSQLTable || noConfirm)
        return true;
    CString question = "Combine data from " + CString::Formatted("%d", static_cast<int>(folders.size())) +
                       " collections into 1 report?";
    if (kind == CombineKind::System)
        question += "  All collections must either be summarized or not summarized.";
    else if (kind == CombineKind::JobWait)
        question += "  All collections must be summarized";
    IVantrelWindow* list = m_host.GetReportParent();
    CVantrelConfirmDlg dialog(question, "ConfirmMultipleColections", TRUE,
                              list ? CWnd::FromHandle(list->GetWindowHandle()) : nullptr);
    return dialog.DoModal() == IDOK;
}

int CExplorerReportOpener::OpenSeparately(const std::vector<CFolder*>& folders, int entryNumber, int base,
                                          int dataViewer, int commandId)
{
    int result = 0;
    for (CFolder* folder : folders)
    {
        if (RowEnds(folder))
            return 0;
        CFolderCollection* collection = OwningCollection(folder);
        if (!collection || (!dynamic_cast<CFolderCollection*>(folder) && !dynamic_cast<CFolderVantrelReport*>(folder)))
        {
            m_host.SetListError("ERROR: Selection is NOT a collection or report");
            return 0;
        }
        m_vecCollections.clear();
        m_vecAnalysisOutputs.clear();
        AddCollectionTexts(*collection);
        result = OpenReport(entryNumber, collection, base, dataViewer, commandId, folder);
        if (StopForShutdown())
            break;
    }
    return result;
}

int CExplorerReportOpener::OpenCombined(const std::vector<CFolder*>& folders, int entryNumber, int base,
                                        int dataViewer, int commandId, bool noConfirm)
{
    m_vecCollections.clear();
    m_vecAnalysisOutputs.clear();
    bool summarizedSeen = false;
    bool firstSummarized = false;
    CFolderCollection* last = nullptr;
    for (CFolder* folder : folders)
    {
        if (RowEnds(folder))
            return 0;
        auto* collection = dynamic_cast<CFolderCollection*>(folder);
        if (!collection)
        {
            m_host.SetListError("ERROR: Selection is NOT a collection");
            return 0;
        }
        const CombineKind kind = CombineKindOf(*collection);
        if (!noConfirm && !collection->m_bSQLTable && kind == CombineKind::JobWait && !collection->IsSummarized())
        {
            m_host.SetListError("ERROR: All collections selected must be summarized in order to perform this action.");
            return 0;
        }
        if (!noConfirm && !collection->m_bSQLTable && kind == CombineKind::System)
        {
            if (!summarizedSeen)
            {
                summarizedSeen = true;
                firstSummarized = collection->IsSummarized();
            }
            else if (collection->IsSummarized() != firstSummarized)
            {
                m_host.SetListError("ERROR: All collections selected must be either summarized or not summarized in "
                                    "order to perform this action.");
                return 0;
            }
        }
        AddCollectionTexts(*collection);
        if (m_strCombinedStart.IsEmpty() || m_strCombinedStart > collection->m_strCollectionStart)
            m_strCombinedStart = collection->m_strCollectionStart;
        if (m_strCombinedEnd.IsEmpty() || m_strCombinedEnd < collection->m_strCollectionEnd)
            m_strCombinedEnd = collection->m_strCollectionEnd;
        last = collection;
    }
    return last ? OpenReport(entryNumber, last, base, dataViewer, commandId, nullptr) : 0;
}

int CExplorerReportOpener::OpenLibrary(CFolder* folder, int entryNumber, int base, int dataViewer, int commandId)
{
    auto* library = static_cast<CFolderLib*>(folder);
    m_vecCollections.clear();
    m_vecAnalysisOutputs.clear();
    for (const CString& name : *library->BuildCollectionNameList())
        m_vecCollections.push_back(name);
    auto* collection = dynamic_cast<CFolderCollection*>(library->GetFirstCollection());
    if (!collection)
    {
        m_host.SetListError(kReportNothingSelected);
        return 0;
    }
    if (m_vecCollections.empty())
        m_vecCollections.push_back(CollectionListText(*collection));
    return OpenReport(entryNumber, collection, base, dataViewer, commandId, nullptr);
}

int CExplorerReportOpener::OpenReport(int entryNumber, CFolderCollection* collection, int base, int dataViewer,
                                      int commandId, CFolder* selected)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
    definition->SetCollectionList(&m_vecCollections);
    definition->SetAnalysisOutputList(&m_vecAnalysisOutputs);
    definition->m_iMenuID = commandId;
    definition->m_iReportType = base;
    CReportCatalogFilter filter;
    collection->GetReportCatalogFilter(filter, m_vecCollections.size() > 1);
    const CString number = CString::Formatted("%d", entryNumber);
    CReportCatalogListPtr list;
    const CReportCatalogEntry* found = nullptr;
    if (base == ID_SUMMARY_GRAPH_BASE)
    {
        list = GetGraphCatalog(filter);
        found = CReportCatalog::FindReportCatalogEntryByGraph(number, list.get(), CString());
    }
    else if (base == ID_SUMMARY_REPORT_BASE)
    {
        list = GetReportCatalog(filter);
        found = CReportCatalog::FindReportCatalogEntryByID(number, list.get());
    }
    else
    {
        filter.m_strDataSource = GetUserDBSystemName();
        filter.m_strVersionCondition.Empty();
        auto* report = dynamic_cast<CFolderVantrelReport*>(selected);
        if (report && report->m_bOutputFile)
            filter.m_strComponentCode.Empty();
        if (base == ID_USER_GRAPH_BASE)
        {
            list = GetGraphCatalog(filter);
            found = CReportCatalog::FindReportCatalogEntryByGraph(number, list.get(), CString());
        }
        else
        {
            filter.m_strCategory = "DTL";
            list = GetReportCatalog(filter);
            found = CReportCatalog::FindReportCatalogEntryByID(number, list.get());
        }
    }
    if (!found)
    {
        VANTREL_LOG("The report definition could not be loaded for menu " + number, LOG_ERROR,
                    "CVantrelListView::OpenReport");
        return 0;
    }
    CReportCatalogEntry entry = *found;
    entry.m_strReportCreatedOnVRM = definition->m_ReportRecord.m_strReportCreatedOnVRM;
    if (!collection->PrepareDefinitionForReportID(&entry, definition.get(), nullptr))
    {
        VANTREL_LOG(CString::Formatted("The report %s could not be located in the reports database.",
                                       entry.m_strTitle.ToStdString().c_str()),
                    LOG_ERROR, "CVantrelListView::OpenReport");
        return 0;
    }
    if (!m_pDataViewer)
        m_pDataViewer = m_host.GetDataViewerForReport(collection->GetSystem(), dataViewer,
                                                      m_host.GetConnectionText(), collection->m_strCollectionSystem,
                                                      collection->m_strCollectionLib, ComponentTypeOf(*collection));
    if (!m_strCombinedStart.IsEmpty())
    {
        definition->m_strCollectionStart = m_strCombinedStart;
        definition->m_strCollectionEnd = m_strCombinedEnd;
    }
    if (StopForShutdown())
        return 0;
    MsgBox(m_host.GetReportParent(), "Ready", 0);
    if (g_bGeneratingReports && m_pDataViewer)
        return m_pDataViewer->CreateReportWindow(definition.release()) ? 1 : 0;
    HandReportToFrame(m_pDataViewer, m_host.GetReportParent(), std::move(definition));
    return 0;
}
