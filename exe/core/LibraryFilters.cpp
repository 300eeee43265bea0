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

CString GetSelectedLibraryFilter(const CString& fileText, bool& found)
{
    found = false;
    int start = 0;
    while (start <= fileText.GetLength())
    {
        int end = fileText.Find('\n', start);
        if (end < 0)
            end = fileText.GetLength();
        CString line = fileText.Mid(start, end - start);
        line.Trim();
        if (line.Left(1) == "1")
        {
            found = true;
            return line.Mid(1);
        }
        start = end + 1;
    }
    return CString();
}

std::vector<CString> SplitFilterItems(const CString& value)
{
    std::vector<CString> items;
    int start = 0;
    while (start <= value.GetLength())
    {
        int end = value.Find(',', start);
        if (end < 0)
            end = value.GetLength();
        CString item = value.Mid(start, end - start);
        item.Trim();
        if (!item.IsEmpty())
            items.push_back(item);
        start = end + 1;
    }
    return items;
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
