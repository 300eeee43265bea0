#include "LibraryFilters.h"

#include "Quoting.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

CString GetLibraryFilterKey(const CString& componentCode)
{
    for (const char* shared : {"VK", "CS", "QX", "GV", "PC", "BA"})
    {
        if (componentCode == shared)
            return "CORE";
    }
    return componentCode;
}

CString GetLibraryFilterPath(const CString& componentCode)
{
    return CVantrelPaths::JoinPath(GetAppDataDir(),
                                   "CVantrelLibFilterPane_" + GetLibraryFilterKey(componentCode) + ".txt");
}

namespace
{
// The parts of the text between separators, trimmed, empty ones dropped.
std::vector<CString> SplitTrimmed(const CString& text, const char* separator)
{
    std::vector<CString> parts;
    int position = 0;
    for (CString part = text.Tokenize(separator, position); position >= 0; part = text.Tokenize(separator, position))
    {
        part.Trim();
        if (!part.IsEmpty())
            parts.push_back(part);
    }
    return parts;
}
} // namespace

CString GetSelectedLibraryFilter(const CString& fileText, bool& found)
{
    for (const CString& line : SplitTrimmed(fileText, "\n"))
    {
        if (line.Left(1) == "1")
        {
            found = true;
            return line.Mid(1);
        }
    }
    found = false;
    return CString();
}

std::vector<CString> SplitFilterItems(const CString& value)
{
    return SplitTrimmed(value, ",");
}

CString GenericNameLike(const CString& genericName)
{
    CString pattern = genericName;
    const bool escaped = pattern.FindOneOf("_%\\") >= 0;
    if (escaped)
    {
        pattern.Replace("\\", "\\\\");
        pattern.Replace("_", "\\_");
        pattern.Replace("%", "\\%");
    }
    pattern.Replace("*", "%");
    return escaped ? SqlLiteral(pattern) + " ESCAPE '\\'" : SqlLiteral(pattern);
}

CString GenericNameCondition(const CString& column, const CString& name)
{
    if (name.Find('*') >= 0)
        return " " + column + " LIKE " + GenericNameLike(name) + " ";
    return " " + column + " = " + SqlLiteral(name) + " ";
}

CString BuildPartitionFilterSQL()
{
    const CString partition = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strLPAR", "*ALL");
    return partition == "*ALL" ? CString() : GenericNameCondition("SYSNAME", partition);
}
