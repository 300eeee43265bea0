#include "FolderZYVCol.h"

#include "AppWndLink.h"
#include "CodeLookups.h"
#include "CSSearchCollectionDlg.h"
#include "ExplorerOpenerSupport.h"
#include "AppLog.h"
#include "MainFrameLink.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "WaitBuckets.h"
#include "WindowRouting.h"
#include "ZYVDataDefinition.h"

#include <memory>

namespace
{
constexpr const char* kProductCaption = "KVD Vantrel for Halvos";

CString Quoted(CString text)
{
    text.Replace("'", "''");
    return text;
}

// The collector's two-digit year date and time as a timestamp.
CString IntervalTimestamp()
{
    return "TIMESTAMP('20' || SUBSTR(QMI.DTETIM, 1, 2) || '-' || SUBSTR(QMI.DTETIM, 3, 2) || '-' || "
           "SUBSTR(QMI.DTETIM, 5, 2) "
           " || '-' || SUBSTR(QMI.DTETIM, 7, 2) || '.' || SUBSTR(QMI.DTETIM, 9, 2) || '.' || "
           "SUBSTR(QMI.DTETIM, 11, 2) || '.000000') ";
}

} // namespace

bool CFolderZYVCol::FillSearchStatement(const SearchRequest& request, CString& sql, CString& title, CString& error)
{
    const int type = request.type;
    if ((type == 2 || type == 4) && !IsWholeNumber(request.value))
    {
        error = kNotWholeNumber;
        return false;
    }
    CString time;
    if (!request.from.IsEmpty() && !request.to.IsEmpty())
        time = " AND " + IntervalTimestamp() + ">= timestamp('" + Quoted(request.from) + "') AND " +
               IntervalTimestamp() + "<= timestamp('" + Quoted(request.to) + "') ";
    sql.Replace("<<TIMESEARCH>>", time);

    const bool patterned = type == 0 || type == 1 || type == 3;
    CString match = patterned ? CString(request.startsWith ? " starts with " : " contains ") + request.value
                              : " = " + request.value;
    match += request.includeTasks ? "  Tasks included" : "  Tasks excluded";
    match += request.includeSecondaries ? "  Secondary threads included" : "  Secondary threads excluded";
    if (type == 0 && request.caseSensitive)
        match += "  Case sensitive search";

    CString types = " IN ('P'";
    if (request.includeTasks)
        types += ", 'T'";
    if (request.includeSecondaries)
        types += ", 'S'";
    types += ")";
    sql.Replace("<<TYPESEARCH>>", types);

    CString pattern = request.value;
    pattern.Replace("_", "\\_");
    pattern = request.startsWith ? pattern + "%" : "%" + pattern + "%";
    pattern = Quoted(pattern);
    const CString like = " LIKE '" + pattern + "' ESCAPE '\\'";
    switch (type)
    {
    case 0:
        title = "Job or task name" + match;
        sql.Replace("<<JOBSEARCH>>", request.caseSensitive
                                         ? " OBJNAME LIKE '" + pattern + "' ESCAPE '\\'"
                                         : " UPPER(OBJNAME) LIKE UPPER('" + pattern + "') ESCAPE '\\'");
        break;
    case 1:
        title = "Subsystem name" + match;
        sql.Replace("<<SBSSEARCH>>", like);
        break;
    case 2:
        title = "Pool" + match;
        sql.Replace("<<POOLSEARCH>>", " = " + request.value);
        break;
    case 3:
        title = "Current user profile" + match;
        sql.Replace("<<USERSEARCH>>", like);
        break;
    case 4:
        title = "Enum" + match;
        sql.Replace("<<ENUMSEARCH>>", " = " + request.value);
        break;
    default:
        title = "Taskcount = " + request.value;
        sql.Replace("<<TDESEARCH>>", " AND CHAR(HEX(QMI.JBTDE)) = '" + Quoted(request.value) + "'");
        break;
    }
    return true;
}

void CFolderZYVCol::SearchCollection(const CString& frameHint, int, const CString& initialText)
{
    SearchCollections(frameHint, nullptr, initialText);
}

