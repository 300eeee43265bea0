#include "ExplorerTableStatements.h"

#include "ExplorerReportIds.h"
#include "HostNames.h"
#include "Quoting.h"

namespace
{
const char* const kCrlf = "\r\n";
const char* const kAnalysisPrefix = "QAZKM";
const char* const kTableNotAvailable = "This function is not available for the selected folder type.";

CString CurrentIndexes(const CString& l, const CString& s)
{
    CString sql = CString("SELECT SYSTEM_INDEX_NAME, INDEX_NAME, A.TABLE_SCHEMA as LIBNAME, A.TABLE_NAME, ") + kCrlf +
                  "case when TABLE_TYPE = 'P' Then 'PF' " + kCrlf + "     when TABLE_TYPE = 'L' Then 'LF' " + kCrlf +
                  "     WHEN TABLE_TYPE = 'A' THEN 'ALIAS' " + kCrlf +
                  "     when TABLE_TYPE = 'V' Then 'VIEW' ELSE 'TABLE' END AS TABLE_TYPE, " + kCrlf +
                  "INDEX_TYPE, COLUMN_NAMES, INDEX_VALID, " + kCrlf +
                  "DEC(DOUBLE(INDEX_SIZE) / 1048576, 25, 1) AS INDEX_SIZE_MBS, " + kCrlf +
                  "QUERY_USE_COUNT, LAST_QUERY_USE, " + kCrlf + "INDEX_TEXT, INDEX_PARTITION, A.TABLE_TEXT " + kCrlf +
                  "FROM QSYS2/SYSTABLES A INNER JOIN QSYS2/SYSPARTITIONINDEXES B ON " + kCrlf +
                  " A.TABLE_NAME = B.TABLE_NAME AND A.TABLE_SCHEMA = B.TABLE_SCHEMA " + kCrlf + " WHERE 1=1 " + kCrlf;
    if (!l.IsEmpty())
        sql += " AND A.SYSTEM_TABLE_SCHEMA = " + SqlLiteral(l) + " " + kCrlf;
    if (!s.IsEmpty())
        sql += " AND A.SYSTEM_TABLE_NAME = " + SqlLiteral(s) + " " + kCrlf;
    return sql + "ORDER BY QUERY_USE_COUNT DESC ";
}

CString DatabaseRelations(const ExplorerTableRow& row, const CString& l, const CString& s)
{
    if (row.indexType.IsEmpty() && (row.attribute == "TABLE" || row.attribute == "PF"))
        return CString("SELECT SOURCE_SCHEMA_NAME, SOURCE_SQL_NAME, SQL_OBJECT_TYPE, LIBRARY_NAME AS LIBNAME, SQL_NAME "
                       "AS TABLE_NAME, SYSTEM_NAME AS SYSTEM_TABLE_NAME, OBJECT_OWNER, LAST_ALTERED ") +
               kCrlf + "FROM TABLE(SYSTOOLS/RELATED_OBJECTS(LIBRARY_NAME => " + SqlLiteral(l) +
               ", FILE_NAME => " + SqlLiteral(s) + "))" + kCrlf + "ORDER BY 1, 2";
    if (row.indexType == "INDEX" || row.indexType == "LOGICAL" || row.attribute == "LF")
        return CString("SELECT DBFLIB AS SOURCE_SCHEMA_NAME, DBFFIL AS SOURCE_TABLE_NAME, ") + kCrlf +
               "(SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE SYSTEM_TABLE_NAME = DBFFIL AND SYSTEM_TABLE_SCHEMA = "
               "DBFLIB) AS SOURCE_SQL_NAME, " +
               "DBFTDP AS DEPTYPE, DBFLDP AS LIBNAME, DBFFDP AS SYSTEM_OBJNAME, " + kCrlf +
               "(SELECT TABLE_NAME FROM QSYS2/SYSTABLES WHERE SYSTEM_TABLE_NAME = DBFFDP AND SYSTEM_TABLE_SCHEMA = "
               "DBFLDP ) AS TABLE_NAME, " +
               "(SELECT INDEX_NAME FROM QSYS2/SYSINDEXES WHERE SYSTEM_INDEX_NAME = DBFFDP AND SYSTEM_INDEX_SCHEMA = "
               "DBFLDP ) AS INDEX_NAME, " +
               "IASPNUMBER " + kCrlf + "FROM QSYS/QADBFDEP X " + kCrlf + "WHERE (DBFLIB = " + SqlLiteral(l) +
               " AND DBFFIL = " + SqlLiteral(s) + ") OR " + kCrlf + "\t\t (DBFLDP = " + SqlLiteral(l) +
               " AND DBFFDP = " + SqlLiteral(s) + ") " + kCrlf + "ORDER BY 1, 2";
    return CString();
}

CString AdvisedIndexes(bool family, const CString& l, const CString& q)
{
    const bool analysisTable = q.Left(5) == kAnalysisPrefix;
    const CString familyName = "LEFT(TABLE_NAME, POSITION(TABLE_NAME, '_')) CONCAT '*'";
    CString sql = "SELECT ";
    if (!family)
        sql += CString("TABLE_SCHEMA AS LIBNAME, TABLE_NAME, MAX(SYSTEM_TABLE_NAME) AS SYSTEM_TABLE_NAME, ") + kCrlf;
    else
        sql += (analysisTable ? familyName + " AS TABLE_NAME, " : CString("TABLE_NAME, ")) + kCrlf;
    sql += CString("INDEX_TYPE, KEY_COLUMNS_ADVISED, LEADKEYS,  ") + kCrlf +
           "SUM(TIMES_ADVISED) AS TIMES_ADVISED, SUM(ESTIMATED_CREATION_TIME) AS ESTCRT_TIME, " + kCrlf +
           "SUM(MOST_EXPENSIVE_QUERY) AS MOST_TIME, SUM(AVERAGE_QUERY_ESTIMATE_MICRO) / DOUBLE(1000000) AS "
           "AVGEST_TIME, SUM(MTI_USED) AS MTI_USED, SUM(MTI_CREATED) AS MTI_CREATED " +
           kCrlf + "FROM QSYS2/SYSIXADV WHERE 1=1 " + kCrlf;
    if (!family)
        sql += " AND TABLE_SCHEMA = " + SqlLiteral(l) + " ";
    if (!q.IsEmpty())
    {
        const int underscore = q.Find('_');
        if (family && analysisTable && underscore >= 0)
            sql += " AND TABLE_NAME LIKE " + SqlLiteral(q.Left(underscore) + "%") + " ";
        else
            sql += " AND TABLE_NAME = " + SqlLiteral(q) + " ";
    }
    sql += "GROUP BY ";
    if (!family)
        sql += "TABLE_SCHEMA, TABLE_NAME, ";
    else
        sql += analysisTable ? familyName + ", " : CString("TABLE_NAME, ");
    return sql + "INDEX_TYPE, KEY_COLUMNS_ADVISED, LEADKEYS " + kCrlf + "ORDER BY TIMES_ADVISED DESC";
}

// The SQL object type GENERATE_SQL is asked for; later rules win.
CString GenerateSqlType(const ExplorerTableRow& row)
{
    CString type = "TABLE";
    if (row.attribute == "VIEW")
        type = "VIEW";
    if (row.attribute.Left(5) == "ALIAS")
        type = "ALIAS";
    if (row.procedure)
        type = "PROCEDURE";
    if (row.function)
        type = "FUNCTION";
    if (row.attribute == "LF")
        type = "VIEW";
    return type;
}

struct TitledReport
{
    int commandId;
    const char* prefix;
};
const TitledReport kTitles[] = {
    {ID_TABLE_INDEXES_ADVISED, "Indexes advised for table "},
    {ID_TABLE_FAMILY_INDEXES_ADVISED, "Indexes advised for table "},
    {ID_TABLE_CURRENT_INDEXES, "Current indexes for table "},
    {ID_TABLE_GENERATE_SQL, "Generate SQL for "},
    {ID_TABLE_MTI_INFO, "MTI info for table "},
    {ID_TABLE_CONSTRAINT_COLUMNS, "Constraint columns for table "},
    {ID_TABLE_CONSTRAINTS, "Constraints for table "},
    {ID_TABLE_COLUMNS, "Columns for table "},
    {ID_TABLE_DB_RELATIONS, "DB relations for table "},
};
} // namespace

