#include "JobWaitAnalysisPrompts.h"

#include "AppLog.h"
#include "CWnd.h"
#include "JobSummaryFilters.h"
#include "VKGenerateCallStacksDlg.h"
#include "VantrelJobSummaryDlg.h"
#include "VantrelPreferences.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{
const char* const kJobSummaryRoutines[] = {"QZKMCSJSUM", "QZKMVKJSUM", "QZKMCSCJS1", "QZKMVKCJS"};
constexpr const char* kCallStackRoutine = "QZKMVKSTKA";
// An entry of this length or more is library, collection and release.
constexpr int kKeyLength = 23;

bool IsJobSummaryRoutine(const CString& routine)
{
    return std::any_of(std::begin(kJobSummaryRoutines), std::end(kJobSummaryRoutines),
                       [&](const char* name) { return routine == name; });
}

bool IsJobWaitRoutine(const CString& routine)
{
    return IsJobSummaryRoutine(routine) || routine == kCallStackRoutine;
}

BOOL PromptJobSummary(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
{
    CString library = request.library;
    CString release = request.release;
    if (!request.entries.empty() && request.entries.front().GetLength() >= kKeyLength)
    {
        library = request.entries.front().Left(10).Trim();
        release = request.entries.front().Right(3);
    }
    CVantrelJobSummaryDlg dialog(request.system, library, release, CWnd::FromHandle(request.owner), &request.entries,
                                 request.componentType);
    dialog.SetInitialTimeRange(start, end);
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CStoredProcedureMgr::GetDefaultParmList");
    if (dialog.DoModal() != IDOK)
        return FALSE;
    result.handled = true;
    result.parmList = BuildJobSummaryParameters(request.routine, request.release, dialog.GetOutputLibrary(),
                                                dialog.GetCollectionKeys(), dialog.Choices());
    return TRUE;
}

BOOL PromptCallStacks(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
{
    result.handled = true;
    if (!request.ask)
    {
        result.parmList = JobWaitAnalysisPrompts::UnaskedCallStackParameters(start, end);
        return TRUE;
    }
    CVKGenerateCallStacksDlg dialog(request.system, start, end, CWnd::FromHandle(request.owner));
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CStoredProcedureMgr::GetDefaultParmList");
    if (dialog.DoModal() != IDOK)
        return FALSE;
    start = dialog.m_strStart;
    end = dialog.m_strEnd;
    result.rangeAccepted = true;
    result.parmList = BuildCallStackParameters(dialog);
    return TRUE;
}
} // namespace

namespace JobWaitAnalysisPrompts
{
CString UnaskedCallStackParameters(const CString& start, const CString& end)
{
    const CString levels = CVantrelPreferences::GetInt("CallLevelsDefault", 1) == 1 ? "50" : "17";
    const CString options =
        "NN" + CString::Formatted("%d", CVantrelPreferences::GetInt("KelvStackGrpDefault", 0)) + "NNN";
    return "'<<LIBRARYXYZ>>', '<<COLLECTION>>', " + levels + ", '" + options + "', '" + start + "', '" + end + "'";
}

BOOL Prompt(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
{
    if (IsJobSummaryRoutine(request.routine))
        return PromptJobSummary(request, start, end, result);
    if (request.routine == kCallStackRoutine)
        return PromptCallStacks(request, start, end, result);
    return TRUE;
}

void Install()
{
    const std::function<AnalysisPrompter> previous = AnalysisPromptHook().Get();
    AnalysisPromptHook().Set(
        [previous](const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result)
        {
            if (!IsJobWaitRoutine(request.routine))
                return previous ? previous(request, start, end, result) : TRUE;
            return Prompt(request, start, end, result);
        });
}
} // namespace JobWaitAnalysisPrompts
