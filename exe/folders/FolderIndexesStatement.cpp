#include "FolderIndexesStatement.h"

#include "Quoting.h"

namespace
{
// "= 'NAME'" or, for a generic name, "LIKE 'NAME%'".
CString Comparison(CString name)
{
    const bool generic = name.Find('*') >= 0;
    name.Replace("*", "%");
    return (generic ? " LIKE " : " = ") + SqlLiteral(name);
}
} // namespace

CString CatalogueTableConditions(const CString& library, const CString& file)
{
    CString sql;
    if (!library.IsEmpty())
        sql += " AND A.SYSTEM_TABLE_SCHEMA" + Comparison(library);
    if (!file.IsEmpty())
    {
        const CString comparison = Comparison(file);
        sql += " AND (A.SYSTEM_TABLE_NAME" + comparison + " OR A.TABLE_NAME" + comparison + ") ";
    }
    return sql;
}

CString FolderIndexesFromClause(const CString& library, const CString& file, const FolderIndexKinds& kinds)
{
    CString sql = "FROM QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON "
                  " A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA "
                  " WHERE 1=1 ";
    sql += CatalogueTableConditions(library, file);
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
    return sql;
}

CString FolderIndexesStatement(const CString& library, const CString& file, const FolderIndexKinds& kinds,
                               const CString& orderBy)
{
    CString sql = "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.TABLE_TEXT, A.TABLE_OWNER, "
                  "LONG_COMMENT, INDEX_NAME, INDEX_TYPE, SYSTEM_INDEX_SCHEMA, SYSTEM_INDEX_NAME, INDEX_PARTITION AS "
                  "MBRNAME, "
                  "INDEX_TEXT, INDEX_PARTITION, INDEX_VALID, COLUMN_NAMES, DEC(DOUBLE(INDEX_SIZE) / 1048576, 25, 1) "
                  "AS INDEX_SIZE_MBS, "
                  "QUERY_USE_COUNT, LAST_QUERY_USE, "
                  "case when TABLE_TYPE = 'P' Then 'PF' "
                  "     when TABLE_TYPE = 'L' Then 'LF' "
                  "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
                  "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, COLUMN_COUNT " +
                  FolderIndexesFromClause(library, file, kinds);
    sql += " order by " + orderBy;
    sql.MakeUpper();
    return sql;
}