bool IsShortSystemName(const CString& name)
{
    return name.GetLength() <= 10 && IsValidObjectName(name, true);
}

ExplorerTableReport BuildTableReport(int commandId, const ExplorerTableRow& row)
{
    ExplorerTableReport report;
    const CString& l = row.library;
    const CString& s = row.systemTable;
    const CString& q = row.sqlTable;
    if ((!l.IsEmpty() && !IsShortSystemName(l)) || (!s.IsEmpty() && !IsShortSystemName(s)))
    {
        report.refusal = kTableNotAvailable;
        return report;
    }
    CString prefix;
    for (const TitledReport& titled : kTitles)
        if (titled.commandId == commandId)
            prefix = titled.prefix;
    switch (commandId)
    {
    case ID_TABLE_INDEXES_PANE:
        report.indexesPane = true;
        return report;
    case ID_TABLE_GENERATE_SQL:
    {
        if (row.IsSqlIndex())
        {
            report.refusal = "Generate SQL option is not available for SQL created indexes";
            return report;
        }
        const CString type = GenerateSqlType(row);
        report.sql = "CALL QSYS2/GENERATE_SQL(" + SqlLiteral(s) + ", " + SqlLiteral(l) + ", " + SqlLiteral(type) +
                     ", REPLACE_OPTION => '1')";
        CString lower = type;
        lower.MakeLower();
        prefix += lower + " ";
        break;
    }
    case ID_TABLE_CURRENT_INDEXES:
        report.sql = CurrentIndexes(l, s);
        break;
    case ID_TABLE_MTI_INFO:
        report.sql = "SELECT * FROM TABLE(QSYS2/MTI_INFO(" + SqlLiteral(l) + ", " + SqlLiteral(s) + ")) " + kCrlf +
                     "ORDER BY REFERENCE_COUNT DESC ";
        break;
    case ID_TABLE_CONSTRAINT_COLUMNS:
        report.sql = CString("select A.TABLE_SCHEMA as LIBNAME, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.COLUMN_NAME, "
                             "CONSTRAINT_TYPE, A.CONSTRAINT_NAME, CONSTRAINT_TEXT, ENABLED, CHECK_PENDING ") +
                     kCrlf + "from qsys2 / syscstcol A LEFT OUTER JOIN " + kCrlf +
                     "QSYS2/SYSCST B ON A.CONSTRAINT_NAME = B.CONSTRAINT_NAME where A.system_table_schema = " +
                     SqlLiteral(l) + " AND A.system_table_name = " + SqlLiteral(s) + " " + kCrlf;
        break;
    case ID_TABLE_CONSTRAINTS:
        report.sql = CString("select TABLE_SCHEMA as LIBNAME, TABLE_NAME, CONSTRAINT_NAME, CONSTRAINT_TYPE, "
                             "CONSTRAINT_KEYS, CONSTRAINT_STATE, ENABLED, CHECK_PENDING, CONSTRAINT_TEXT from "
                             "qsys2/syscst A ") +
                     kCrlf + "where A.system_table_schema = " + SqlLiteral(l) +
                     " AND A.system_table_name = " + SqlLiteral(s) + " " + kCrlf;
        break;
    case ID_TABLE_COLUMNS:
        if (row.IsSqlIndex())
        {
            report.refusal = "Columns option is not available for SQL created indexes";
            return report;
        }
        report.sql = CString("select TABLE_SCHEMA as LIBNAME, TABLE_NAME, SYSTEM_TABLE_NAME, ORDINAL_POSITION, "
                             "COLUMN_NAME, COLUMN_TEXT, DATA_TYPE, LENGTH, NUMERIC_SCALE, NUMERIC_PRECISION, "
                             "IS_NULLABLE, CCSID, COLUMN_DEFAULT, INTERNAL_FIELD_NAME ") +
                     kCrlf + "from qsys2/syscolumns2 " + kCrlf + "where system_table_schema = " + SqlLiteral(l) +
                     " AND system_table_name = " + SqlLiteral(s) + " " + kCrlf + "ORDER BY ORDINAL_POSITION";
        break;
    case ID_TABLE_DB_RELATIONS:
        report.sql = DatabaseRelations(row, l, s);
        if (report.sql.IsEmpty())
        {
            report.refusal = "Database relations option is not available for the selected object";
            return report;
        }
        break;
    case ID_TABLE_INDEXES_ADVISED:
    case ID_TABLE_FAMILY_INDEXES_ADVISED:
        report.sql = AdvisedIndexes(commandId == ID_TABLE_FAMILY_INDEXES_ADVISED, l, q);
        break;
    default:
        report.refusal = kTableNotAvailable;
        return report;
    }
    report.title = prefix;
    const bool withLibrary = commandId == ID_TABLE_INDEXES_ADVISED ||
                             (commandId != ID_TABLE_FAMILY_INDEXES_ADVISED && !l.IsEmpty());
    if (withLibrary)
        report.title += l + "/";
    if (!q.IsEmpty())
        report.title += q;
    return report;
}

CString BuildOpenTableStatement(const CString& library, const CString& table, const CString& orderBy)
{
    if (!IsShortSystemName(library) || !IsShortSystemName(table))
        return CString();
    CString sql = "SELECT * FROM " + library + "/" + table;
    if (!orderBy.IsEmpty())
        sql += " ORDER BY " + orderBy;
    return sql;
}
