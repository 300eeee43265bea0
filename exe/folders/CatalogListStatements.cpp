#include "CatalogListStatements.h"

#include "TextHelpers.h"

namespace
{
constexpr int kPexCommentLength = 42;

CString SqlLiteralBody(CString text)
{
    text.Replace("'", "''");
    return text;
}

CString DecimalNumber(const CString& text)
{
    return CString::Formatted("%d", TextToInt(text));
}

CString ReleaseWindow(const CString& release)
{
    if (release.IsEmpty())
        return CString();
    const CString number = DecimalNumber(release);
    return " AND A.MINVRM <= " + number + " AND (A.MAXVRM = 0 OR A.MAXVRM >= " + number + ") ";
}

CString ModePiece(int reportMode)
{
    return CString::Formatted(" AND (MODE IS NULL OR MODE <= %d) ", reportMode);
}

CString ParentPiece(bool topLevel, const CString& parentID)
{
    return topLevel ? CString(" AND A.SPARENTID IS NULL") : " AND A.SPARENTID = " + DecimalNumber(parentID);
}

const char kInternalPiece[] = " AND (INTERNAL IS NULL OR INTERNAL = 0) ";
} // namespace

CString BuildCatalogLevelStatement(const CatalogLevelQuery& query)
{
    CString filter = query.versionFilter;
    filter.Replace("SQRYVER", "A.SQRYVER");
    CString sql = "SELECT DISTINCT A.*, FILTER FROM  ";
    sql += "QAZKMCATS A LEFT OUTER JOIN PROCEDURES P ON A.PROGRAM = P.PROGRAM WHERE ";
    sql += " A.SQRYCAT = '" + SqlLiteralBody(query.category) + "'";
    sql += ReleaseWindow(query.release);
    if (!query.internalMode)
        sql += kInternalPiece;
    sql += ModePiece(query.reportMode);
    sql += ParentPiece(query.topLevel, query.parentID);
    sql += filter;
    sql += " ORDER BY SORDER";
    return sql;
}

CString BuildRunTablesStatement(const CString& filter, const CString& library, const CString& collection,
                                bool libraryForm)
{
    CString sql = "SELECT DISTINCT SYSTEM_TABLE_SCHEMA AS DBXLIB, TABLE_NAME AS DBXLFI, SYSTEM_TABLE_NAME AS DBXFIL, "
                  "TABLE_TEXT AS DBXTXT, LAST_ALTERED_TIMESTAMP AS DBXATS, LONG_COMMENT AS DBXREM FROM ";
    sql += "QSYS2/SYSTABLES";
    // The filter is the catalogue's own SQL.
    sql += " WHERE (" + filter + ")";
    if (!libraryForm)
        sql += " AND SYSTEM_TABLE_SCHEMA = '" + SqlLiteralBody(library) + "' AND TABLE_NAME LIKE '%_" + SqlLiteralBody(collection) +
               "_%' ";
    sql += " ORDER BY LAST_ALTERED_TIMESTAMP Desc";
    return sql;
}

CString BuildUserCatalogStatement(const UserCatalogQuery& query)
{
    CString sql = "SELECT CATS.*, ";
    sql += query.onHost ? "case when TOTAL is null then 0 else total end as total2 FROM ("
                        : "IIF(TOTAL IS NULL, 0, TOTAL) AS TOTAL2 FROM (";
    sql += "SELECT DISTINCT A.*  FROM  " + query.categoriesTable + " A  WHERE SIDCOMP = '" +
           SqlLiteralBody(query.componentCode) + "' ";
    if (!query.category.IsEmpty())
        sql += " AND A.SQRYCAT = '" + SqlLiteralBody(query.category) + "'";
    sql += ReleaseWindow(query.release);
    if (query.excludeInternal)
        sql += kInternalPiece;
    sql += ModePiece(query.reportMode);
    sql += ParentPiece(query.topLevel, query.parentID);
    sql += ") CATS LEFT OUTER JOIN (SELECT COUNT(*) as total, SQRYCAT FROM " + query.reportsTable +
           " WHERE SIDCOMP = '" + SqlLiteralBody(query.componentCode) + "' GROUP BY SQRYCAT ) X ON CATS.SQRYCAT = X.SQRYCAT";
    sql += " ORDER BY SGRAPH DESC, SORDER";
    return sql;
}

CString RunSectionComment(const CString& tableName, const CString& comment)
{
    if (tableName.Left(13) != "PEXSTATSHIER_" || comment.GetLength() <= kPexCommentLength)
        return comment;
    const CString text = comment.Left(kPexCommentLength);
    CString library = text.Mid(0, 10);
    CString collection = text.Mid(10, 10);
    CString run = text.Mid(20, 6);
    library.TrimRight();
    collection.TrimRight();
    run.TrimRight();
    return library + "/" + collection + "/" + run + ": " + text.Mid(34, 8);
}

long RunNumberOfTable(const CString& tableName)
{
    const int underscore = tableName.ReverseFind('_');
    return underscore < 0 ? 0 : TextToInt(tableName.Mid(underscore + 1));
}

bool RunTableNamesCollection(const CString& tableName, const CString& collection)
{
    CString name = tableName;
    CString wanted = "_" + collection + "_";
    name.MakeUpper();
    wanted.MakeUpper();
    return name.Find(wanted) >= 0;
}

CString DeveloperSectionName(const CString& order, const CString& name, const CString& category,
                             const CString& subCategory, const CString& id, const CString& version)
{
    return order + "-" + name + " (" + category + "/" + subCategory + ") " + id + ", " + version;
}