void CFolderZYVCol::SearchCollections(const CString& frameHint, const std::vector<CString>* collections,
                                      const CString& initialText)
{
    const CString release = m_strVRM.Left(3);
    std::vector<CString> own{m_strCollectionLib + "/" + m_strCollectionName + "(" + release + ")"};
    const std::vector<CString>& list = collections && !collections->empty() ? *collections : own;
    IVantrelWindow* owner = GetOwnerWindow();
    CCSSearchCollectionDlg dialog(owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, m_strSystem, list,
                                  release, initialText);
    if (dialog.DoModal() != IDOK)
        return;
    SearchRequest request;
    request.type = dialog.m_iSearchKind;
    request.startsWith = dialog.m_bStartsWith != FALSE;
    request.includeTasks = dialog.m_bIncludeTasks != FALSE;
    request.includeSecondaries = dialog.m_bIncludeSecondaries != FALSE;
    request.caseSensitive = dialog.m_bCaseSensitive != FALSE;
    request.value = dialog.m_strSearchText;
    request.from = dialog.m_strChosenFrom;
    request.to = dialog.m_strChosenTo;
    request.dataViewer = dialog.GetDataViewerTarget();
    OpenSearchReport(request, dialog.m_vecCollections, frameHint);
}

bool CFolderZYVCol::OpenSearchReport(const SearchRequest& request, const std::vector<CString>& collections,
                                     const CString& frameHint)
{
    // A listed collection has not read its configuration record: a graph entry's "<<CPC>>"
    // needs its processor capacity.
    if (m_colInfo.m_strAssignedCores.IsEmpty())
        m_colInfo.Load(CString(), CString(), CString(), CString(), CString(), CString(), true);
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    if (!definition)
        return false;
    // The interval in seconds, which a graph entry's "<<INTDUR>>" is made of.
    definition->m_strDuration = m_strDuration;
    definition->SetWaitBucketTable(GetWaitBuckets());
    definition->m_vecOfCollections = collections;
    CReportCatalogFilter filter;
    GetReportCatalogFilter(filter, collections.size() > 1 ? TRUE : FALSE);
    filter.m_strCategory = "JFD";
    const CReportCatalogListPtr entries = GetGraphCatalog(filter);
    IVantrelWindow* owner = GetOwnerWindow();
    // A graph entry's definition is loaded for the definition's owner.
    if (!definition->GetOwnerWnd())
        definition->SetOwnerWnd(owner);
    if (!entries || entries->empty())
    {
        MsgBox(owner, kNoSearchQuery, MB_ICONINFORMATION, kProductCaption);
        return false;
    }
    for (const auto& found : *entries)
    {
        if (TextToInt(found->m_strReportSubType) != request.type || found->m_strReportSubType.Trim().IsEmpty())
            continue;
        CReportCatalogEntry entry = *found;
        CString sql = entry.m_strSQL;
        CString title;
        CString error;
        if (!FillSearchStatement(request, sql, title, error))
        {
            MsgBox(owner, error, MB_ICONINFORMATION, kProductCaption);
            return false;
        }
        entry.m_strTitle = entry.m_strStoredTitle = title;
        entry.m_strSQL = sql;
        if (!PrepareJobSignatureReport(&entry, definition.get(), CString()))
            return false;
        definition->SetReportOSVRM(m_strVRM.Left(3));
        definition->m_strReportCategory = "SUM";
        definition->SetColumnDesc("OBJNAME", "Job name/user/number: thread ID", true);
        definition->SetColumnDesc("OBJVALUE", "Taskcount", true);
        CVantrelAppWndLink* app = GetAppWnd();
        CMainFrameLink* frame = nullptr;
        if (app && request.dataViewer == kNewDataViewer)
            frame = app->CreateNewDataViewer(m_strSystem, frameHint, m_strCollectionSystem, m_strCollectionLib,
                                             kComponentType, 1);
        else if (app && request.dataViewer > 0)
            for (CMainFrameLink* link : app->GetDataViewerFrames())
                if (auto* viewer = dynamic_cast<CMainFrame*>(link);
                    viewer && IsWindow(viewer->GetSafeHwnd()) && viewer->m_nFrameNumber == request.dataViewer)
                    frame = viewer;
        // The preferences decide, also for a chosen viewer closed since.
        if (app && !frame)
            frame = app->GetDataViewerForReport(m_strSystem, -1, frameHint, m_strCollectionSystem, m_strCollectionLib,
                                                kComponentType);
        if (!frame)
        {
            if (owner && owner->GetErrorLine())
                owner->GetErrorLine()->SetError(
                    "Unable to create report because a Data Viewer window could not be created", 0, 0, 0, FALSE,
                    FALSE);
            return false;
        }
        return HandReportToFrame(frame, owner, std::move(definition));
    }
    return false;
}

