#include "PexAnalysisPrompts.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CWnd.h"
#include "HostApiWrappers.h"
#include "PexAnalysisParameters.h"
#include "PexBrowseJobsDlg.h"
#include "PexBrowseJobsParms.h"
#include "PexGenerateCallStacksDlg.h"
#include "PexGenerateHotDataReportsDlg.h"
#include "PexGeneratePDIOReportsDlg.h"
#include "PexGenerateStatsDlg.h"
#include "PexGenerateTCPIPReportsDlg.h"
#include "PexGenerateTPROFReportsDlg.h"
#include "PexTimeFilteringDlg.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelPreferences.h"
#include "VantrelRPCMgr.h"

#include <algorithm>
#include <iterator>

namespace
{
using Kind = PexAnalysisPrompts::Kind;

constexpr const char* kTracePrefix = "QZKMGV";
constexpr const char* kSelectedJobsRoutine = "QZKMGVSH2";
// Trace programs that take the parameters of their own text.
const char* const kOwnParameters[] = {"QZKMGVSS1", "QZKMGVSF1", "QZKMGVSTH1", "QZKMGVHPMB"};
// Trace programs over a range that never ask for one.
const char* const kRangeOnly[] = {"QZKMGVSM", "QZKMGVBUR1", "QZKMGVSMT2", "QZKMGVXRFA", "QZKMGVXRFB"};

bool IsOneOf(const CString& routine, const char* const* begin, const char* const* end)
{
    return std::any_of(begin, end, [&](const char* name) { return routine == name; });
}

// The disk analyses read the bucket table; a host without it gets it made.
void EnsureDiskBucketTable(const AnalysisPromptRequest& request)
{
    if (request.system.IsEmpty() || !request.manager)
        return;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(request.system, request.owner, error, 0);
    if (!session || FileExists(session, "QUSRSYS", "QAZKMDBKT"))
        return;
    if (!request.manager->CallProcedure("QZKMCDBKT", "'QUSRSYS'", CString()))
    {
        VANTREL_LOG("QUSRSYS/QAZKMDBKT could not be made", LOG_ERROR, "PexAnalysisPrompts::Prompt");
        return;
    }
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBarText("The disk response times table has been rebuilt in QUSRSYS.", request.owner, 1);
}

// Runs the dialog modally; on OK its range replaces the run's and its text is the call's.
template <typename Dialog, typename Text>
BOOL RunRangeDialog(Dialog& dialog, CString& start, CString& end, AnalysisPromptResult& result, Text text)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "PexAnalysisPrompts::Prompt");
    if (dialog.DoModal() != IDOK)
        return FALSE;
    start = dialog.m_strNewStartTime;
    end = dialog.m_strNewEndTime;
    result.parmList = text(dialog);
    result.rangeAccepted = true;
    return TRUE;
}
// The statistics of selected jobs: one collection, whose jobs the browser lists.
BOOL BrowseJobs(const AnalysisPromptRequest& request, CWnd* parent, AnalysisPromptResult& result)
{
    if (request.entries.size() > 1)
    {
        if (CVantrelAppWndLink* app = GetAppWnd())
            app->ShowMessageBarText(
                "Error: The Stats Hier for Selected Job analysis cannot be ran over multiple collections.",
                request.owner, 0);
        return FALSE;
    }
    CString collection = request.entries.empty() ? CString() : request.entries.front();
    CString library = request.library;
    if (collection.GetLength() > 10)
    {
        library = collection.Left(10);
        collection = collection.Mid(10, 10);
    }
    library.TrimRight();
    collection.TrimRight();
    CPexBrowseJobsParms parms;
    parms.m_strSystem = request.system;
    parms.m_strLibrary = library;
    CPexBrowseJobsDlg dialog(parent, &parms, library, collection, CString(), FALSE);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "PexAnalysisPrompts::Prompt");
    if (dialog.DoModal() != IDOK)
        return FALSE;
    result.parmList = PexAnalysisParameters::SelectedJobs(parms);
    return TRUE;
}
} // namespace

