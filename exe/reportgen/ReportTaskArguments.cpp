#include "ReportTaskArguments.h"

#include "ReportListArgument.h"

CString ReportTaskArguments::Compose(const CString& componentCode, bool graphHistory, const CString& system,
                                     const CString& library, const CString& collection, const CString& listName)
{
    CString arguments = "\"reportgen[comp=" + componentCode + ",";
    if (graphHistory)
        arguments += "graphhistory=1,";
    return arguments + "sys=" + system + ",lib=" + library + ",col=" + collection + "," +
           ReportListArgument::kCodedKey + "=1,list=\"" + ReportListArgument::Encode(listName) + "\"]\"";
}