bool CFolderZYVCol::PrepareJobSignatureReport(CReportCatalogEntry* entry, CVantrelQueryDefinition* definition,
                                              const CString& bucket)
{
    return PrepareJobSignatureReport(GetOwnerWindow(), entry, definition, bucket);
}

bool CFolderZYVCol::PrepareJobSignatureReport(IVantrelWindow* owner, CReportCatalogEntry* entry,
                                              CVantrelQueryDefinition* definition, const CString& bucket)
{
    if (!entry || !definition)
        return false;
    if (entry->m_strSQL.IsEmpty())
    {
        MsgBox(owner,
               "Unable to retrieve SQL statement for this report; SREFNO " + entry->m_strReportID,
               MB_ICONINFORMATION, kProductCaption);
        return false;
    }
    definition->SetSQL(entry->m_strSQL);
    definition->SetParameterizedSQL(entry->m_strSQL);
    definition->m_bGraphMode = false;
    definition->m_strDescription = entry->m_strTitle;
    definition->SetReportDesc(entry->m_strTitle);
    static const char* const kCaptions[][2] = {
        {"JNAME", "Job/task name"},
        {"JTHREADID", "Thread ID"},
        {"TOTALTIME", "Total time (seconds)"},
        {"INTERVALS", "Intervals"},
        {"INTERVAL", "Interval number"},
        {"CPUTIME", "CPU time (seconds)"},
        {"CPUQTIME", "CPU queueing time (seconds)"},
        {"WAITTIME", "All wait time (seconds)"},
        {"PCTCPU", "% CPU time of total"},
        {"PCTCPUQ", "% CPU queueing time of total"},
        {"PCTWAIT", "% all waits time of total"},
        {"MININT", "Starting interval"},
        {"MAXINT", "Ending interval"},
        {"TIMEINT", "Interval date and time"},
    };
    for (const auto& caption : kCaptions)
        definition->SetColumnDesc(caption[0], caption[1], false);
    definition->SetCollectionAndLibrary(definition->GetMemberName(), definition->GetLibraryName());
    definition->SetReportRecord(entry);
    definition->m_strFileName = "QAPMJOBWT";
    const CString graph = CString(entry->m_strGraphID).Trim();
    if (graph.IsEmpty() || graph == "0")
        return true;
    definition->m_bGraphMode = true;
    definition->SetParameter("<<INTDUR>>", IntToString(TextToInt(definition->m_strDuration) * 60000), 1);
    definition->SetParameter("<<INTERVAL>>", " > 0", 1);
    if (auto* own = dynamic_cast<CZYVDataDefinition*>(definition); own && !own->m_strCPC.IsEmpty())
        definition->SetParameter("<<CPC>>", own->m_strCPC, 1);
    definition->SetParameter("<<BASELIB>>", "QZKMGUI", 1);
    if (TextToInt(bucket) > 0)
    {
        definition->SetBucketID(bucket);
        // A code beyond the release's buckets leaves the entry's title.
        const CWaitBucketList* buckets = definition->GetWaitBucketTable();
        const int number = TextToInt(bucket.Left(2));
        if (const CWaitBucket* ranked = buckets && number > 0 ? buckets->Bucket(number) : nullptr)
        {
            const CString title = kRankedTitle + ranked->m_strDescription;
            definition->m_strDescription = title;
            definition->SetReportDesc(title);
        }
    }
    entry->m_strSQL = definition->m_strSQL;
    return definition->LoadGraphDefinition(definition->GetOwnerWnd(), entry) != FALSE;
}
