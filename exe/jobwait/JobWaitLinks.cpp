#include "JobWaitLinks.h"

#include "AppWndLink.h"
#include "Hook.h"
#include "MessageRouting.h"
#include "VorskDataDefinition.h"

namespace
{
platform::HookOf<IntervalSheetMaker>::type g_detailSheet;
platform::HookOf<IntervalSheetMaker>::type g_summarySheet;
platform::HookOf<JobWaitReportOpener>::type g_reportOpener;
platform::HookOf<SplitCollectionDialog>::type g_splitDialog;
platform::HookOf<ActiveJobPickerMaker>::type g_activeJobPicker;
} // namespace

void SetIntervalDetailSheetMaker(IntervalSheetMaker maker)
{
    g_detailSheet.Set(std::move(maker));
}

IntervalSheetMaker GetIntervalDetailSheetMaker()
{
    return g_detailSheet.Get();
}

void SetIntervalSummarySheetMaker(IntervalSheetMaker maker)
{
    g_summarySheet.Set(std::move(maker));
}

IntervalSheetMaker GetIntervalSummarySheetMaker()
{
    return g_summarySheet.Get();
}

void SetJobWaitReportOpener(JobWaitReportOpener opener)
{
    g_reportOpener.Set(std::move(opener));
}

BOOL OpenJobWaitReport(CVorskDataDefinition* definition)
{
    if (!definition)
        return FALSE;
    if (const auto opener = g_reportOpener.Get())
        return opener(definition);
    CVantrelAppWndLink* app = GetAppWnd();
    CMainFrameLink* frame =
        app ? app->GetDataViewerForReport(definition->m_strSystemName, 0, CString(), definition->GetLibraryName(),
                                          definition->GetMemberName(), 1)
            : nullptr;
    IVantrelWindow* owner = definition->GetValidOwnerWnd();
    return frame &&
           PostOpenReportWindow(frame->GetWindowHandle(), owner ? owner->GetWindowHandle() : nullptr, definition);
}

void SetSplitCollectionDialog(SplitCollectionDialog dialog)
{
    g_splitDialog.Set(std::move(dialog));
}

SplitCollectionDialog GetSplitCollectionDialog()
{
    return g_splitDialog.Get();
}

void SetActiveJobPickerMaker(ActiveJobPickerMaker maker)
{
    g_activeJobPicker.Set(std::move(maker));
}

IActiveJobPicker* MakeActiveJobPicker(const CString& system)
{
    const ActiveJobPickerMaker maker = g_activeJobPicker.Get();
    return maker ? maker(system) : nullptr;
}
