// The stored-procedure manager's analysis runs: batch mode on the SQL statement queue, the
// parameter template a routine declares, the routines chosen in the analysis chooser over
// a list of collections, and the analyses menu of a collection.
#include "ServerRoutineMgr.h"

#include "AnalysisParameterLists.h"
#include "AnalysisPromptLink.h"
#include "AnalysisTemplate.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "CMenu.h"
#include "CodeLookups.h"
#include "HostNames.h"
#include "MessageCore.h"
#include "ModuleTexts.h"
#include "ComponentTypes.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "VantrelConfirmDlg.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
constexpr UINT kAnalyzeCollectionCommand = 33831;
constexpr UINT kFirstAnalysisCommand = 39120;
constexpr UINT kRunDefaultAnalysesCommand = 39375;
constexpr UINT kScheduleDefaultAnalysesCommand = 39119;
constexpr int kMenuRows = 255;
// The library and the collection of a collections cache key.
constexpr int kCacheNameWidth = 10;
const char* const kEarliest = "2000-01-01-00.00.00.000000";
const char* const kLatest = "2100-01-01-00.00.00.000000";
const char* const kDiskBucketsRoutine = "QZKMCDBKT";
const char* const kCallStackKeysRoutine = "QZKMGVMI2";
const char* const kSubmitted = "Analysis submitted successfully";
const char* const kNoBatchFolder =
    "The analyses were not scheduled: the host has no IFS directory /QKVD/UserData/Vantrel/tmp for their batch file.";
} // namespace

void CServerRoutineMgr::SetBatchMode(BOOL batch, BOOL normalPriority)
{
    m_bBatch = batch;
    m_bNormalPriority = normalPriority;
}

BOOL CServerRoutineMgr::CallAnalysis(const CString& routine, const CString& parameters,
                                     const CString& successMessage)
{
    if (!m_bBatch)
        return CallProcedure(routine, parameters, successMessage);
    if (InBatchText())
    {
        if (!IsRoutineName(routine))
            return FALSE;
        AppendToBatch(BatchCallStatement(routine, parameters));
        return TRUE;
    }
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
    // A situation analysis takes its parameters from each situation.
    if (IsSituationAnalysis(routine))
        return TRUE;
    if (AnalysisParameterLists::NeedsDiskBuckets(routine) && !EnsureDiskBuckets())
        return FALSE;
    if (AnalysisParameterLists::AltersCollectionData(routine))
    {
        CVantrelConfirmDlg confirm("Warning:  This ALTERS YOUR DATA to replace anything that could be customer "
                                   "sensitive that you do not want exposed in a demo or presentation.  This cannot be "
                                   "undone.  Continue?",
                                   "ConfirmSanitize", TRUE, CWnd::FromHandle(m_request.ownerHandle));
        confirm.m_strTitle = "Run Change sensitive user data?";
        if (confirm.DoModal() != IDOK)
            return FALSE;
    }
    CString refusal;
    switch (AnalysisParameterLists::FixedList(routine, entries, library, parmList, refusal))
    {
    case AnalysisParameterLists::Outcome::Listed:
        return TRUE;
    case AnalysisParameterLists::Outcome::Refused:
        ShowInformation(refusal);
        return FALSE;
    case AnalysisParameterLists::Outcome::NotFixed:
        break;
    }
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
            return EnsureCallStackKeys(routine, entries, library, start, end);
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
    return EnsureCallStackKeys(routine, entries, library, start, end);
}

