#include "HostCatalogViews.h"

#include "CollectionLayouts.h"
#include "HostCatalog.h"
#include "HostCatalogViewTypes.h"
#include "HostSql.h"

#include <string>
#include <utility>
#include <vector>

namespace
{
// host_zone_time is registered on every connection to the libraries: the host's zone.
#define HOST_TIME(column) "host_zone_time(" column ")"

// Members are kept in 4-kilobyte pages; a row takes 64 bytes of them on average.
#define DATA_SIZE "((m.row_count * 64 + 4095) / 4096 + 1) * 4096"

// A column's bytes in the record, from its SQLite declaration p.type.
#define TYPE_WORD "upper(trim(replace(substr(p.type, 1, instr(p.type || '(', '(') - 1), 'FOR BIT DATA', '')))"
#define TYPE_LENGTH                                                                                                   \
    "CASE WHEN instr(p.type, '(') > 0 THEN CAST(substr(p.type, instr(p.type, '(') + 1) AS INTEGER) ELSE 0 END"
#define TYPE_SCALE                                                                                                    \
    "CASE WHEN instr(p.type, ',') > 0 THEN CAST(substr(p.type, instr(p.type, ',') + 1) AS INTEGER) ELSE 0 END"
#define COLUMN_BYTES                                                                                                  \
    "CASE " TYPE_WORD " WHEN 'CHAR' THEN max(" TYPE_LENGTH ", 1) WHEN 'CHARACTER' THEN max(" TYPE_LENGTH             \
    ", 1) WHEN 'BINARY' THEN max(" TYPE_LENGTH ", 1) WHEN 'VARCHAR' THEN " TYPE_LENGTH " + 2 WHEN 'VARBINARY' THEN " \
    TYPE_LENGTH " + 2 WHEN 'DECIMAL' THEN " TYPE_LENGTH " / 2 + 1 WHEN 'DEC' THEN " TYPE_LENGTH                      \
    " / 2 + 1 WHEN 'NUMERIC' THEN " TYPE_LENGTH " WHEN 'SMALLINT' THEN 2 WHEN 'INTEGER' THEN 4 WHEN 'INT' THEN 4 "   \
    "WHEN 'BIGINT' THEN 8 WHEN 'REAL' THEN 4 WHEN 'TIMESTAMP' THEN 26 WHEN 'DATE' THEN 10 WHEN 'TIME' THEN 8 "       \
    "ELSE 8 END"
// The host's name of a column's type.
#define DATA_TYPE                                                                                                     \
    "CASE " TYPE_WORD " WHEN 'DEC' THEN 'DECIMAL' WHEN 'INT' THEN 'INTEGER' WHEN 'CHARACTER' THEN 'CHAR' "           \
    "WHEN 'DOUBLE' THEN 'FLOAT' WHEN 'DOUBLE PRECISION' THEN 'FLOAT' ELSE " TYPE_WORD " END"

// The description of a declared type p.type, as the column and parameter views give it.
#define NUMERIC_SCALE_OF                                                                                              \
    "CASE WHEN " DATA_TYPE " IN ('DECIMAL', 'NUMERIC') THEN " TYPE_SCALE " WHEN " DATA_TYPE                          \
    " IN ('SMALLINT', 'INTEGER', 'BIGINT') THEN 0 END"
#define CCSID_OF                                                                                                      \
    "CASE WHEN p.type LIKE '%FOR BIT DATA%' OR p.type LIKE '%BLOB%' OR p.type LIKE '%BINARY%' THEN 65535 "           \
    "WHEN " DATA_TYPE " IN ('CHAR', 'VARCHAR', 'CLOB') THEN 37 END"
#define NUMERIC_PRECISION_OF                                                                                          \
    "CASE " DATA_TYPE " WHEN 'DECIMAL' THEN " TYPE_LENGTH " WHEN 'NUMERIC' THEN " TYPE_LENGTH                        \
    " WHEN 'SMALLINT' THEN 5 WHEN 'INTEGER' THEN 10 WHEN 'BIGINT' THEN 19 WHEN 'FLOAT' THEN 53 WHEN 'REAL' "          \
    "THEN 24 END"
#define CHARACTER_LENGTH_OF                                                                                           \
    "CASE WHEN " DATA_TYPE " IN ('CHAR', 'VARCHAR', 'BINARY', 'VARBINARY', 'CLOB', 'BLOB') THEN max(" TYPE_LENGTH    \
    ", 1) END"

// Files a CREATE TABLE made are SQL tables (T); others, as CRTPF makes them, physical files (P).
#define TABLE_TYPE                                                                                                    \
    "CASE o.kind WHEN 'VIEW' THEN CASE WHEN EXISTS (SELECT 1 FROM hostsim_logical_files l WHERE l.library = "         \
    "o.library AND l.name = o.name) THEN 'L' ELSE 'V' END WHEN 'ALIAS' THEN 'A' ELSE CASE WHEN EXISTS (SELECT 1 FROM " \
    "hostsim_sql_tables s WHERE s.library = o.library AND s.name = o.name) THEN 'T' ELSE 'P' END END"

// A record-format file, as CRTPF or a collector makes it, has no null-capable fields.
#define RECORD_FORMAT_FILE                                                                                             \
    "(o.kind = 'TABLE' AND NOT EXISTS (SELECT 1 FROM hostsim_sql_tables s WHERE s.library = o.library AND s.name = "   \
    "o.name))"

#define OBJECT_COMMENT(column, kind)                                                                                  \
    "(SELECT c.text FROM hostsim_comments c WHERE c.library = o.library AND c.name = o.name AND c.column_name = "    \
    column " AND c.kind = '" kind "')"

// A table's record length: the sum of its columns' bytes, except that a table of the
// database monitor format (every field the simulated format has) has the format's own record
// length, as the host's model file gives it: the format's other fields are not simulated.
const char* RowLength()
{
    static const std::string expression = []
    {
        constexpr int kMonitorFormatLength = 10814;
        std::string names;
        const CollectionFileLayout* layout = CollectionLayouts::Find("DBMONFMT");
        const size_t count = layout ? layout->columns.size() : 0;
        for (size_t i = 0; i < count; ++i)
            names += std::string(i ? ", " : "") + "'" + layout->columns[i].name + "'";
        const std::string sum =
            "(SELECT coalesce(sum(" COLUMN_BYTES "), 0) FROM pragma_table_info(o.sqlite_table) p)";
        if (count == 0)
            return sum;
        return "CASE WHEN (SELECT count(*) FROM pragma_table_info(o.sqlite_table) p WHERE p.name IN (" + names +
               ")) = " + std::to_string(count) + " THEN " + std::to_string(kMonitorFormatLength) + " ELSE " + sum +
               " END";
    }();
    return expression.c_str();
}

const char* const kMemberFrom = "hostsim_members m JOIN hostsim_objects o ON o.library = m.library AND o.name = m.file "
                                "AND o.member = ''";

// The views the host also knows by their system names (a second view of the same rows).
std::vector<CatalogueView> WithSystemNames(std::vector<CatalogueView> views)
{
    static const std::pair<const char*, const char*> kSystemNames[] = {{"QSYS2/SYSPARTITIONSTAT", "QSYS2/SYSPSTAT"}};
    for (const auto& [longName, systemName] : kSystemNames)
        for (size_t i = 0; i < views.size(); ++i)
            if (std::string(views[i].table) == longName)
            {
                CatalogueView copy = views[i];
                copy.table = systemName;
                views.push_back(copy);
                break;
            }
    // SYSCOLUMNS2 is SYSCOLUMNS with the field names the records use.
    for (size_t i = 0; i < views.size(); ++i)
        if (std::string(views[i].table) == "QSYS2/SYSCOLUMNS")
        {
            CatalogueView columns2 = views[i];
            columns2.table = "QSYS2/SYSCOLUMNS2";
            columns2.columns.push_back({"INTERNAL_FIELD_NAME", "VARCHAR(128)", "p.name"});
            views.push_back(columns2);
            break;
        }
    for (const CatalogueView& view : HostTableInfoViews::Views())
        views.push_back(view);
    return views;
}

const std::vector<CatalogueView>& Views()
{
    static const std::vector<CatalogueView> views = WithSystemNames({
        {"QSYS2/SYSTABLES",
         {
             // Names compare as the host's character columns do: blank-padded.
             {"TABLE_NAME", "VARCHAR(128)", "(o.name || '') COLLATE HOSTTEXT"},
             {"TABLE_OWNER", "VARCHAR(128)", "o.owner"},
             // The profile that made the table; this host keeps its owner.
             {"DEFINER", "VARCHAR(128)", "o.owner"},
             {"TABLE_DEFINER", "VARCHAR(128)", "o.owner"},
             {"TABLE_TYPE", "CHAR(1)", TABLE_TYPE},
             {"COLUMN_COUNT", "INTEGER", "(SELECT count(*) FROM pragma_table_info(o.sqlite_table))"},
             {"TABLE_TEXT", "VARCHAR(50)", "o.text"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "(o.library || '') COLLATE HOSTTEXT"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("o")},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "o.library"},
             {"SYSTEM_TABLE", "CHAR(1)", "'N'"},
             {"LONG_COMMENT", "VARCHAR(2000)", OBJECT_COMMENT("''", "COMMENT")},
             // The same comment under the name the catalogue's older readers use.
             {"REMARKS", "VARCHAR(2000)", OBJECT_COMMENT("''", "COMMENT")},
             {"ROW_LENGTH", "INTEGER", RowLength()},
             {"LAST_ALTERED_TIMESTAMP", "TIMESTAMP",
              "(SELECT CASE WHEN max(max(m.changed, m.created)) > 0 THEN "
              "host_zone_time(max(max(m.changed, m.created))) END FROM hostsim_members m WHERE m.library = "
              "o.library AND m.file = o.name)"},
             {"FILE_TYPE", "CHAR(1)", "'D'"},
         },
         "hostsim_objects o WHERE o.member = '' AND o.kind IN ('TABLE', 'VIEW', 'ALIAS')"},
        {"QSYS2/SYSCOLUMNS",
         {
             {"COLUMN_NAME", "VARCHAR(128)", "p.name"},
             {"TABLE_NAME", "VARCHAR(128)", "o.name"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "o.library"},
             {"ORDINAL_POSITION", "INTEGER", "p.cid + 1"},
             {"DATA_TYPE", "VARCHAR(8)", DATA_TYPE},
             {"LENGTH", "INTEGER",
              "CASE " DATA_TYPE " WHEN 'SMALLINT' THEN 2 WHEN 'INTEGER' THEN 4 WHEN 'BIGINT' THEN 8 WHEN 'FLOAT' THEN "
              "8 WHEN 'REAL' THEN 4 WHEN 'TIMESTAMP' THEN 26 WHEN 'DATE' THEN 10 WHEN 'TIME' THEN 8 ELSE "
              "max(" TYPE_LENGTH ", 1) END"},
             {"NUMERIC_SCALE", "INTEGER", NUMERIC_SCALE_OF},
             {"IS_NULLABLE", "CHAR(1)", "CASE WHEN p.\"notnull\" OR " RECORD_FORMAT_FILE " THEN 'N' ELSE 'Y' END"},
             {"COLUMN_TEXT", "VARCHAR(50)",
              "coalesce((SELECT t.text FROM hostsim_column_text t WHERE t.library = o.library AND t.name = o.name AND "
              "t.column_name = p.name), '')"},
             {"SYSTEM_COLUMN_NAME", "CHAR(10)", "p.name"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("o")},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "o.library"},
             {"CCSID", "INTEGER", CCSID_OF},
             {"COLUMN_HEADING", "VARCHAR(60)", OBJECT_COMMENT("p.name", "HEADING")},
             {"LONG_COMMENT", "VARCHAR(2000)", OBJECT_COMMENT("p.name", "COMMENT")},
             {"TABLE_OWNER", "VARCHAR(128)", "o.owner"},
             {"HAS_DEFAULT", "CHAR(1)", "CASE WHEN p.dflt_value IS NULL THEN 'N' ELSE 'Y' END"},
             {"COLUMN_DEFAULT", "VARCHAR(2000)", "p.dflt_value"},
             {"NUMERIC_PRECISION", "INTEGER", NUMERIC_PRECISION_OF},
             {"CHARACTER_MAXIMUM_LENGTH", "INTEGER", CHARACTER_LENGTH_OF},
             {"CHARACTER_OCTET_LENGTH", "INTEGER", CHARACTER_LENGTH_OF},
             {"STORAGE", "INTEGER", "(SELECT " COLUMN_BYTES ")"},
         },
         "hostsim_objects o, pragma_table_info(o.sqlite_table) p WHERE o.member = '' AND o.kind IN ('TABLE', 'VIEW', "
         "'ALIAS')"},
        // The parameters CREATE PROCEDURE declared, in their order.
        {"QSYS2/SYSPARMS",
         {
             {"SPECIFIC_SCHEMA", "VARCHAR(128)", "p.library"},
             {"SPECIFIC_NAME", "VARCHAR(128)", "p.name"},
             {"ORDINAL_POSITION", "INTEGER", "p.ordinal"},
             {"PARAMETER_MODE", "VARCHAR(5)", "p.mode"},
             {"PARAMETER_NAME", "VARCHAR(128)", "p.parameter_name"},
             {"DATA_TYPE", "VARCHAR(8)", DATA_TYPE},
             {"NUMERIC_SCALE", "INTEGER", NUMERIC_SCALE_OF},
             {"NUMERIC_PRECISION", "INTEGER", NUMERIC_PRECISION_OF},
             {"CCSID", "INTEGER", CCSID_OF},
             {"CHARACTER_MAXIMUM_LENGTH", "INTEGER", CHARACTER_LENGTH_OF},
             {"CHARACTER_OCTET_LENGTH", "INTEGER", CHARACTER_LENGTH_OF},
             {"IS_NULLABLE", "VARCHAR(3)", "'YES'"},
         },
         "hostsim_routine_parameters p"},
        // Indexes over the files: the index's file row i, its table's row t.
        {"QSYS2/SYSINDEXES",
         {
             {"INDEX_NAME", "VARCHAR(128)", "i.name"},
             {"INDEX_SCHEMA", "VARCHAR(128)", "i.library"},
             {"INDEX_OWNER", "VARCHAR(128)", "i.owner"},
             {"INDEX_DEFINER", "VARCHAR(128)", "i.owner"},
             {"TABLE_NAME", "VARCHAR(128)", "t.name"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "t.library"},
             {"TABLE_OWNER", "VARCHAR(128)", "t.owner"},
             {"IS_UNIQUE", "CHAR(1)",
              "coalesce((SELECT CASE WHEN l.\"unique\" THEN 'U' ELSE 'D' END FROM pragma_index_list(t.sqlite_table) l "
              "WHERE l.name = sm.name), 'D')"},
             {"COLUMN_COUNT", "INTEGER", "(SELECT count(*) FROM pragma_index_info(sm.name))"},
             {"SYSTEM_INDEX_NAME", "CHAR(10)", SYSTEM_NAME("i")},
             {"SYSTEM_INDEX_SCHEMA", "CHAR(10)", "i.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("t")},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "t.library"},
             {"INDEX_TEXT", "VARCHAR(50)", "i.text"},
             {"LONG_COMMENT", "VARCHAR(2000)",
              "(SELECT c.text FROM hostsim_comments c WHERE c.library = i.library AND c.name = i.name AND "
              "c.column_name = '' AND c.kind = 'COMMENT')"},
         },
         "hostsim_objects i JOIN sqlite_master sm ON sm.type = 'index' AND sm.name = i.sqlite_table JOIN "
         "hostsim_objects t ON t.sqlite_table = sm.tbl_name AND t.kind = 'TABLE' AND t.member = '' WHERE i.kind = "
         "'INDEX'"},
        {"QSYS2/SYSPARTITIONSTAT",
         {
             {"TABLE_SCHEMA", "VARCHAR(128)", "m.library"},
             {"TABLE_NAME", "VARCHAR(128)", "m.file"},
             {"TABLE_PARTITION", "VARCHAR(128)", "m.member"},
             {"PARTITION_TYPE", "CHAR(1)", "' '"},
             {"PARTITION_NUMBER", "INTEGER", "m.position"},
             {"NUMBER_ROWS", "BIGINT", "m.row_count"},
             {"NUMBER_ROW_PAGES", "BIGINT", DATA_SIZE " / 4096"},
             {"NUMBER_PAGES", "BIGINT", DATA_SIZE " / 4096"},
             {"OVERFLOW", "BIGINT", "0"},
             {"AVGROWSIZE", "BIGINT", "CASE WHEN m.row_count > 0 THEN 64 ELSE 0 END"},
             {"DATA_SIZE", "BIGINT", DATA_SIZE},
             {"NUMBER_DELETED_ROWS", "BIGINT", "0"},
             {"CREATE_TIMESTAMP", "TIMESTAMP", HOST_TIME("m.created")},
             {"LAST_CHANGE_TIMESTAMP", "TIMESTAMP", "CASE WHEN m.changed > 0 THEN " HOST_TIME("m.changed") " END"},
             {"LAST_USED_TIMESTAMP", "TIMESTAMP", "CASE WHEN m.used > 0 THEN " HOST_TIME("m.used") " END"},
             {"DAYS_USED_COUNT", "INTEGER", "m.days_used"},
             {"PARTITION_TEXT", "VARCHAR(50)", "m.text"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "m.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", "m.file"},
             {"SYSTEM_TABLE_MEMBER", "CHAR(10)", "m.member"},
             {"OPEN_OPERATIONS", "BIGINT", "m.opens"},
             {"CLOSE_OPERATIONS", "BIGINT", "m.opens"},
             {"INSERT_OPERATIONS", "BIGINT", "m.inserts"},
             {"UPDATE_OPERATIONS", "BIGINT", "m.updates"},
             {"DELETE_OPERATIONS", "BIGINT", "m.deletes"},
             {"CLEAR_OPERATIONS", "BIGINT", "0"},
             {"COPY_OPERATIONS", "BIGINT", "0"},
             {"REORGANIZE_OPERATIONS", "BIGINT", "0"},
             {"INDEX_BUILDS", "BIGINT", "0"},
             {"LOGICAL_READS", "BIGINT", "m.reads"},
             {"PHYSICAL_READS", "BIGINT", "m.reads"},
             {"SEQUENTIAL_READS", "BIGINT", "m.reads"},
             {"RANDOM_READS", "BIGINT", "m.reads / 2"},
             {"MEDIA_PREFERENCE", "SMALLINT",
              "coalesce((SELECT x.preference FROM hostsim_member_media x WHERE x.sqlite_table = m.sqlite_table), 0)"},
             {"SOURCE_TYPE", "VARCHAR(10)",
              "(SELECT x.source_type FROM hostsim_member_source x WHERE x.sqlite_table = m.sqlite_table)"},
         },
         kMemberFrom},
        {"QSYS2/SYSTABLESTAT",
         {
             {"TABLE_SCHEMA", "VARCHAR(128)", "m.library"},
             {"TABLE_NAME", "VARCHAR(128)", "m.file"},
             {"NUMBER_PARTITIONS", "INTEGER", "count(*)"},
             {"NUMBER_ROWS", "BIGINT", "sum(m.row_count)"},
             {"NUMBER_ROW_PAGES", "BIGINT", "sum(" DATA_SIZE ") / 4096"},
             {"NUMBER_PAGES", "BIGINT", "sum(" DATA_SIZE ") / 4096"},
             {"OVERFLOW", "BIGINT", "0"},
             {"DATA_SIZE", "BIGINT", "sum(" DATA_SIZE ")"},
             // This host keeps no variable-length overflow areas, column statistics or
             // maintained temporary indexes: their storage is none.
             {"VARIABLE_LENGTH_SIZE", "BIGINT", "0"},
             {"COLUMN_STATS_SIZE", "BIGINT", "0"},
             {"MAINTAINED_TEMPORARY_INDEX_SIZE", "BIGINT", "0"},
             {"NUMBER_DELETED_ROWS", "BIGINT", "0"},
             {"LAST_CHANGE_TIMESTAMP", "TIMESTAMP",
              "CASE WHEN max(m.changed) > 0 THEN " HOST_TIME("max(m.changed)") " END"},
             {"LAST_USED_TIMESTAMP", "TIMESTAMP", "CASE WHEN max(m.used) > 0 THEN " HOST_TIME("max(m.used)") " END"},
             {"DAYS_USED_COUNT", "INTEGER", "max(m.days_used)"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "m.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", "m.file"},
             {"OPEN_OPERATIONS", "BIGINT", "sum(m.opens)"},
             {"CLOSE_OPERATIONS", "BIGINT", "sum(m.opens)"},
             {"INSERT_OPERATIONS", "BIGINT", "sum(m.inserts)"},
             {"UPDATE_OPERATIONS", "BIGINT", "sum(m.updates)"},
             {"DELETE_OPERATIONS", "BIGINT", "sum(m.deletes)"},
             {"CLEAR_OPERATIONS", "BIGINT", "0"},
             {"COPY_OPERATIONS", "BIGINT", "0"},
             {"REORGANIZE_OPERATIONS", "BIGINT", "0"},
             {"INDEX_BUILDS", "BIGINT", "0"},
             {"LOGICAL_READS", "BIGINT", "sum(m.reads)"},
             {"PHYSICAL_READS", "BIGINT", "sum(m.reads)"},
             {"SEQUENTIAL_READS", "BIGINT", "sum(m.reads)"},
             {"RANDOM_READS", "BIGINT", "sum(m.reads / 2)"},
         },
         "hostsim_members m JOIN hostsim_objects o ON o.library = m.library AND o.name = m.file AND o.member = '' "
         "GROUP BY m.library, m.file"},
        // The disk units the members' data lie on; a member without rows uses no space on them.
        {"QSYS2/SYSPARTITIONDISK",
         {
             {"TABLE_SCHEMA", "VARCHAR(128)", "m.library"},
             {"TABLE_NAME", "VARCHAR(128)", "m.file"},
             {"TABLE_PARTITION", "VARCHAR(128)", "m.member"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "m.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", "m.file"},
             {"SYSTEM_TABLE_MEMBER", "CHAR(10)", "m.member"},
             {"ASP_NUMBER", "SMALLINT", "1"},
             {"UNIT_NUMBER", "SMALLINT", "1 + m.position % 8"},
             // 1 on solid-state units: where the member's media preference (CHGPF, CHGPFM UNIT) put it.
             {"UNIT_TYPE", "SMALLINT",
              "CASE WHEN coalesce((SELECT x.preference FROM hostsim_member_media x WHERE x.sqlite_table = "
              "m.sqlite_table), 0) = 255 THEN 1 ELSE 0 END"},
             {"UNIT_SPACE_USED", "BIGINT", "CASE WHEN m.row_count = 0 THEN 0 ELSE " DATA_SIZE " END"},
         },
         kMemberFrom},
    });
    return views;
}
// The routine views' columns; the rows come from the connection's own routine table.
const std::vector<ViewColumn> kProcedureColumns = {
    {"SPECIFIC_SCHEMA", "VARCHAR(128)", "r.schema"},
    {"SPECIFIC_NAME", "VARCHAR(128)", "r.name"},
    {"ROUTINE_SCHEMA", "VARCHAR(128)", "r.schema"},
    {"ROUTINE_NAME", "VARCHAR(128)", "r.name"},
    {"ROUTINE_CREATED", "TIMESTAMP", "r.created"},
    {"ROUTINE_DEFINER", "VARCHAR(128)", "'QSYS'"},
    {"ORIGIN", "CHAR(1)", "'E'"},
    {"LANGUAGE", "VARCHAR(8)", "'C'"},
    {"EXTERNAL_NAME", "VARCHAR(279)", "r.external"},
    {"IN_PARMS", "SMALLINT", "r.parameters - r.outs - r.inouts"},
    {"OUT_PARMS", "SMALLINT", "r.outs"},
    {"INOUT_PARMS", "SMALLINT", "r.inouts"},
    {"RESULT_SETS", "SMALLINT", "CASE WHEN r.name = 'QZKMRUNSQ2' THEN 1 ELSE 0 END"},
    {"SQL_DATA_ACCESS", "VARCHAR(8)", "'MODIFIES'"},
    {"ROUTINE_TEXT", "VARCHAR(50)", "r.text"},
    {"LONG_COMMENT", "VARCHAR(2000)", "r.long_comment"},
};

