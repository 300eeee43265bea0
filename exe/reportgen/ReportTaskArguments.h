#pragma once
// The argument text of a report task: the unattended report generation of one collection
// (or the library's newest) with a saved report list, as the workbench's command line takes it.
#include "CString.h"

struct ReportTaskArguments
{
    // "\"reportgen[comp=...,sys=...,lib=...,col=...,list=\"<list>\"]\"", with
    // "graphhistory=1," after the component for a history collection's graphs. The list
    // name stands between the quotes so that the runner's split and the command line's
    // reading give it back: blanks as "%20", a double quote and the backslashes before one
    // (or before the closing quote) escaped with a backslash.
    static CString Compose(const CString& componentCode, bool graphHistory, const CString& system,
                           const CString& library, const CString& collection, const CString& listName);
    static CString QuotedListName(const CString& listName);
};
