#include "HostCatalogViews.h"

#include "HostCatalog.h"
#include "HostSql.h"

#include <vector>

namespace
{
struct ViewColumn
{
    const char* name;
    const char* type;
    const char* expression; // over m (hostsim_members) and o (hostsim_objects)
};

struct CatalogueView
{
    const char* table; // the SQLite table name, "QSYS2/NAME"
    std::vector<ViewColumn> columns;
    const char* from;
};

#define HOST_TIME(column) "strftime('%Y-%m-%d-%H.%M.%S.000000', " column ", 'unixepoch', 'localtime')"

// Members are kept in 4-kilobyte pages; a row takes 64 bytes of them on average.
#define DATA_SIZE "((m.row_count * 64 + 4095) / 4096 + 1) * 4096"

const char* const kMemberFrom = "hostsim_members m JOIN hostsim_objects o ON o.library = m.library AND o.name = m.file "
                                "AND o.member = ''";

const std::vector<CatalogueView>& Views()
{
    static const std::vector<CatalogueView> views = {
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
             {"RANDOM_READS", "BIGINT", "0"},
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
             {"RANDOM_READS", "BIGINT", "0"},
         },
         "hostsim_members m JOIN hostsim_objects o ON o.library = m.library AND o.name = m.file AND o.member = '' "
         "GROUP BY m.library, m.file"},
        // The disk units the members' data lie on: all on units that are not solid state.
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
             {"UNIT_TYPE", "SMALLINT", "0"},
             {"UNIT_SPACE_USED", "BIGINT", DATA_SIZE},
         },
         kMemberFrom},
    };
    return views;
}
} // namespace

namespace HostCatalogViews
{
bool Create(sqlite3* db, std::string& error)
{
    for (const CatalogueView& view : Views())
    {
        const std::string name = "main." + HostCatalog::QuoteIdentifier(view.table);
        std::string select;
        for (const ViewColumn& column : view.columns)
            select += std::string(select.empty() ? "" : ", ") + column.expression + " AS " + column.name;
        const std::string sql =
            "DROP VIEW IF EXISTS " + name + "; CREATE VIEW " + name + " AS SELECT " + select + " FROM " + view.from;
        const std::string table = view.table;
        const size_t slash = table.find('/');
        if (!HostSqlExec(db, sql.c_str(), error) ||
            !HostCatalog::AddObject(db, {table.substr(0, slash), table.substr(slash + 1), "", "VIEW", name, table},
                                    error))
            return false;
    }
    return true;
}

std::string DeclaredType(const std::string& sqliteTable, const std::string& column)
{
    for (const CatalogueView& view : Views())
        if (sqliteTable == view.table)
            for (const ViewColumn& candidate : view.columns)
                if (column == candidate.name)
                    return candidate.type;
    return std::string();
}
} // namespace HostCatalogViews
