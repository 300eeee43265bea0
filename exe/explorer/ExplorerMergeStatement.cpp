#include "ExplorerMergeStatement.h"

#include "ExplorerTableStatements.h"
#include "HostNames.h"
#include "Quoting.h"

namespace
{
const char* const kMergeJoint = " A UNION ALL ";
const char* const kCorrelationPrefix = "QAZKMCORR_";

bool IsMergeTableName(const CString& name)
{
    return name.GetLength() <= 128 && IsValidObjectName(name, true);
}
} // namespace

CString BuildMergedStatement(const std::vector<ExplorerMergeSource>& sources)
{
    CString sql;
    bool first = true;
    for (const ExplorerMergeSource& source : sources)
    {
        if (!IsShortSystemName(source.library) || !IsMergeTableName(source.sqlObject))
            return CString();
        sql += "SELECT ";
        if (!source.diskMapping)
            sql += SqlLiteral(source.collection) + " AS COLNAME, " + SqlLiteral(source.library) + " AS LIBNAME, " +
                   SqlLiteral(source.sqlObject) + " AS SQLTABLENAME, '" + CString(' ', 100) + "' AS COMMENT, ";
        sql += CString(first ? "\t" : " ") + "A.* " + "\r\n" + " FROM " + source.library + "/" + source.sqlObject +
               kMergeJoint;
        first = false;
    }
    // The last source keeps its correlation name; only the joint after it goes.
    const CString trailing = " UNION ALL ";
    if (sql.Right(trailing.GetLength()) == trailing)
        sql = sql.Left(sql.GetLength() - trailing.GetLength());
    return sql;
}

CString SuggestedMergedTableName(const CString& sqlObject, const CString& collection)
{
    CString name = sqlObject;
    if (!collection.IsEmpty())
        name.Replace("_" + collection, "");
    return name;
}

CString BuildCreateMergedTable(const CString& library, CString name, const CString& merged, bool diskMappings)
{
    if (diskMappings && name.Left(10) != kCorrelationPrefix)
        name = kCorrelationPrefix + name;
    return "CREATE TABLE " + library + "/" + name + " AS (" + merged + ") WITH DATA";
}
