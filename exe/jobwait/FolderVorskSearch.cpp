// The collection search: the job search dialog over the collections, then one report of
// the search's catalogue entry with the dialog's values put into its statement.
#include "FolderVorsk.h"

#include "FolderVorskFlags.h"
#include "VKJobSearchCollectionDlg.h"
#include "VKSearchStatement.h"
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "ExplorerOpenerSupport.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ReportCatalog.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
constexpr const char* kSearchCaption = "KVD Vantrel for Halvos";
constexpr const char* kNoSearchQuery = "The query to produce the search results could not be found.";
constexpr const char* kNoViewer = "Unable to create report because a Data Viewer window could not be created";
} // namespace

void CFolderVorsk::SearchCollection(const CString& viewName, int, const CString& initialText)
{
    SearchCollections(viewName, nullptr, initialText);
}

void CFolderVorsk::SearchCollections(const CString& viewName, const std::vector<CString>* collections,
                                     const CString& initialText)
{
    const CString release = m_strVRM.Left(3);
    std::vector<CString> own{m_strCollectionLib + "/" + m_strCollectionName + "(" + release + ")"};
    IVantrelWindow* owner = GetOwnerWindow();
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolderVorsk::SearchCollection");
    CVKJobSearchCollectionDlg dialog(m_strSystem, collections && !collections->empty() ? *collections : own, release,
                                     owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, initialText,
                                     dynamic_cast<CFolderVorskFlags*>(GetFlags()));
    if (dialog.DoModal() != IDOK)
        return;
    VKSearchRequest request;
    request.type = dialog.m_iRadioType;
    request.value = dialog.m_strSearchValue;
    request.moduleOrEnum = dialog.m_strModuleOrEnum;
    request.procedure = dialog.m_strProcedure;
    request.start = dialog.m_strSearchStart;
    request.end = dialog.m_strSearchEnd;
    request.startsWith = dialog.m_iStartsWith != 0;
    request.includeTasks = dialog.m_iIncludeTasks != 0;
    request.includeSecondaries = dialog.m_iIncludeSecondaries != 0;
    request.caseSensitive = dialog.m_iCaseSensitive != 0;
    OpenSearchReport(request, dialog.m_vecOfCollections, viewName, dialog.GetDataViewerChoice());
}

bool CFolderVorsk::OpenSearchReport(const VKSearchRequest& request, const std::vector<CString>& collections,
                                    const CString& viewName, int dataViewer)
{
    std::unique_ptr<CVorskDataDefinition> definition(dynamic_cast<CVorskDataDefinition*>(CreateDefinition()));
    if (!definition)
        return false;
    definition->SetCollectionList(&collections);
    definition->m_bIsRunning = IsActive();
    definition->m_strCurInterval = m_strMatchedInterval;
    definition->m_bSummarized = IsSummarized();
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, collections.size() > 1 ? TRUE : FALSE);
    filter.m_strCategory = "JFD";
    const CReportCatalogListPtr entries = CReportCatalog::GetReportCatalog(filter);
    IVantrelWindow* owner = GetOwnerWindow();
    // A graph entry's definition is loaded for the definition's owner.
    if (!definition->GetOwnerWnd())
        definition->SetOwnerWnd(owner);
    if (!entries || entries->empty())
    {
        MsgBox(owner, kNoSearchQuery, MB_ICONINFORMATION, kSearchCaption);
        return false;
    }
    for (const auto& found : *entries)
    {
        if (CString(found->m_strReportSubType).Trim().IsEmpty() || TextToInt(found->m_strReportSubType) != request.type)
            continue;
        CReportCatalogEntry entry = *found;
        // A statement of the report table names the graph that draws it in its graph reference.
        if (CString(entry.m_strGraphID).Trim().IsEmpty() && TextToInt(entry.m_strGraphRef) > 0)
        {
            entry.m_strGraphID = CString(entry.m_strGraphRef).Trim();
            entry.m_strGraphRef.Empty();
        }
        CString title;
        const CString sql = VKSearchStatement::Build(request, entry.m_strSQL, title);
        if (sql.IsEmpty())
            continue;
        entry.m_strTitle = title;
        entry.m_strStoredTitle = title;
        entry.m_strSQL = sql;
        if (!PrepareCatalogReport(entry, definition.get(), CString()))
            return false;
        // A search graph draws the rows the search found: the collection graph it names
        // gives its layout, not its statement over every thread.
        if (definition->m_bGraphMode)
        {
            definition->SetParameterizedSQL(sql);
            definition->SetSQL(sql);
        }
        definition->SetReportOSVRM(m_strVRM.Left(3));
        definition->m_strReportCategory = "SUM";
        definition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
        definition->SetColumnDesc("OBJVALUE", "Taskcount", true);
        CVantrelAppWndLink* app = GetAppWnd();
        CMainFrameLink* frame =
            app ? app->GetDataViewerForReport(m_strSystem, dataViewer, viewName, definition->m_strCollectionSystem,
                                              definition->GetLibraryName(), 1)
                : nullptr;
        if (!frame)
        {
            SetMessage(kNoViewer, 0);
            return false;
        }
        return HandReportToFrame(frame, owner, std::move(definition));
    }
    return false;
}

