#include "JobWaitLinks.h"

#include "Hook.h"

namespace
{
platform::HookOf<IntervalSheetMaker>::type g_detailSheet;
platform::HookOf<IntervalSheetMaker>::type g_summarySheet;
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
