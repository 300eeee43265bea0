#pragma once
// The argument text of a report task: the unattended report generation of one collection
// (or the library's newest) with a saved report list, as the workbench's command line takes it.
#include "CString.h"

struct ReportTaskArguments
{
    // "\"reportgen[comp=...,sys=...,lib=...,col=...,listcoded=1,list=\"<list>\"]\"", with
    // "graphhistory=1," after the component for a history collection's graphs. The list name
    // is percent-coded (ReportListArgument), so that any name comes back from the runner's
    // split and the command line's reading as it was.
    static CString Compose(const CString& componentCode, bool graphHistory, const CString& system,
                           const CString& library, const CString& collection, const CString& listName);
};
