#include "ReportPropSheetLink.h"

platform::Hook<ReportPropSheetMaker>& ReportPropSheetFactory()
{
    static platform::Hook<ReportPropSheetMaker> s_factory;
    return s_factory;
}
