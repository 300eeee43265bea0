#include "TableSearch.h"

#include "FolderIndexesStatement.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
constexpr const char* kTablesAll = "*ALL";

// The library and the file as the statement filters them: empty for none.
CString SearchedLibrary(const TableSearchCriteria& criteria)
{
    return criteria.library == "*LIBL" || criteria.library == kTablesAll ? CString() : criteria.library;
}
CString SearchedFile(const TableSearchCriteria& criteria)
{
    return criteria.file == kTablesAll ? CString() : criteria.file;
}

// Each kind with its catalogue code and its preference.
struct TableKind
{
    bool TableSearchCriteria::*included;
    const char* code;
    const char* key;
    const char* bookmarkKey;
};
const TableKind kKinds[] = {
    {&TableSearchCriteria::tables, ", 'T'", TableSearchKeys::kTables, "tables"},
    {&TableSearchCriteria::physicalFiles, ", 'P'", TableSearchKeys::kPhysicalFiles, "PF"},
    {&TableSearchCriteria::logicalFiles, ", 'L'", TableSearchKeys::kLogicalFiles, "LF"},
    {&TableSearchCriteria::aliases, ", 'A'", TableSearchKeys::kAliases, "aliases"},
    {&TableSearchCriteria::views, ", 'V'", TableSearchKeys::kViews, "views"},
};
} // namespace

TableSearchCriteria ReadTableSearch()
{
    TableSearchCriteria criteria;
    criteria.library = CVantrelPreferences::GetString(TableSearchKeys::kLibrary, "QUSRSYS");
    criteria.file = CVantrelPreferences::GetString(TableSearchKeys::kFile, "QAZKM*");
    for (const TableKind& kind : kKinds)
        criteria.*kind.included = CVantrelPreferences::GetInt(kind.key, criteria.*kind.included ? 1 : 0) != 0;
    return criteria;
}

void SaveTableSearch(const TableSearchCriteria& criteria)
{
    for (const TableKind& kind : kKinds)
        CVantrelPreferences::SetInt(kind.key, criteria.*kind.included ? 1 : 0, TRUE);
    CVantrelPreferences::SetString(TableSearchKeys::kLibrary, criteria.library, TRUE);
    CVantrelPreferences::SetString(TableSearchKeys::kFile, criteria.file, TRUE);
}

CString CheckTableSearch(TableSearchCriteria& criteria)
{
    for (CString* name : {&criteria.library, &criteria.file})
        if (TrimUpper(*name).IsEmpty())
            *name = kTablesAll;
    if (criteria.library == kTablesAll && criteria.file == kTablesAll)
        return "Specify a generic table and/or library name to continue.";
    return CString();
}

CString TableSearchStatement(const TableSearchCriteria& criteria, const CString& orderBy)
{
    CString sql =
        "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.TABLE_TEXT, NUMBER_PARTITIONS, \r\n"
        "LAST_CHANGE_TIMESTAMP, A.LONG_COMMENT, A.TABLE_OWNER, \r\n"
        "NUMBER_ROWS, OVERFLOW, DATA_SIZE/DOUBLE(1048576) AS DATA_SIZE, "
        "VARIABLE_LENGTH_SIZE/DOUBLE(1048576) AS VARIABLE_LENGTH_SIZE, \r\n"
        "COLUMN_STATS_SIZE/DOUBLE(1048576) AS COLUMN_STATS_SIZE, "
        "MAINTAINED_TEMPORARY_INDEX_SIZE/DOUBLE(1048576) AS MAINTAINED_TEMPORARY_INDEX_SIZE, \r\n"
        "case when TABLE_TYPE = 'P' Then 'PF' \r\n"
        "     when TABLE_TYPE = 'L' Then 'LF' \r\n"
        "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' \r\n"
        "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, A.COLUMN_COUNT \r\n"
        "FROM QSYS2/SYSTABLES A LEFT OUTER JOIN \r\n"
        "QSYS2/SYSTABLESTAT B ON A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA \r\n"
        " WHERE 1=1 ";
    sql += CatalogueTableConditions(SearchedLibrary(criteria), SearchedFile(criteria));
    // The '1' matches no table and keeps the list valid without a kind.
    sql += " AND TABLE_TYPE IN('1' ";
    for (const TableKind& kind : kKinds)
        if (criteria.*kind.included)
            sql += kind.code;
    sql += ") ";
    sql += " order by " + orderBy;
    sql.MakeUpper();
    return sql;
}

CString TableSearchReportDescription(const TableSearchCriteria& criteria)
{
    return "Tables report " + SearchedLibrary(criteria) + " " + SearchedFile(criteria);
}

CString TableSearchBookmark(const CString& system, const TableSearchCriteria& criteria, CString& description)
{
    CString text = "type=CVantrelTABLESPane,sys=" + system;
    for (const TableKind& kind : kKinds)
        text += CString(",") + kind.bookmarkKey + "=" + (criteria.*kind.included ? "1" : "0");
    description = "Tables Pane - " + system + ", lib=" + criteria.library + ", file=" + criteria.file;
    return text + ",lib=" + criteria.library + ",file=" + criteria.file;
}
