#include "HostCatalogViewTypes.h"

#include "HostReferences.h"

#include <string>

namespace
{
// Primary keys from the table's own declaration, unique constraints from SQLite's
// constraint indexes, each with the name its statement gave it or else named as the host
// names a constraint it made itself; foreign keys from the host's own store.
const char* const kConstraints = R"SQL(
DROP VIEW IF EXISTS hostsim_constraints;
CREATE VIEW hostsim_constraints AS
SELECT k.library, k.name, k.sqlite_table, k.kind, k.idx, k.keys,
    coalesce((SELECT n.constraint_name FROM hostsim_key_names n WHERE n.library = k.library AND n.file = k.name
                  AND n.kind = k.kind AND n.key_columns = k.key_columns),
        'Q_' || k.library || '_' || k.name || '_' || k.first_column || '_' || printf('%05d', k.ordinal))
        AS constraint_name, k.key_columns
FROM (SELECT o.library, o.name, o.sqlite_table, 'PRIMARY KEY' AS kind, '' AS idx, 1 AS ordinal,
          (SELECT p.name FROM pragma_table_info(o.sqlite_table) p WHERE p.pk = 1) AS first_column,
          (SELECT count(*) FROM pragma_table_info(o.sqlite_table) p WHERE p.pk > 0) AS keys,
          (SELECT group_concat(c.name, ',') FROM (SELECT p.name FROM pragma_table_info(o.sqlite_table) p
               WHERE p.pk > 0 ORDER BY p.pk) c) AS key_columns
      FROM hostsim_objects o WHERE o.member = '' AND o.kind = 'TABLE'
          AND EXISTS (SELECT 1 FROM pragma_table_info(o.sqlite_table) p WHERE p.pk > 0)
      UNION ALL
      SELECT o.library, o.name, o.sqlite_table, 'UNIQUE', l.name, l.seq + 2,
          (SELECT x.name FROM pragma_index_info(l.name) x WHERE x.seqno = 0),
          (SELECT count(*) FROM pragma_index_info(l.name) x),
          (SELECT group_concat(c.name, ',') FROM (SELECT x.name FROM pragma_index_info(l.name) x
               ORDER BY x.seqno) c)
      FROM hostsim_objects o, pragma_index_list(o.sqlite_table) l
      WHERE o.member = '' AND o.kind = 'TABLE' AND l.origin = 'u') k
UNION ALL
SELECT f.library, f.table_name, o.sqlite_table, 'FOREIGN KEY', '',
    (SELECT count(*) FROM hostsim_foreign_key_columns x WHERE x.library = f.library AND x.name = f.name), f.name,
    (SELECT group_concat(c.column_name, ',') FROM (SELECT x.column_name FROM hostsim_foreign_key_columns x
         WHERE x.library = f.library AND x.name = f.name ORDER BY x.ordinal) c)
FROM hostsim_foreign_keys f JOIN hostsim_objects o ON o.library = f.library AND o.name = f.table_name AND o.member = '';
)SQL";

// What depends on a table: its indexes, and the views (logical files among them) whose
// statement reads it.
const char* const kDependencies = R"SQL(
DROP VIEW IF EXISTS hostsim_dependencies;
CREATE VIEW hostsim_dependencies AS
SELECT t.library AS base_library, t.name AS base_name, )SQL" SYSTEM_NAME("t") R"SQL( AS base_system,
    d.library AS dep_library, d.name AS dep_name, )SQL" SYSTEM_NAME("d") R"SQL( AS dep_system, 'INDEX' AS dep_kind,
    d.owner AS dep_owner, d.text AS dep_text
FROM hostsim_objects d JOIN sqlite_master sm ON sm.type = 'index' AND sm.name = d.sqlite_table
    JOIN hostsim_objects t ON t.sqlite_table = sm.tbl_name AND t.kind = 'TABLE' AND t.member = ''
WHERE d.kind = 'INDEX'
UNION ALL
SELECT t.library, t.name, )SQL" SYSTEM_NAME("t") R"SQL(, d.library, d.name, )SQL" SYSTEM_NAME("d") R"SQL(,
    CASE WHEN EXISTS (SELECT 1 FROM hostsim_logical_files l WHERE l.library = d.library AND l.name = d.name)
        THEN 'LOGICAL' ELSE 'VIEW' END, d.owner, d.text
FROM hostsim_objects d JOIN sqlite_master sm ON sm.type = 'view' AND sm.name = d.sqlite_table
    JOIN hostsim_objects t ON t.kind = 'TABLE' AND t.member = '' AND instr(sm.sql, '"' || t.sqlite_table || '"') > 0
WHERE d.kind = 'VIEW' AND d.member = '';
)SQL";