const std::vector<ViewColumn> kFunctionColumns = {
    {"SPECIFIC_SCHEMA", "VARCHAR(128)", "r.schema"},
    {"SPECIFIC_NAME", "VARCHAR(128)", "r.name"},
    {"ROUTINE_SCHEMA", "VARCHAR(128)", "r.schema"},
    {"ROUTINE_NAME", "VARCHAR(128)", "r.name"},
    {"ROUTINE_CREATED", "TIMESTAMP", "r.created"},
    {"ROUTINE_DEFINER", "VARCHAR(128)", "'QSYS'"},
    {"FUNCTION_ORIGIN", "CHAR(1)", "'E'"},
    {"FUNCTION_TYPE", "CHAR(1)", "r.kind"},
    {"EXTERNAL_LANGUAGE", "VARCHAR(8)", "'C'"},
    {"EXTERNAL_NAME", "VARCHAR(279)", "r.external"},
    {"IN_PARMS", "SMALLINT", "r.parameters"},
    {"OUT_PARMS", "SMALLINT", "1"},
    {"ROUTINE_TEXT", "VARCHAR(50)", "r.text"},
    {"LONG_COMMENT", "VARCHAR(2000)", "r.long_comment"},
};

std::string Select(const std::vector<ViewColumn>& columns)
{
    std::string select;
    for (const ViewColumn& column : columns)
        select += std::string(select.empty() ? "" : ", ") + column.expression + " AS " +
                  HostCatalog::QuoteIdentifier(column.name);
    return select;
}
} // namespace

