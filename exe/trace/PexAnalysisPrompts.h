#pragma once
// What the trace component's analysis programs ask before the stored-procedure manager
// calls them: the option dialog or the time filter that belongs to each program, or, while
// the run does not ask, the parameters those dialogs would hand back untouched.
#include "AnalysisPromptLink.h"

namespace PexAnalysisPrompts
{
enum class Kind
{
    None, // not a trace analysis that asks: its own parameters
    CallStacks,
    TCPIP,
    Profile,
    HotData,
    Statistics,
    DiskIO,
    TimeFilter,
    RangeOnly, // the range, never asked for
    SelectedJobs, // the job browser, always
};

Kind KindOf(const CString& routine);
// The parameters of a run that does not ask.
CString Unasked(Kind kind, const CString& start, const CString& end);
BOOL Prompt(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result);
// Makes Prompt the manager's prompter.
void Install();
} // namespace PexAnalysisPrompts
