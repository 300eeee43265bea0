#include "SQLNamingRules.h"

CString ConvertSQLNaming(const CString& text, const CString& library, bool toSQLNaming)
{
    const CString oldSep = toSQLNaming ? "/" : ".";
    const CString newSep = toSQLNaming ? "." : "/";
    CString result = text;
    // Without a library every separator after a blank would count as the library's.
    if (!library.IsEmpty())
    {
        CString upper = library;
        upper.MakeUpper();
        CString lower = library;
        lower.MakeLower();
        result.Replace(" " + upper + oldSep, " " + upper + newSep);
        result.Replace(" " + lower + oldSep, " " + lower + newSep);
    }
    for (const char* file : {"qazkm", "QAZKM", "qap", "QAP", "qaype", "QAYPE"})
        result.Replace(oldSep + file, newSep + file);
    for (const char* fixed : {"qsys", "QSYS", "QTEMP", "qtemp", "QZKMGUI"})
        result.Replace(fixed + oldSep, fixed + newSep);
    result.Replace("qzkmgui" + oldSep, "QZKMGUI" + newSep);
    return result;
}

CString CreateTableStatement(const CString& library, const CString& table, const CString& query)
{
    return "CREATE TABLE " + library + "/" + table + " AS (\n" + query + ") WITH DATA";
}