namespace HostCatalogViews
{
bool Create(sqlite3* db, std::string& error)
{
    if (!HostSqlExec(db,
                     "CREATE TABLE IF NOT EXISTS hostsim_sql_tables(library TEXT NOT NULL, name TEXT NOT NULL, "
                     "PRIMARY KEY(library, name))",
                     error))
        return false;
    if (!HostSqlExec(db, HostTableInfoViews::HelperSchema(), error))
        return false;
    // The parameters of the procedures CREATE PROCEDURE made, each with its declared type.
    if (!HostSqlExec(db,
                     "CREATE TABLE IF NOT EXISTS hostsim_routine_parameters(library TEXT NOT NULL, name TEXT NOT "
                     "NULL, ordinal INTEGER NOT NULL, mode TEXT NOT NULL, parameter_name TEXT NOT NULL, type TEXT "
                     "NOT NULL, PRIMARY KEY(library, name, ordinal))",
                     error))
        return false;
    for (const CatalogueView& view : Views())
    {
        const std::string name = "main." + HostCatalog::QuoteIdentifier(view.table);
        const std::string select = Select(view.columns);
        const std::string sql =
            "DROP VIEW IF EXISTS " + name + "; CREATE VIEW " + name + " AS SELECT " + select + " FROM " + view.from;
        const std::string table = view.table;
        const size_t slash = table.find('/');
        if (!HostSqlExec(db, sql.c_str(), error) ||
            !HostCatalog::AddObject(db, {table.substr(0, slash), table.substr(slash + 1), "", "VIEW", name, table},
                                    error))
            return false;
    }
    // The procedures CREATE PROCEDURE made and the functions CREATE FUNCTION made: each bound
    // to a program of the server library.
    for (const char* table : {"hostsim_procedures", "hostsim_functions"})
        if (!HostSqlExec(db,
                         (std::string("CREATE TABLE IF NOT EXISTS ") + table +
                          "(library TEXT NOT NULL, name TEXT NOT NULL, parameters INTEGER NOT NULL, "
                          "program_library TEXT NOT NULL, program TEXT NOT NULL, text TEXT NOT NULL DEFAULT '', "
                          "long_comment TEXT, created INTEGER NOT NULL, PRIMARY KEY(library, name))")
                             .c_str(),
                         error))
            return false;
    // The server library's own table functions that DROP FUNCTION removed; CREATE FUNCTION
    // makes them again.
    if (!HostSqlExec(db,
                     "CREATE TABLE IF NOT EXISTS hostsim_dropped_functions(library TEXT NOT NULL, name TEXT NOT "
                     "NULL, PRIMARY KEY(library, name))",
                     error))
        return false;
    for (const char* view : {"SYSPROCS", "SYSFUNCS", "SYSROUTINES"})
        if (!HostCatalog::AddObject(db,
                                    {"QSYS2", view, "", "VIEW",
                                     "temp." + HostCatalog::QuoteIdentifier(std::string("QSYS2/") + view),
                                     std::string("QSYS2/") + view},
                                    error))
            return false;
    return true;
}

bool CreateRoutineViews(sqlite3* db, const std::vector<HostRoutine>& routines, std::string& error)
{
    if (!HostSqlExec(db,
                     "CREATE TEMP TABLE IF NOT EXISTS hostsim_routines(schema TEXT NOT NULL, name TEXT NOT NULL, "
                     "kind TEXT NOT NULL, parameters INTEGER NOT NULL, PRIMARY KEY(schema, name)); "
                     "DELETE FROM temp.hostsim_routines",
                     error))
        return false;
    for (const HostRoutine& routine : routines)
    {
        HostSql insert(db, "INSERT OR REPLACE INTO temp.hostsim_routines VALUES(?, ?, ?, ?)");
        insert.Bind(1, routine.schema).Bind(2, routine.name).Bind(3, std::string(1, routine.kind));
        if (!insert.Bind(4, routine.parameters).Run())
        {
            error = "cannot record the routines";
            return false;
        }
    }
    const std::string sql =
        "DROP VIEW IF EXISTS temp.\"QSYS2/SYSPROCS\"; CREATE TEMP VIEW \"QSYS2/SYSPROCS\" AS SELECT " +
        Select(kProcedureColumns) +
        " FROM (SELECT schema, name, parameters, schema || '/' || name AS external, '' AS text, NULL AS "
        "long_comment, '2024-01-01-00.00.00.000000' AS created, 0 AS outs, 0 AS inouts FROM temp.hostsim_routines "
        "WHERE kind = 'P' UNION ALL SELECT s.library, s.name, s.parameters, s.program_library || '/' || s.program, "
        "s.text, s.long_comment, host_zone_time(s.created), (SELECT count(*) FROM main.hostsim_routine_parameters p "
        "WHERE p.library = s.library AND p.name = s.name AND p.mode = 'OUT'), (SELECT count(*) FROM "
        "main.hostsim_routine_parameters p WHERE p.library = s.library AND p.name = s.name AND p.mode = 'INOUT') "
        "FROM main.hostsim_procedures s) r; DROP VIEW IF EXISTS temp.\"QSYS2/SYSFUNCS\"; "
        "CREATE TEMP VIEW \"QSYS2/SYSFUNCS\" AS SELECT " +
        Select(kFunctionColumns) +
        " FROM (SELECT schema, name, kind, parameters, schema || '/' || name AS external, '' AS text, NULL AS "
        "long_comment, '2024-01-01-00.00.00.000000' AS created FROM temp.hostsim_routines b WHERE kind <> 'P' AND NOT "
        "EXISTS (SELECT 1 FROM main.hostsim_functions f WHERE f.library = b.schema AND f.name = b.name) AND NOT "
        "EXISTS (SELECT 1 FROM main.hostsim_dropped_functions d WHERE d.library = b.schema AND d.name = b.name) "
        "UNION ALL SELECT library, name, 'S', parameters, program_library || '/' || program, text, long_comment, "
        "host_zone_time(created) FROM main.hostsim_functions) r; DROP VIEW IF EXISTS temp.\"QSYS2/SYSROUTINES\"; "
        "CREATE TEMP VIEW \"QSYS2/SYSROUTINES\" AS SELECT SPECIFIC_SCHEMA, SPECIFIC_NAME, ROUTINE_SCHEMA, "
        "ROUTINE_NAME, 'PROCEDURE' AS ROUTINE_TYPE, EXTERNAL_NAME, ROUTINE_TEXT FROM temp.\"QSYS2/SYSPROCS\" UNION ALL "
        "SELECT SPECIFIC_SCHEMA, SPECIFIC_NAME, ROUTINE_SCHEMA, ROUTINE_NAME, 'FUNCTION', EXTERNAL_NAME, "
        "ROUTINE_TEXT FROM temp.\"QSYS2/SYSFUNCS\"";
    return HostSqlExec(db, sql.c_str(), error);
}

std::string DeclaredType(const std::string& sqliteTable, const std::string& column)
{
    for (const CatalogueView& view : Views())
        if (sqliteTable == view.table)
            for (const ViewColumn& candidate : view.columns)
                if (column == candidate.name)
                    return candidate.type;
    const std::vector<ViewColumn>* routines = sqliteTable == "QSYS2/SYSPROCS"   ? &kProcedureColumns
                                              : sqliteTable == "QSYS2/SYSFUNCS" ? &kFunctionColumns
                                                                                : nullptr;
    for (size_t i = 0; routines && i < routines->size(); ++i)
        if (column == (*routines)[i].name)
            return (*routines)[i].type;
    // The catalogue views defined with the libraries' metadata, by the host's declarations.
    static const std::vector<std::pair<std::string, std::vector<std::pair<const char*, const char*>>>> others = {
        {"QSYS2/SYSROUTINES",
         {{"SPECIFIC_SCHEMA", "VARCHAR(128)"},
          {"SPECIFIC_NAME", "VARCHAR(128)"},
          {"ROUTINE_SCHEMA", "VARCHAR(128)"},
          {"ROUTINE_NAME", "VARCHAR(128)"},
          {"ROUTINE_TYPE", "VARCHAR(9)"},
          {"EXTERNAL_NAME", "VARCHAR(279)"},
          {"ROUTINE_TEXT", "VARCHAR(50)"}}},
        {"QSYS2/SYSSCHEMAS",
         {{"SCHEMA_NAME", "VARCHAR(128)"},
          {"SYSTEM_SCHEMA_NAME", "CHAR(10)"},
          {"SCHEMA_OWNER", "VARCHAR(128)"},
          {"SCHEMA_TEXT", "VARCHAR(50)"},
          {"SCHEMA_TYPE", "CHAR(5)"}}},
    };
    for (const auto& [table, columns] : others)
        if (sqliteTable == table)
            for (const auto& [name, type] : columns)
                if (column == name)
                    return type;
    return std::string();
}
} // namespace HostCatalogViews
