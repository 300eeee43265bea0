#include "AnalysisPromptLink.h"

platform::Hook<AnalysisPrompter>& AnalysisPromptHook()
{
    static platform::Hook<AnalysisPrompter> s_prompter;
    return s_prompter;
}
