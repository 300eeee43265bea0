#pragma once
// The parameters of the job-wait analysis routines that the stored-procedure manager asks
// for: the job summaries over collections and the call stacks of a collection.
#include "AnalysisPromptLink.h"

namespace JobWaitAnalysisPrompts
{
// The call-stack routine's parameters without its dialog, from the preferences.
CString UnaskedCallStackParameters(const CString& start, const CString& end);
// FALSE when the analyst cancelled; TRUE, unhandled, for the routines of other components.
BOOL Prompt(const AnalysisPromptRequest& request, CString& start, CString& end, AnalysisPromptResult& result);
// Registers Prompt in front of the prompter registered so far.
void Install();
} // namespace JobWaitAnalysisPrompts
