#include "IndexesPaneRules.h"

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
                  "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, COLUMN_COUNT " +
                  FolderIndexesFromClause(library, table, kinds);
    sql += " order by QUERY_USE_COUNT DESC";
    return sql;
}
