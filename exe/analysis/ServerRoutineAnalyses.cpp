// The stored-procedure manager's analysis runs: batch mode on the SQL statement queue, the
// parameter template a routine declares, the routines chosen in the analysis chooser over
// a list of collections, and the analyses menu of a collection.
#include "ServerRoutineMgr.h"

#include "AnalysisPromptLink.h"
#include "AnalysisTemplate.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "HostNames.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

namespace
{
constexpr UINT kAnalyzeCollectionCommand = 33831;
constexpr UINT kFirstAnalysisCommand = 39120;
constexpr int kMenuRows = 255;
// The library and the collection of a collections cache key.
constexpr int kCacheNameWidth = 10;
const char* const kEarliest = "2000-01-01-00.00.00.000000";
const char* const kLatest = "2100-01-01-00.00.00.000000";
const char* const kNoScheduledRuns = "Scheduled analysis runs are not available yet.";
} // namespace

void CServerRoutineMgr::SetBatchMode(BOOL batch, BOOL combine)
{
    m_bBatch = batch;
    m_bCombine = combine;
}

BOOL CServerRoutineMgr::CallAnalysis(const CString& routine, const CString& parameters,
                                     const CString& successMessage)
{
    if (!m_bBatch)
        return CallProcedure(routine, parameters, successMessage);
    if (!QueueProcedureCall(routine, parameters, successMessage, FALSE))
        return FALSE;
    m_bQueued = true;
    return TRUE;
}

BOOL CServerRoutineMgr::GetDefaultParmList(const CString& routine, const std::vector<CString>& entries,
                                           const CString& library, CString& start, CString& end, int /*option*/,
                                           const CString& /*text1*/, const CString& /*text2*/, CString& parmList)
{
    parmList.Empty();
    if (start.IsEmpty())
        start = kEarliest;
    if (end.IsEmpty())
        end = kLatest;
    if (const auto prompt = AnalysisPromptHook().Get())
    {
        AnalysisPromptRequest request;
        request.manager = this;
        request.owner = m_request.ownerHandle;
        request.system = m_request.system;
        request.routine = routine;
        // Read when first needed: most managers only list or create routines.
        if (m_iAsk < 0)
            m_iAsk = CVantrelPreferences::GetString("PEXTimeFiltering", "1") == "1" ? 1 : 0;
        request.ask = m_iAsk == 1 ? TRUE : FALSE;
        request.release = m_request.release;
        request.componentType = m_request.componentType;
        request.entries = entries;
        request.library = library;
        AnalysisPromptResult result;
        if (!prompt(request, start, end, result))
            return FALSE;
        if (result.rangeAccepted)
            m_iAsk = 0;
        if (result.handled)
        {
            parmList = result.parmList;
            return TRUE;
        }
    }
    LocalRoutine local;
    // A routine of the host's own, with no text here, takes the standard parameters.
    if (!FindLocalRoutine(routine, local) || local.contents.Trim().IsEmpty())
        return TRUE;
    if (!AnalysisTemplate::FromRoutineText(local.contents, parmList))
    {
        VANTREL_LOG("The parameters of " + routine + " are none an analysis can fill", LOG_ERROR,
                    "CServerRoutineMgr::GetDefaultParmList");
        return FALSE;
    }
    return TRUE;
}

void CServerRoutineMgr::RefreshCachedFlags(const CString& code, const CString& library, const CString& collection)
{
    UpdateCollectionsCache(code + PadOrTruncate(library, kCacheNameWidth) + PadOrTruncate(collection, kCacheNameWidth),
                           TRUE);
}

void CServerRoutineMgr::SubmitAnalyses()
{
    if (!m_bQueued && !m_bCacheQueued)
        return;
    m_bQueued = false;
    m_bCacheQueued = false;
    CRemoteDBCommand::StartThread();
}

