#include "TableMetricsStatements.h"

#include "Quoting.h"

namespace
{
CString Literal(CString text)
{
    text.Replace("'", "''");
    return "'" + text + "'";
}

const char* const kSpaceSums = "SUM(case when unit_type = 0 THEN BIGINT(UNIT_SPACE_USED) ELSE 0 END) AS NONSSD_SPACEUSED, "
                               "SUM(case when unit_type = 1 THEN BIGINT(UNIT_SPACE_USED) ELSE 0 END) AS SSD_SPACEUSED ";

// The counters both lists read after their names.
const char* const kCounters =
    "NUMBER_ROWS, NUMBER_PAGES, OVERFLOW, RANDOM_READS, LOGICAL_READS, PHYSICAL_READS, SEQUENTIAL_READS, "
    "DATA_SIZE / DOUBLE(1048576) AS DATA_SIZE, OPEN_OPERATIONS, CLOSE_OPERATIONS, INSERT_OPERATIONS, "
    "UPDATE_OPERATIONS, DELETE_OPERATIONS, CLEAR_OPERATIONS, COPY_OPERATIONS, REORGANIZE_OPERATIONS, INDEX_BUILDS, "
    "LAST_CHANGE_TIMESTAMP, LAST_USED_TIMESTAMP, NONSSD_SPACEUSED, SSD_SPACEUSED, "
    // A table without used space has no share (the host refuses a zero divisor).
    "SSD_SPACEUSED / NULLIF(SSD_SPACEUSED + NONSSD_SPACEUSED, 0) * 100.00 AS SSDPCT ";
} // namespace

namespace TableMetricsStatements
{
CString LibraryTables(const CString& library)
{
    const CString lib = Literal(library);
    CString sql = "WITH STG AS (SELECT a.table_schema, a.table_name, ";
    sql += kSpaceSums;
    sql += "FROM qsys2/syspartitiondisk A ";
    sql += " WHERE SYSTEM_TABLE_SCHEMA = " + lib + " ";
    sql += "GROUP BY a.table_schema, a.table_name) ";
    sql += "--ENDWITH\r\n";
    sql += "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, NUMBER_PARTITIONS, ";
    sql += kCounters;
    sql += "FROM QSYS2/SYSTABLESTAT  A LEFT OUTER JOIN STG ";
    sql += "ON A.TABLE_SCHEMA = STG.TABLE_SCHEMA AND A.TABLE_NAME = STG.TABLE_NAME ";
    sql += "WHERE SYSTEM_TABLE_SCHEMA = " + lib + " ";
    sql += " ORDER BY random_reads DESC ";
    return sql;
}

CString TableMembers(const CString& schema, const CString& table)
{
    const CString where = "WHERE SYSTEM_TABLE_SCHEMA = " + Literal(schema) + " AND A.TABLE_NAME = " + Literal(table);
    CString sql = "WITH STG AS (SELECT a.table_schema, a.table_name, a.table_partition, ";
    sql += kSpaceSums;
    sql += "FROM qsys2/syspartitiondisk A  " + where;
    sql += " GROUP BY a.table_schema, a.table_name, a.table_partition) ";
    sql += "SELECT A.SYSTEM_TABLE_SCHEMA, A.TABLE_NAME, A.SYSTEM_TABLE_NAME, A.TABLE_PARTITION, ";
    sql += kCounters;
    sql += "FROM QSYS2/SYSPARTITIONSTAT  A LEFT OUTER JOIN STG ";
    sql += "ON A.TABLE_SCHEMA = STG.TABLE_SCHEMA AND A.TABLE_NAME = STG.TABLE_NAME AND A.TABLE_PARTITION = "
           "STG.TABLE_PARTITION ";
    sql += where + " ORDER BY random_reads DESC ";
    return sql;
}

CString DeleteTable(const CString& schema, const CString& systemTable)
{
    return "QSYS/DLTF FILE(" + ClWord(schema) + "/" + ClWord(systemTable) + ") RMVCST(*REMOVE)";
}

CString RemoveMember(const CString& schema, const CString& systemTable, const CString& member)
{
    return "QSYS/RMVM FILE(" + ClWord(schema) + "/" + ClWord(systemTable) + ") MBR(" + ClWord(member) + ")";
}

CString ChangeTableUnit(const CString& schema, const CString& systemTable, const CString& unit)
{
    return "QSYS/CHGPF FILE(" + ClWord(schema) + "/" + ClWord(systemTable) + ") UNIT(" + ClWord(unit) + ")";
}

CString ChangeMemberUnit(const CString& schema, const CString& systemTable, const CString& member, const CString& unit)
{
    return "QSYS/CHGPFM FILE(" + ClWord(schema) + "/" + ClWord(systemTable) + ") MBR(" + ClWord(member) + ") UNIT(" +
           ClWord(unit) + ")";
}
} // namespace TableMetricsStatements
