#include "ReportTaskArguments.h"

#include <string>

CString ReportTaskArguments::QuotedListName(const CString& listName)
{
    const std::string name = listName.ToStdString();
    std::string quoted;
    size_t backslashes = 0;
    for (const char c : name)
    {
        if (c == '\\')
        {
            ++backslashes;
            continue;
        }
        if (c == '"')
            quoted.append(backslashes * 2 + 1, '\\');
        else
            quoted.append(backslashes, '\\');
        backslashes = 0;
        if (c == ' ')
            quoted += "%20";
        else
            quoted += c;
    }
    // The closing quote follows the name.
    quoted.append(backslashes * 2, '\\');
    return CString(quoted);
}

CString ReportTaskArguments::Compose(const CString& componentCode, bool graphHistory, const CString& system,
                                     const CString& library, const CString& collection, const CString& listName)
{
    CString arguments = "\"reportgen[comp=" + componentCode + ",";
    if (graphHistory)
        arguments += "graphhistory=1,";
    return arguments + "sys=" + system + ",lib=" + library + ",col=" + collection + ",list=\"" +
           QuotedListName(listName) + "\"]\"";
}
