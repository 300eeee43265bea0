#include "AnalyzeOnHostLink.h"

#include "Hook.h"

namespace
{
platform::HookOf<AnalyzeOnHostDialog>::type g_analyzeOnHostDialog;
} // namespace

void SetAnalyzeOnHostDialog(AnalyzeOnHostDialog dialog)
{
    g_analyzeOnHostDialog.Set(std::move(dialog));
}

AnalyzeOnHostDialog GetAnalyzeOnHostDialog()
{
    return g_analyzeOnHostDialog.Get();
}