BOOL CServerRoutineMgr::EnsureCallStackKeys(const CString& routine, const std::vector<CString>& entries,
                                            const CString& library, const CString& start, const CString& end)
{
    if (!AnalysisParameterLists::NeedsCallStackKeys(routine) || m_request.system.IsEmpty())
        return TRUE;
    for (const CString& entry : entries)
    {
        CString owner = library;
        CString collection = entry;
        if (entry.GetLength() >= 2 * kCacheNameWidth)
        {
            owner = entry.Left(kCacheNameWidth);
            collection = entry.Mid(kCacheNameWidth, kCacheNameWidth);
        }
        TrimUpper(owner);
        TrimUpper(collection);
        // The names stand in a literal and in the table's name.
        if (!IsHostObjectName(owner) || !IsHostObjectName(collection))
        {
            VANTREL_LOG("Not a collection of a library: " + entry, LOG_ERROR, "CServerRoutineMgr::EnsureCallStackKeys");
            return FALSE;
        }
        const CString table = "PEXMIKEYS_" + collection;
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(m_request.system,
                                         "SELECT TABLE_NAME FROM QSYS2" + m_request.namingSeparator +
                                             "SYSTABLES WHERE TABLE_SCHEMA = " + SqlLiteral(owner) +
                                             " AND TABLE_NAME = " + SqlLiteral(table),
                                         {}, 1, m_request.owner, rows))
            return FALSE;
        if (!rows.rows.empty())
            continue;
        if (!CreateRoutine(kCallStackKeysRoutine) ||
            !CallAnalysis(kCallStackKeysRoutine,
                          SqlLiteral(owner) + ", " + SqlLiteral(collection) + ", " + SqlLiteral(start) + ", " +
                              SqlLiteral(end) + ", '1'",
                          "The required MI entry/exit (or Format 2) call stacks table " + table +
                              " has been created successfully."))
            return FALSE;
    }
    return TRUE;
}

BOOL CServerRoutineMgr::EnsureDiskBuckets()
{
    // A manager of no system has no host to prepare.
    if (m_request.system.IsEmpty())
        return TRUE;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_request.system,
                                     "SELECT TABLE_NAME FROM QSYS2" + m_request.namingSeparator +
                                         "SYSTABLES WHERE TABLE_SCHEMA = 'QUSRSYS' AND TABLE_NAME = 'QAZKMDBKT'",
                                     {}, 1, m_request.owner, rows))
        return FALSE;
    if (!rows.rows.empty())
        return TRUE;
    return CreateRoutine(kDiskBucketsRoutine) &&
           CallAnalysis(kDiskBucketsRoutine, "'QUSRSYS'", "The disk response times table has been rebuilt in QUSRSYS.");
}

void CServerRoutineMgr::ShowInformation(const CString& text)
{
    VANTREL_LOG(m_request.system + " - " + text, LOG_INFO, "CServerRoutineMgr::ShowInformation");
    if (!platform::IsMainThread())
    {
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText(text, m_request.ownerHandle, 1);
        return;
    }
    if (m_request.owner)
        MsgBox(m_request.owner, text, MB_ICONINFORMATION, g_strProductTitle);
    else
        MsgBoxAppWnd(text, MB_ICONINFORMATION, g_strProductTitle);
}

void CServerRoutineMgr::RefreshCachedFlags(const CString& code, const CString& library, const CString& collection)
{
    UpdateCollectionsCache(code + PadOrTruncate(library, kCacheNameWidth) + PadOrTruncate(collection, kCacheNameWidth),
                           TRUE);
}

void CServerRoutineMgr::SubmitAnalyses()
{
    if (m_bBatched)
        SubmitBatch(kSubmitted, TRUE);
    if (!m_bQueued && !m_bCacheQueued)
        return;
    m_bQueued = false;
    m_bCacheQueued = false;
    CRemoteDBCommand::StartThread();
}

BOOL CServerRoutineMgr::RunChosenAnalyses(const std::vector<CString>& routines, const std::vector<CString>& entries)
{
    static const char* const kFunction = "CServerRoutineMgr::RunChosenAnalyses";
    if (RefuseScheduledRun())
        return FALSE;
    const CString code = GetComponentCode(m_request.componentType);
    BOOL all = TRUE;
    // The collections some analysis ran on, in the order first met: each cache row is
    // refreshed once, after the run's last call.
    std::vector<std::pair<CString, CString>> analysed;
    auto ran = [&analysed](const CString& library, const CString& collection)
    {
        const std::pair<CString, CString> name{library, collection};
        if (std::find(analysed.begin(), analysed.end(), name) == analysed.end())
            analysed.push_back(name);
    };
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
            bool called = true;
            if (lines.empty())
                called = IsSituationAnalysis(routine)
                             ? RunSituationAnalysis(routine, library, collection)
                             : CallAnalysis(routine, SqlLiteral(library) + ", " + SqlLiteral(collection), success);
            for (const CString& line : lines)
            {
                const CString filled = AnalysisTemplate::FillLine(line, library, collection, release, code);
                if (!filled.IsEmpty() && !CallAnalysis(routine, filled, success))
                    called = false;
            }
            if (called)
                ran(library, collection);
            else
                all = FALSE;
        }
    }
    return FinishRun(analysed) && all;
}