namespace PexAnalysisPrompts
{
Kind KindOf(const CString& routine)
{
    if (routine.Left(6) != kTracePrefix || IsOneOf(routine, std::begin(kOwnParameters), std::end(kOwnParameters)))
        return Kind::None;
    if (routine == "QZKMGVSTK1")
        return Kind::CallStacks;
    if (routine == kSelectedJobsRoutine)
        return Kind::SelectedJobs;
    if (routine.Left(9) == "QZKMGVCMN")
        return Kind::TCPIP;
    if (routine == "QZKMGVTPRF")
        return Kind::Profile;
    if (routine == "QZKMGVPIOC")
        return Kind::HotData;
    if (routine.Left(9) == "QZKMGVSDF")
        return Kind::Statistics;
    if (routine == "QZKMGVPIO3")
        return Kind::DiskIO;
    if (IsOneOf(routine, std::begin(kRangeOnly), std::end(kRangeOnly)))
        return Kind::RangeOnly;
    return Kind::TimeFilter;
}

CString Unasked(Kind kind, const CString& start, const CString& end)
{
    switch (kind)
    {
    case Kind::CallStacks:
        return PexAnalysisParameters::CallStacks(
            "N" +
                CString::Formatted("%d",
                                   CVantrelPreferences::GetInt(CPexGenerateCallStacksDlg::kGroupingPreference, 0)) +
                "NNYNY",
            start, end);
    case Kind::TCPIP:
        return PexAnalysisParameters::TCPIP(start, end, "11110");
    case Kind::Profile:
        return PexAnalysisParameters::Profile("0", start, end);
    case Kind::HotData:
        return PexAnalysisParameters::HotData("256");
    case Kind::DiskIO:
        return PexAnalysisParameters::DiskIO(
            start, end, CVantrelPreferences::GetString(CPexGeneratePDIOReportsDlg::kMappingPreference, "DFT"), 1);
    case Kind::TimeFilter:
    case Kind::RangeOnly:
        return PexAnalysisParameters::TimeRange(start, end);
    case Kind::Statistics:
    case Kind::SelectedJobs:
    case Kind::None:
        break;
    }
    return CString();
}

BOOL Prompt(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
{
    CString routine = request.routine;
    routine.Trim();
    routine.MakeUpper();
    if (routine.Left(6) != kTracePrefix)
        return TRUE;
    EnsureDiskBucketTable(request);
    const Kind kind = KindOf(routine);
    if (kind == Kind::None)
        return TRUE;
    result.handled = true;
    CWnd* parent = request.owner ? CWnd::FromHandle(request.owner) : nullptr;
    if (kind == Kind::SelectedJobs)
        return BrowseJobs(request, parent, result);
    if (kind == Kind::Statistics)
    {
        CPexGenerateStatsDlg dialog(parent);
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "PexAnalysisPrompts::Prompt");
        if (dialog.DoModal() != IDOK)
            return FALSE;
        result.parmList = PexAnalysisParameters::Statistics(dialog);
        return TRUE;
    }
    if (!request.ask || kind == Kind::RangeOnly)
    {
        result.parmList = Unasked(kind, start, end);
        return TRUE;
    }
    switch (kind)
    {
    case Kind::CallStacks:
    {
        CPexGenerateCallStacksDlg dialog(start, end, parent);
        return RunRangeDialog(dialog, start, end, result,
                              [](const auto& d) { return PexAnalysisParameters::CallStacks(d); });
    }
    case Kind::TCPIP:
    {
        CPexGenerateTCPIPReportsDlg dialog(start, end, parent);
        return RunRangeDialog(dialog, start, end, result,
                              [](const auto& d) { return PexAnalysisParameters::TCPIP(d); });
    }
    case Kind::Profile:
    {
        CPexGenerateTPROFReportsDlg dialog(start, end, parent);
        return RunRangeDialog(dialog, start, end, result,
                              [](const auto& d) { return PexAnalysisParameters::Profile(d); });
    }
    case Kind::DiskIO:
    {
        CPexGeneratePDIOReportsDlg dialog(request.system, start, end, parent);
        return RunRangeDialog(dialog, start, end, result,
                              [](const auto& d) { return PexAnalysisParameters::DiskIO(d); });
    }
    case Kind::TimeFilter:
    {
        CPexTimeFilteringDlg dialog(start, end, parent);
        return RunRangeDialog(dialog, start, end, result,
                              [](const auto& d) { return PexAnalysisParameters::TimeFilter(d); });
    }
    case Kind::HotData:
    {
        CPexGenerateHotDataReportsDlg dialog(parent);
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "PexAnalysisPrompts::Prompt");
        if (dialog.DoModal() != IDOK)
            return FALSE;
        result.parmList = PexAnalysisParameters::HotData(dialog);
        return TRUE;
    }
    default:
        break;
    }
    return TRUE;
}

void Install()
{
    AnalysisPromptHook().Set(&Prompt);
}
} // namespace PexAnalysisPrompts