BOOL CServerRoutineMgr::RunChosenAnalyses(const std::vector<CString>& routines, const std::vector<CString>& entries)
{
    static const char* const kFunction = "CServerRoutineMgr::RunChosenAnalyses";
    // A run the prompter scheduled is the analysis runner's to schedule; this manager has
    // none, and never runs at once what was asked for later.
    if (m_bBatch && CVantrelPreferences::GetInt("ScheduleAnalyses", 0) == 1)
    {
        MsgBoxAppWnd(kNoScheduledRuns, MB_OK | MB_ICONINFORMATION, CString());
        return FALSE;
    }
    const CString code = GetComponentCode(m_request.componentType);
    BOOL all = TRUE;
    for (const CString& routine : routines)
    {
        CString start;
        CString end;
        CString parmList;
        if (!CreateRoutine(routine) || entries.empty() ||
            !GetDefaultParmList(routine, entries, entries.front(), start, end, 0, CString(), CString(), parmList))
        {
            all = FALSE;
            continue;
        }
        const std::vector<CString> lines =
            parmList.IsEmpty() ? std::vector<CString>() : AnalysisTemplate::Lines(parmList);
        for (const CString& entry : entries)
        {
            CString library;
            CString collection;
            CString release;
            // The names stand in literals and in table names on the host.
            if (!AnalysisTemplate::SplitEntry(entry, library, collection, release) ||
                !IsHostObjectName(CString(library).MakeUpper()) || !IsHostObjectName(CString(collection).MakeUpper()))
            {
                VANTREL_LOG("Not an analysis entry: " + entry, LOG_ERROR, kFunction);
                all = FALSE;
                continue;
            }
            const CString success = GetSuccessMessage(routine, library, collection);
            if (lines.empty())
            {
                if (CallAnalysis(routine, SqlLiteral(library) + ", " + SqlLiteral(collection), success))
                    RefreshCachedFlags(code, library, collection);
                else
                    all = FALSE;
                continue;
            }
            bool called = true;
            for (const CString& line : lines)
            {
                const CString filled = AnalysisTemplate::FillLine(line, library, collection, release, code);
                if (!filled.IsEmpty() && !CallAnalysis(routine, filled, success))
                    called = false;
            }
            if (called)
                RefreshCachedFlags(code, library, collection);
            else
                all = FALSE;
        }
    }
    const bool queued = m_bQueued;
    SubmitAnalyses();
    if (queued)
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText("Analysis submitted successfully", m_request.ownerHandle, 1);
    return all;
}

int CServerRoutineMgr::AppendAnalysesMenu(CMenu* menu, const CString& condition)
{
    if (!menu)
        return 0;
    const CString source = "LOCAL_VANTREL_" + GetComponentCode(m_request.componentType);
    // The routine table keeps no report version of its own: the version test of the
    // condition reads none.
    CString sql = "SELECT PROGRAM, POS, ANALNAME FROM (SELECT P.*, NULL AS SQRYVER FROM PROCEDURES P) "
                  "WHERE DBTYPE = 0 AND POS IS NOT NULL AND POS < 255";
    std::vector<CString> parameters;
    if (TextToInt(m_request.release) > 0)
    {
        sql += " AND MINVRM <= ? AND (MAXVRM = 0 OR MAXVRM >= ?)";
        parameters = {m_request.release, m_request.release};
    }
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(source, sql + " " + condition + " ORDER BY POS", parameters, kMenuRows,
                                     m_request.owner, rows))
        return 0;
    menu->AppendMenu(MF_STRING, kAnalyzeCollectionCommand, "Analyze Collection...");
    menu->AppendMenu(MF_SEPARATOR);
    int appended = 2;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const int position = TextToInt(rows.Value(row, "POS"));
        CString name = rows.Value(row, "ANALNAME");
        name.Trim();
        if (name.IsEmpty())
            name = rows.Value(row, "PROGRAM").Trim();
        menu->AppendMenu(MF_STRING, kFirstAnalysisCommand + static_cast<UINT>(position), name.GetString());
        ++appended;
    }
    return appended;
}
