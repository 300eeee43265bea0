#include "NmonStatements.h"

#include <iterator>

namespace NmonStatements
{
namespace
{
struct Field
{
    const char* name;
    int position;
    int length;
};

// After HOST and STARTTIME, in the record's order: the local database's offsets.
const Field kLocalFields[] = {
    {"SNAPSHOTS", 282, 10}, {"DURATION", 292, 10}, {"VFCFILE", 302, 255}, {"COLDESC", 557, 50},
    {"NODENAME", 607, 50},  {"USER", 657, 20},     {"BUILD", 677, 10},    {"ZEBRUN", 687, 10},
    {"SRLNBR", 697, 10},    {"VERSION", 707, 10},  {"COMMAND", 717, 255}, {"DISKS", 972, 10},
    {"IOADAPT", 982, 10},   {"JFSFILE", 992, 10},  {"NET", 1002, 10},     {"MAPPING", 1300, 100},
    {"IMPORTTIME", 1401, 26}, {"IMPORTFILE", 1427, 500},
};
// After HOST, STARTTIME and the counted SNAPSHOTS: the host record's positions.
const Field kHostFields[] = {
    {"DURATION", 292, 10}, {"VFCFILE", 302, 255}, {"COLDESC", 557, 50},  {"NODENAME", 607, 50},
    {"USER", 657, 20},     {"BUILD", 677, 10},    {"ZEBRUN", 687, 10},   {"SRLNBR", 697, 10},
    {"VERSION", 707, 10},  {"COMMAND", 717, 255}, {"MAPPING", 1300, 100}, {"IMPORTTIME", 1401, 26},
    {"IMPORTFILE", 1427, 500},
};

CString Number(int value)
{
    return CString::Formatted("%d", value);
}

bool Among(const CString& name, std::initializer_list<const char*> names)
{
    for (const char* each : names)
        if (name == each)
            return true;
    return false;
}

CString Prefix(const CString& library, bool local)
{
    return local ? CString() : library + "/";
}

CString IntervalTable(const CString& library, const CString& collection, bool local)
{
    CString text = local ? CString("(SELECT REPLACE(SUBSTR(INTENDSTR, 12, 8), '.', ':') AS INTSTRTIME, \r\n")
                         : CString("(SELECT REPLACE(SUBSTR(CHAR(TIMESTAMP(INTENDSTR - (AVG(INTUSECS) /1000000)  "
                                   "SECONDS)), 12, 8), '.', ':') AS INTSTRTIME, \r\n");
    text += "AVG(USRCPUPCT) AS USRCPUPCT, AVG(SYSCPUPCT) AS SYSCPUPCT, AVG(WAITPCT) AS WAITCPUPCT, AVG(IDLEPCT) AS "
            "IDLEPCT, AVG(TOTCPUPCT) AS TOTCPUPCT,   MAX(CPUCOUNT) AS CPUCOUNT \r\n";
    text += "FROM ( \r\n";
    text += "SELECT INTERVAL AS INTNBR, A.* FROM " + Prefix(library, local) + "NMISUM_" + collection + " A \r\n";
    text += ") DATA \r\n";
    text += "GROUP BY INTENDSTR) A \r\n";
    return text;
}
} // namespace

CString Attributes(const CString& library, const CString& collection, bool local)
{
    CString text;
    if (local)
    {
        text = "select name, ";
        text += "CASE WHEN NAME LIKE 'NMDB_%' THEN SUBSTR(NAME, 11) ELSE SUBSTR(NAME, 17) END AS MBRNAME, ";
        text += "TRIM(SUBSTR(SQL, STRPOS, 255)) AS HOST, ";
        text += "TRIM(SUBSTR(SQL, STRPOS + 256, 26)) AS STARTTIME, ";
        for (size_t i = 0; i < std::size(kLocalFields); ++i)
        {
            const Field& field = kLocalFields[i];
            const CString name = field.name;
            text += "TRIM(SUBSTR(SQL, STRPOS + " + Number(field.position) + ", " + Number(field.length) + ")) AS " +
                    name;
            if (i + 1 == std::size(kLocalFields))
                text += "  ";
            else
                text += Among(name, {"COMMAND", "DISKS", "IOADAPT", "JFSFILE", "NET"}) ? ",   " : ",  ";
        }
        text += "from (SELECT A.*, INSTR(SQL, '/*') + 2 AS STRPOS FROM sqlite_master A where  ";
        text += "tbl_name = 'NMDB_" + collection + "' ";
        text += ") X ORDER BY IMPORTTIME DESC";
        return text;
    }
    text = "select ";
    text += "TRIM(LEFT(REMARKS, 255)) AS HOST, ";
    text += "TRIM(SUBSTR(REMARKS, 256, 26)) AS STARTTIME, ";
    text += "(SELECT COUNT(*) FROM " + library + "/NMINTI_" + collection + ") AS SNAPSHOTS, ";
    for (size_t i = 0; i < std::size(kHostFields); ++i)
    {
        const Field& field = kHostFields[i];
        const CString name = field.name;
        text += "TRIM(SUBSTR(REMARKS, " + Number(field.position) + ", " + Number(field.length) + ")) AS " + name;
        if (i + 1 == std::size(kHostFields))
            text += " ";
        else
            text += name == "COMMAND" ? ",  " : ", ";
    }
    text += " from qsys2/systables where ";
    text += " table_name = 'NMDB_" + collection + "' ";
    text += " AND table_schema = '" + library + "' ";
    return text;
}

CString CpuSummary(const CString& library, const CString& collection, bool local)
{
    const CString table = IntervalTable(library, collection, local);
    return "SELECT 'Avg' AS CPULABEL, AVG(USRCPUPCT) AS CPUUSERPCT, AVG(SYSCPUPCT) AS CPUSYSPCT, AVG(WAITCPUPCT) AS "
           "CPUWAITPCT, AVG(IDLEPCT) AS CPUIDLEPCT FROM " +
           table + " \r\nUNION ALL \r\n" +
           "SELECT 'Max' AS CPULABEL, MAX(USRCPUPCT) AS CPUUSERPCT, MAX(SYSCPUPCT) AS CPUSYSPCT, MAX(WAITCPUPCT) AS "
           "CPUWAITPCT, MAX(IDLEPCT) AS CPUIDLEPCT FROM " +
           table + " \r\nUNION ALL \r\n" +
           "SELECT 'Max:Avg' AS CPULABEL, CASE WHEN AVG(USRCPUPCT) = 0 THEN 0 ELSE MAX(USRCPUPCT) / AVG(USRCPUPCT) "
           "END AS CPUUSERPCT, "
           "CASE WHEN AVG(SYSCPUPCT) = 0 THEN 0 ELSE MAX(SYSCPUPCT) / AVG(SYSCPUPCT) END AS CPUSYSPCT, "
           "CASE WHEN AVG(WAITCPUPCT) = 0 THEN 0 ELSE MAX(WAITCPUPCT) / AVG(WAITCPUPCT) END AS CPUWAITPCT, CASE WHEN "
           "AVG(IDLEPCT) = 0 THEN 0 ELSE MAX(IDLEPCT) / AVG(IDLEPCT) END AS CPUIDLEPCT FROM " +
           table + " \r\n";
}

CString DiskTotals(const CString& library, const CString& collection, bool local)
{
    const CString prefix = Prefix(library, local);
    return CString("SELECT AVG(DISKXFER) AS DISKXFER, MAX(DISKXFER) AS MAX_DISKXFER,   \r\n") +
           "SUM(DISKREAD) * (MAX(INTDUR))/1024 AS MB_READ,  \r\n" +
           "SUM(DISKWRITE) * (MAX(INTDUR))/1024 AS MB_WRITTEN,  \r\n" +
           "case WHEN  SUM(DISKWRITE) * (MAX(INTDUR))/1024  = 0 THEN 0 ELSE  \r\n" +
           "(SUM(DISKREAD) * (MAX(INTDUR))/1024)  / (SUM(DISKWRITE) * (MAX(INTDUR))/1024) END AS MB_RATIO \r\n" +
           "FROM (SELECT INTERVAL, INTENDSTR, SUM(DISKREAD) AS DISKREAD, SUM(DISKWRITE) AS DISKWRITE, "
           "SUM(DISKXFER) AS DISKXFER  FROM " +
           prefix + "NMDISK_" + collection + " GROUP BY INTERVAL, INTENDSTR) DISKDATA \r\n" +
           "INNER JOIN (SELECT F2 AS INTDUR FROM " + prefix + "NMDB_" + collection +
           " WHERE DATAID = 'AAA' AND F1 = 'interval') INTSIZE ON 1=1 \r\n";
}
} // namespace NmonStatements
