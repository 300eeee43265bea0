#include "OutputQueueSearch.h"

#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kLibraryError = "The output queue library name is not valid.   It must be *ALL, a specific "
                                      "library name or a generic library name.";
constexpr const char* kNameError =
    "The output queue name is not valid.   It must be *ALL, a specific name or a generic name.";

// "*ALL", a name, or a name with one "*" at its end.
bool IsQueueNameOrGeneric(CString value)
{
    if (value == "*ALL")
        return true;
    if (value.Right(1) == "*")
        value = value.Left(value.GetLength() - 1);
    return IsValidObjectName(value, false);
}

// The value as the statement matches it: "%" for "*", nothing for "*ALL".
CString Searched(CString value)
{
    value.Replace('*', '%');
    return value == "%ALL" ? CString() : value;
}
} // namespace

OutputQueueFilter ReadOutputQueueFilter()
{
    return {CVantrelPreferences::GetString(OutputQueueKeys::kName, ""),
            CVantrelPreferences::GetString(OutputQueueKeys::kLibrary, "")};
}

CString CheckOutputQueueFilter(OutputQueueFilter& filter, int& focus)
{
    for (CString* value : {&filter.name, &filter.library})
        if (TrimUpper(*value).IsEmpty())
            *value = "*ALL";
    focus = 0;
    if (!IsQueueNameOrGeneric(filter.library))
    {
        focus = IDC_OUTQPANE_LIBRARY;
        return kLibraryError;
    }
    if (!IsQueueNameOrGeneric(filter.name))
    {
        focus = IDC_OUTQPANE_NAME;
        return kNameError;
    }
    return CString();
}

CString OutputQueueStatement(const OutputQueueFilter& filter, const CString& orderBy)
{
    CString sql = "SELECT * FROM QSYS2/OUTPUT_QUEUE_INFO WHERE 1=1 \r\n";
    sql += BuildFilterCondition("OUTPUT_QUEUE_NAME", filter.name);
    sql += BuildFilterCondition("OUTPUT_QUEUE_LIBRARY_NAME", filter.library);
    return sql + " order by " + orderBy;
}

CString OutputQueueReportDescription(const OutputQueueFilter& filter, bool last24)
{
    CString description = "Output queues report ";
    for (const CString& value : {Searched(filter.library), Searched(filter.name)})
        if (!value.IsEmpty())
            description += value + " ";
    if (last24)
        description += "last 24 hours";
    return description;
}

CString OutputQueueBookmark(const CString& system, const OutputQueueFilter& filter, CString& description)
{
    description = "Output queues Pane - " + system;
    if (filter.name != "*ALL")
        description += ", outq=" + filter.name;
    if (filter.library != "*ALL")
        description += ", lib=" + filter.library;
    return "type=CVantrelWRKOUTQPane,sys=" + system + ",outq=" + filter.name + ",lib=" + filter.library;
}