// The key columns of the foreign keys: the constraint's row and what `extra` takes of x.
#define FOREIGN_KEY_COLUMNS(extra)                                                                                   \
    "SELECT k.*" extra " FROM hostsim_constraints k JOIN hostsim_foreign_key_columns x ON x.library = k.library AND " \
    "x.name = k.constraint_name WHERE k.kind = 'FOREIGN KEY'"

const std::string& Helpers()
{
    static const std::string schema = std::string("CREATE TABLE IF NOT EXISTS hostsim_logical_files(library TEXT NOT "
                                                  "NULL, name TEXT NOT NULL, PRIMARY KEY(library, name));") +
                                      HostReferences::Schema() + kConstraints + kDependencies;
    return schema;
}

// An index's storage: a header page and 32 bytes a key of its table's rows.
#define INDEX_SIZE                                                                                                    \
    "((coalesce((SELECT sum(m.row_count) FROM hostsim_members m WHERE m.library = t.library AND m.file = t.name), "   \
    "0) * 32 + 4095) / 4096 + 1) * 4096"

// The catalogue views over the tables' metadata but the index statistics.
const std::vector<CatalogueView>& ViewList()
{
    // An index's query use counts the server jobs' queries whose plan read it; the host keeps no
    // statistics collections of its own, so their count is 0.
    static const std::vector<CatalogueView> views = {
        {"QSYS2/SYSPARTITIONINDEXES",
         {
             {"TABLE_SCHEMA", "VARCHAR(128)", "t.library"},
             {"TABLE_NAME", "VARCHAR(128)", "t.name"},
             {"TABLE_PARTITION", "VARCHAR(128)", "t.name"},
             {"INDEX_SCHEMA", "VARCHAR(128)", "i.library"},
             {"INDEX_NAME", "VARCHAR(128)", "i.name"},
             {"INDEX_PARTITION", "VARCHAR(128)", "i.name"},
             {"INDEX_TYPE", "VARCHAR(11)", "'INDEX'"},
             {"NUMBER_KEY_COLUMNS", "INTEGER", "(SELECT count(*) FROM pragma_index_info(sm.name))"},
             {"COLUMN_NAMES", "VARCHAR(1024)",
              "(SELECT group_concat(k.name, ', ') FROM (SELECT x.name FROM pragma_index_info(sm.name) x ORDER BY "
              "x.seqno) k)"},
             {"INDEX_VALID", "VARCHAR(3)", "'YES'"},
             {"INDEX_SIZE", "BIGINT", INDEX_SIZE},
             {"QUERY_USE_COUNT", "BIGINT", "host_index_use_count(sm.name)"},
             {"QUERY_STATISTICS_COUNT", "BIGINT", "0"},
             {"LAST_QUERY_USE", "TIMESTAMP", "host_index_last_use(sm.name)"},
             {"INDEX_TEXT", "VARCHAR(50)", "i.text"},
             {"SYSTEM_INDEX_SCHEMA", "CHAR(10)", "i.library"},
             {"SYSTEM_INDEX_NAME", "CHAR(10)", SYSTEM_NAME("i")},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "t.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("t")},
         },
         "hostsim_objects i JOIN sqlite_master sm ON sm.type = 'index' AND sm.name = i.sqlite_table JOIN "
         "hostsim_objects t ON t.sqlite_table = sm.tbl_name AND t.kind = 'TABLE' AND t.member = '' WHERE i.kind = "
         "'INDEX'"},
        {"QSYS2/SYSCST",
         {
             {"CONSTRAINT_SCHEMA", "VARCHAR(128)", "c.library"},
             {"CONSTRAINT_NAME", "VARCHAR(128)", "c.constraint_name"},
             {"CONSTRAINT_TYPE", "VARCHAR(11)", "c.kind"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "c.library"},
             {"TABLE_NAME", "VARCHAR(128)", "c.name"},
             {"SYSTEM_CONSTRAINT_SCHEMA", "CHAR(10)", "c.library"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "c.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("c")},
             {"IS_DEFERRABLE", "VARCHAR(3)", "'NO'"},
             {"INITIALLY_DEFERRED", "VARCHAR(3)", "'NO'"},
             {"CONSTRAINT_KEYS", "SMALLINT", "c.keys"},
             {"CONSTRAINT_STATE", "VARCHAR(11)", "'ESTABLISHED'"},
             {"ENABLED", "VARCHAR(3)", "'YES'"},
             {"CHECK_PENDING", "VARCHAR(3)", "'NO'"},
             {"CONSTRAINT_TEXT", "VARCHAR(50)", "''"},
         },
         "hostsim_constraints c"},
        {"QSYS2/SYSCSTCOL",
         {
             {"CONSTRAINT_SCHEMA", "VARCHAR(128)", "c.library"},
             {"CONSTRAINT_NAME", "VARCHAR(128)", "c.constraint_name"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "c.library"},
             {"TABLE_NAME", "VARCHAR(128)", "c.name"},
             {"COLUMN_NAME", "VARCHAR(128)", "c.column_name"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "c.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("c")},
             {"SYSTEM_COLUMN_NAME", "CHAR(10)", "c.column_name"},
         },
         "(SELECT k.*, p.name AS column_name FROM hostsim_constraints k, pragma_table_info(k.sqlite_table) p WHERE "
         "k.kind = 'PRIMARY KEY' AND p.pk > 0 UNION ALL SELECT k.*, x.name FROM hostsim_constraints k, "
         "pragma_index_info(k.idx) x WHERE k.kind = 'UNIQUE' UNION ALL " FOREIGN_KEY_COLUMNS(", x.column_name") ") c"},
        // The key columns of the primary and unique keys in their order.
        {"QSYS2/SYSKEYCST",
         {
             {"CONSTRAINT_SCHEMA", "VARCHAR(128)", "c.library"},
             {"CONSTRAINT_NAME", "VARCHAR(128)", "c.constraint_name"},
             {"TABLE_SCHEMA", "VARCHAR(128)", "c.library"},
             {"TABLE_NAME", "VARCHAR(128)", "c.name"},
             {"COLUMN_NAME", "VARCHAR(128)", "c.column_name"},
             {"ORDINAL_POSITION", "INTEGER", "c.ordinal"},
             {"COLUMN_POSITION", "INTEGER", "c.position"},
             {"SYSTEM_TABLE_SCHEMA", "CHAR(10)", "c.library"},
             {"SYSTEM_TABLE_NAME", "CHAR(10)", SYSTEM_NAME("c")},
             {"SYSTEM_COLUMN_NAME", "CHAR(10)", "c.column_name"},
         },
         "(SELECT k.*, p.name AS column_name, p.pk AS ordinal, p.cid + 1 AS position FROM hostsim_constraints k, "
         "pragma_table_info(k.sqlite_table) p WHERE k.kind = 'PRIMARY KEY' AND p.pk > 0 UNION ALL SELECT k.*, x.name, "
         "x.seqno + 1, x.cid + 1 FROM hostsim_constraints k, pragma_index_info(k.idx) x WHERE k.kind = 'UNIQUE' UNION "
         "ALL " FOREIGN_KEY_COLUMNS(", x.column_name, x.ordinal, (SELECT t.cid + 1 FROM pragma_table_info(k.sqlite_table) "
                                    "t WHERE t.name = x.column_name)") ") c"},
        // The foreign keys: the parent's key each refers to and the rules of a change to it.
        {"QSYS2/SYSREFCST",
         {
             {"CONSTRAINT_SCHEMA", "VARCHAR(128)", "f.library"},
             {"CONSTRAINT_NAME", "VARCHAR(128)", "f.name"},
             {"UNIQUE_CONSTRAINT_SCHEMA", "VARCHAR(128)", "f.parent_library"},
             {"UNIQUE_CONSTRAINT_NAME", "VARCHAR(128)", "f.parent_key"},
             {"MATCH_OPTION", "VARCHAR(7)", "'NONE'"},
             {"UPDATE_RULE", "VARCHAR(11)", "f.update_rule"},
             {"DELETE_RULE", "VARCHAR(11)", "f.delete_rule"},
             {"COLUMN_COUNT", "INTEGER",
              "(SELECT count(*) FROM hostsim_foreign_key_columns x WHERE x.library = f.library AND x.name = f.name)"},
             {"SYSTEM_CONSTRAINT_SCHEMA", "CHAR(10)", "f.library"},
             {"SYSTEM_UNIQUE_CONSTRAINT_SCHEMA", "CHAR(10)", "f.parent_library"},
         },
         "hostsim_foreign_keys f"},
        // The key columns of the indexes over the files, in their order and direction.
        {"QSYS2/SYSKEYS",
         {
             {"INDEX_SCHEMA", "VARCHAR(128)", "i.library"},
             {"INDEX_NAME", "VARCHAR(128)", "i.name"},
             {"COLUMN_NAME", "VARCHAR(128)", "x.name"},
             {"ORDINAL_POSITION", "INTEGER", "x.seqno + 1"},
             {"COLUMN_POSITION", "INTEGER", "x.cid + 1"},
             {"ORDERING", "CHAR(1)", "CASE WHEN x.\"desc\" THEN 'D' ELSE 'A' END"},
             {"SYSTEM_COLUMN_NAME", "CHAR(10)", "x.name"},
             {"SYSTEM_INDEX_SCHEMA", "CHAR(10)", "i.library"},
             {"SYSTEM_INDEX_NAME", "CHAR(10)", SYSTEM_NAME("i")},
         },
         "hostsim_objects i JOIN sqlite_master sm ON sm.type = 'index' AND sm.name = i.sqlite_table, "
         "pragma_index_xinfo(sm.name) x WHERE i.kind = 'INDEX' AND x.\"key\" AND x.cid >= 0"},
        // Records of the dependent files: DBFTDP 'D' a data dependency (index, logical file), 'V' a view.
        {"QSYS/QADBFDEP",
         {
             {"DBFFIL", "CHAR(10)", "d.base_system"},
             {"DBFLIB", "CHAR(10)", "d.base_library"},
             {"DBFMBR", "CHAR(10)", "'*NONE'"},
             {"DBFFDP", "CHAR(10)", "d.dep_system"},
             {"DBFLDP", "CHAR(10)", "d.dep_library"},
             {"DBFTDP", "CHAR(1)", "CASE d.dep_kind WHEN 'VIEW' THEN 'V' ELSE 'D' END"},
             {"DBFRDP", "CHAR(1)", "' '"},
             {"IASPNUMBER", "SMALLINT", "0"},
         },
         "hostsim_dependencies d"},
    };
    return views;
}

// The index statistics: the partition view's columns with each index's kind, owner and creation.
CatalogueView IndexStatisticsView(const CatalogueView& partitionIndexes)
{
    CatalogueView view = partitionIndexes;
    view.table = "QSYS2/SYSINDEXSTAT";
    view.columns.push_back({"INDEX_OWNER", "VARCHAR(128)", "i.owner"});
    view.columns.push_back({"UNIQUE", "VARCHAR(18)",
                            "CASE (SELECT l.\"unique\" FROM pragma_index_list(sm.tbl_name) l WHERE l.name = sm.name) "
                            "WHEN 1 THEN 'UNIQUE' ELSE 'DUPLICATE' END"});
    view.columns.push_back({"ACCPTH_TYPE", "VARCHAR(11)", "'MAXIMUM'"});
    view.columns.push_back({"CREATE_TIMESTAMP", "TIMESTAMP",
                            "(SELECT CASE WHEN min(m.created) > 0 THEN host_zone_time(min(m.created)) END FROM "
                            "hostsim_members m WHERE m.library = t.library AND m.file = t.name AND m.created > 0)"});
    return view;
}

} // namespace

namespace HostTableInfoViews
{
const char* HelperSchema()
{
    return Helpers().c_str();
}

const std::vector<CatalogueView>& Views()
{
    static const std::vector<CatalogueView> views = []
    {
        std::vector<CatalogueView> list = ViewList();
        list.push_back(IndexStatisticsView(list.front()));
        return list;
    }();
    return views;
}

} // namespace HostTableInfoViews