bool CServerRoutineMgr::RefuseScheduledRun()
{
    // A scheduled run is a batch file the host's job runs later; where the host has no folder
    // for it, what was asked for later is not run at once instead.
    if (!m_bBatch || CVantrelPreferences::GetInt("ScheduleAnalyses", 0) != 1 || InBatchText())
        return false;
    VANTREL_LOG(m_request.system + " - " + kNoBatchFolder, LOG_ERROR, "CServerRoutineMgr::RefuseScheduledRun");
    MsgBoxAppWnd(kNoBatchFolder, MB_OK | MB_ICONINFORMATION, CString());
    return true;
}

bool CServerRoutineMgr::FinishRun(const std::vector<std::pair<CString, CString>>& analysed)
{
    const CString code = GetComponentCode(m_request.componentType);
    for (const auto& [library, collection] : analysed)
        RefreshCachedFlags(code, library, collection);
    // A batch the host did not take has said why; it is no submission.
    const bool handed = !m_bBatched || SubmitBatch(kSubmitted, TRUE);
    const bool queued = m_bQueued;
    SubmitAnalyses();
    if ((queued || m_bBatchHanded) && handed)
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText(kSubmitted, m_request.ownerHandle, 1);
    return handed;
}

int CServerRoutineMgr::AppendAnalysesMenu(CMenu* menu, const CString& condition, BOOL noHeader, BOOL activeOnly)
{
    const CString code = GetComponentCode(m_request.componentType);
    // Only job-wait collections have analyses of their own while they run.
    if (!menu || code == "BA" || (activeOnly && code != "VK"))
        return 0;
    const CString source = "LOCAL_VANTREL_" + code;
    // The routine table keeps no report version of its own: the version test of the
    // condition reads none.
    CString sql = "SELECT PROGRAM, POS, ANALNAME, ACTIVEONLY FROM (SELECT P.*, NULL AS SQRYVER FROM PROCEDURES P) "
                  "WHERE DBTYPE = 0 AND POS IS NOT NULL AND POS < 255";
    if (activeOnly)
        sql += " AND ACTIVEONLY = '1'";
    std::vector<CString> parameters;
    if (TextToInt(m_request.release) > 0)
    {
        sql += " AND MINVRM <= ? AND (MAXVRM = 0 OR MAXVRM >= ?)";
        parameters = {m_request.release, m_request.release};
    }
    const CString order = CVantrelPreferences::GetInt("AnalSort", 0) == 1 ? " ORDER BY ANALNAME" : " ORDER BY POS, PROGRAM";
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(source, sql + " " + condition + order, parameters, kMenuRows, m_request.owner,
                                     rows))
        return 0;
    std::vector<std::pair<UINT, CString>> analyses;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        CString name = rows.Value(row, "ANALNAME");
        CString program = rows.Value(row, "PROGRAM");
        // The list ends at the first row that names no analysis.
        if (name.Trim().IsEmpty() || program.Trim().IsEmpty())
            break;
        // A running collection's analyses are offered only to running collections, and only they.
        const CString flag = CString(rows.Value(row, "ACTIVEONLY")).Trim();
        if (activeOnly ? flag != "1" : !flag.IsEmpty())
            continue;
        analyses.emplace_back(kFirstAnalysisCommand + static_cast<UINT>(TextToInt(rows.Value(row, "POS"))), name);
    }
    int appended = 0;
    if (!noHeader && !activeOnly)
    {
        menu->AppendMenu(MF_STRING, kAnalyzeCollectionCommand, "Analyze Collection...");
        menu->AppendMenu(MF_SEPARATOR);
        appended = 2;
    }
    // The default analyses, where the component has them and the condition leaves analyses to
    // run (an output table's leaves none).
    const bool traceTables = code == "GV" && (condition.Find(", 17") >= 0 || condition.Find(", 18") >= 0);
    if (!analyses.empty() && !activeOnly && code != "QX" && code != "SQ" && code != "ZR" && code != "PC" &&
        !traceTables)
    {
        menu->AppendMenu(MF_STRING, kRunDefaultAnalysesCommand, "Run ALL Default Analyses");
        menu->AppendMenu(MF_STRING, kScheduleDefaultAnalysesCommand, "Schedule Run ALL Default Analyses...");
        appended += 2;
    }
    for (const auto& [command, name] : analyses)
    {
        menu->AppendMenu(MF_STRING, command, name.GetString());
        ++appended;
    }
    return appended;
}