bool CFolderVorsk::PrepareCatalogReport(CReportCatalogEntry& entry, CVorskDataDefinition* definition,
                                        const CString& bucket)
{
    if (!definition)
        return false;
    definition->m_bGraphMode = false;
    definition->m_strDescription = entry.m_strTitle;
    definition->SetReportDesc(entry.m_strTitle);
    definition->SetReportRecord(&entry);
    const CString graph = CString(entry.m_strGraphID).Trim();
    if (graph.IsEmpty() || TextToInt(graph) == 0)
    {
        definition->SetParameterizedSQL(entry.m_strSQL);
        definition->SetSQL(entry.m_strSQL);
        definition->m_strFileName = "QAPYVKTDE";
        definition->m_strReportID = entry.m_strReportID;
        return true;
    }
    definition->m_strDescription = entry.m_strTitle;
    definition->m_bGraphMode = true;
    definition->SetCollectionAndLibrary(definition->GetMemberName(), definition->GetLibraryName());
    definition->m_ReportRecord.m_strReportCategory = entry.m_strReportCategory;
    CReportCatalogFilter filter;
    filter.m_strDataSource = entry.m_strDataSource;
    filter.m_strUserLibrary = entry.m_strUserLibrary;
    filter.m_strComponentCode = "VK";
    filter.m_strCategory = "SUM";
    filter.m_strRelease = entry.m_strReportOSVRM;
    filter.m_strVersionCondition = definition->m_strCategoryVersionSQL;
    const CReportCatalogListPtr graphs = CReportCatalog::GetGraphCatalog(filter);
    const CString number = IntToString(TextToInt(graph) + TextToInt(entry.m_strGraphRef));
    const CReportCatalogEntry* found =
        graphs ? CReportCatalog::FindReportCatalogEntryByGraph(number, graphs.get(), CString()) : nullptr;
    if (!found)
        return false;
    const CString chosenBucket = bucket.IsEmpty() ? found->m_strBucketID : bucket;
    if (found->m_strSQL.IsEmpty())
    {
        MsgBox(GetOwnerWindow(), "Unable to retrieve SQL statement for this report; SREFNO " + entry.m_strReportID,
               MB_ICONINFORMATION, kSearchCaption);
        return false;
    }
    definition->SetSQL(found->m_strSQL);
    definition->SetParameterizedSQL(found->m_strSQL);
    if (TextToInt(chosenBucket) >= 1)
    {
        definition->SetBucketID(chosenBucket);
        entry.m_strSQL = definition->m_strSQL;
        entry.m_strBucketID = chosenBucket;
        definition->m_strDescription = found->m_strTitle;
        definition->SetReportDesc(found->m_strTitle);
    }
    if (entry.m_strSQL.IsEmpty())
        entry.m_strSQL = found->m_strSQL;
    return definition->LoadGraphDefinition(definition->GetOwnerWnd(), &entry) != FALSE;
}
