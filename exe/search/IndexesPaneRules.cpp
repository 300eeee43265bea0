#include "IndexesPaneRules.h"

#include "Quoting.h"

namespace
{
// The generic form of a name: "*" is the host's wild card, "%" the statement's.
CString Pattern(const CString& name)
{
    CString pattern = name;
    pattern.Replace("*", "%");
    return SqlLiteral(pattern);
}
} // namespace

CString IndexesReportStatement(const CString& library, const CString& table, const IndexKinds& kinds)
{
    CString sql = "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.TABLE_TEXT, A.TABLE_OWNER, "
                  "LONG_COMMENT, INDEX_NAME, INDEX_TYPE, SYSTEM_INDEX_SCHEMA, SYSTEM_INDEX_NAME, "
                  "INDEX_TEXT, INDEX_PARTITION, INDEX_VALID, COLUMN_NAMES, DEC(DOUBLE(INDEX_SIZE) / 1048576, 25, 1) AS "
                  "INDEX_SIZE_MBS, "
                  "QUERY_USE_COUNT, LAST_QUERY_USE, "
                  "case when TABLE_TYPE = 'P' Then 'PF' "
                  "     when TABLE_TYPE = 'L' Then 'LF' "
                  "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
                  "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, COLUMN_COUNT FROM "
                  "QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON "
                  " A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA "
                  " WHERE 1=1 ";
    if (!library.IsEmpty())
        sql += (library.Find('*') < 0 ? " AND A.SYSTEM_TABLE_SCHEMA = " : " AND A.SYSTEM_TABLE_SCHEMA LIKE ") +
               Pattern(library);
    if (!table.IsEmpty())
    {
        const CString compare = table.Find('*') < 0 ? " = " : " LIKE ";
        sql += " AND (A.SYSTEM_TABLE_NAME" + compare + Pattern(table) + " OR A.TABLE_NAME" + compare +
               Pattern(table) + ") ";
    }
    sql += " AND INDEX_TYPE IN('1'";
    if (kinds.sqlIndexes)
        sql += ", 'INDEX'";
    if (kinds.physicalFiles)
        sql += ", 'PHYSICAL'";
    if (kinds.logicalFiles)
        sql += ", 'LOGICAL'";
    if (kinds.others)
        sql += ", 'PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY', 'TEMPORARY'";
    sql += ") ";
    sql += " order by QUERY_USE_COUNT DESC";
    return sql;
}
