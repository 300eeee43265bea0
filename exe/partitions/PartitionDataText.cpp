#include "PartitionDataText.h"

#include "HostNames.h"
#include "NumberText.h"
#include "Quoting.h"

namespace PartitionDataText
{
CString DataKindName(int kind)
{
    switch (kind)
    {
    case 0:
        return "nmon";
    case 3:
        return "Pellor snap";
    case 4:
        return "Ovelk";
    case 5:
        return "Pellor Advisor";
    case 7:
        return "Tovk configuration";
    case 8:
        return "lslparutil";
    default:
        return CString();
    }
}

CString ScriptKey(int kind)
{
    switch (kind)
    {
    case 0:
        return "nmon";
    case 4:
        return "ovelk";
    case 5:
        return "advisor";
    default:
        return CString();
    }
}

std::vector<CString> SplitFields(CString text, int maximum, const CString& delimiter)
{
    std::vector<CString> fields;
    if (delimiter.IsEmpty() || maximum <= 0)
        return fields;
    while (!text.IsEmpty())
    {
        const int at = text.Find(delimiter);
        const bool last = at < 0 || static_cast<int>(fields.size()) + 1 == maximum;
        CString field = last ? text : text.Left(at);
        fields.push_back(field.Trim());
        if (last)
            break;
        text = text.Mid(at + delimiter.GetLength());
        text.TrimLeft();
    }
    return fields;
}

std::optional<MarkerValue> FindMarkerValue(const CString& text, const CString& start, const CString& end,
                                           const CString& caption)
{
    const int from = start.IsEmpty() ? -1 : text.Find(start);
    if (from < 0)
        return std::nullopt;
    const int valueStart = from + start.GetLength();
    const int to = text.Find(end, valueStart);
    if (end.IsEmpty() || to < 0)
        return std::nullopt;
    MarkerValue marker;
    marker.caption = caption.IsEmpty() ? start.Left(start.GetLength() - 1) : caption;
    marker.value = text.Mid(valueStart, to - valueStart);
    marker.value.TrimLeft();
    return marker;
}

const std::vector<RemarksColumn>& NmonRemarksColumns()
{
    static const std::vector<RemarksColumn> columns = {
        {"HOST", 1, 255},       {"DURATION", 292, 10},   {"VFCFILE", 302, 255}, {"COLDESC", 557, 50},
        {"NODENAME", 607, 50},  {"USER", 657, 20},       {"BUILD", 677, 10},    {"ZEBRUN", 687, 10},
        {"SRLNBR", 697, 10},    {"VERSION", 707, 10},    {"COMMAND", 717, 255}, {"DISKS", 972, 10},
        {"IOADAPT", 982, 10},   {"JFSFILE", 992, 10},    {"NET", 1002, 10},     {"FCREAD", 1012, 10},
        {"MAPPING", 1300, 100}, {"IMPORTTIME", 1401, 26}, {"IMPORTFILE", 1427, 500}, {"MODE", 1927, 1},
        {"STARTTIME", 1928, 26}, {"ENDTIME", 1954, 26},  {"SNAPSHOTS", 1980, 10}};
    return columns;
}

CString RemarksValue(const CString& remarks, const RemarksColumn& column)
{
    if (column.position > remarks.GetLength())
        return CString();
    CString value = remarks.Mid(column.position - 1, column.length);
    return value.Trim();
}

CString NmonCollectionsStatement(const CString& library, const CString& orderBy)
{
    if (!IsValidObjectName(library, false))
        return CString();
    CString sql = "SELECT * FROM (SELECT TABLE_SCHEMA AS LIBNAME, TABLE_NAME, CASE WHEN SUBSTR(TABLE_NAME, 1, 5) = "
                  "'NMDB_' THEN SUBSTR(TABLE_NAME, 6) ELSE SUBSTR(TABLE_NAME, 11) END AS MBRNAME";
    for (const RemarksColumn& column : NmonRemarksColumns())
        sql += CString::Formatted(", TRIM(SUBSTR(REMARKS, %d, %d)) AS %s", column.position, column.length,
                                  column.column);
    sql += " FROM QSYS2/SYSTABLES WHERE TABLE_NAME LIKE 'NMDB+_%' ESCAPE '+' AND TABLE_NAME NOT LIKE 'NMDB2+_%' "
           "ESCAPE '+' AND TABLE_SCHEMA = " +
           SqlLiteral(library) + ") X";
    if (!orderBy.IsEmpty())
        sql += " ORDER BY " + orderBy;
    return sql;
}

std::optional<std::vector<std::vector<CString>>> ParseCommaRows(const CString& text)
{
    if (text.GetLength() <= 2)
        return std::nullopt;
    std::vector<std::vector<CString>> rows;
    for (QString line : text.Q().split('\n'))
    {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.startsWith('[') && line.contains("Done"))
            continue;
        if (line.trimmed().isEmpty())
            continue;
        std::vector<CString> fields;
        for (const QString& field : line.split(','))
            fields.emplace_back(CString(field).Trim());
        if (!rows.empty() && fields.size() != rows.front().size())
            continue;
        rows.push_back(std::move(fields));
    }
    return rows;
}

void SplitAtLastSlash(const CString& path, CString& directory, CString& name)
{
    const int slash = path.ReverseFind('/');
    if (slash < 0)
    {
        directory.Empty();
        name.Empty();
        return;
    }
    directory = path.Left(slash + 1);
    name = path.Mid(slash + 1);
}

CString ListScriptPath(const CString& scriptDir, int kind)
{
    return scriptDir + "get" + ScriptKey(kind) + "list.sh";
}

CString HostListScriptPath(int kind)
{
    return "/QKVD/ProdData/Vantrel/scripts/get" + ScriptKey(kind) + "list.sh";
}

std::optional<MonitorJob> RunningMonitorJob(const CString& dataAreaValue)
{
    CString value = dataAreaValue;
    value.TrimRight();
    if (value.GetLength() != 27 || value.Left(1) != "A")
        return std::nullopt;
    MonitorJob job;
    job.number = value.Mid(1, 6);
    job.user = value.Mid(7, 10);
    job.name = value.Mid(17, 10);
    job.user.TrimRight();
    job.name.TrimRight();
    return job;
}

CString RemoveMonitorCommand(const CString& directory, const CString& filePrefix)
{
    return "QZKMGUI/RMVDIRMON DIR(" + ClQuotedValue(directory) + ") IFSPFX(" + ClQuotedValue(filePrefix) + ")";
}

CString MonitorFilesPath(const CString& directory, const CString& filePrefix)
{
    CString path = directory;
    if (path.Right(1) != "/")
        path += "/";
    return path + filePrefix + "*.nmon";
}

CString MappingProgress(const CString& phase, int total, int done)
{
    if (phase == "FF")
        return "Complete";
    if (phase == "10")
        return "In progress - initializing";
    if (phase == "30")
        return "In progress - creating SQL table";
    const double percent = total > 0 ? static_cast<double>(done) / total * 100.0 : 0.0;
    // Always two decimals: the shared formatter cuts an all-zero fraction.
    return "In progress (" + CString::Formatted("%.2f", percent) + "%)";
}

CString DefaultMappingValue(const CString& library, const CString& table)
{
    return PadOrTruncate(library, 10) + PadOrTruncate(table, 120);
}

CString DefaultMappingCommand(bool exists, const CString& value)
{
    const CString head = exists ? CString("CHGDTAARA DTAARA(QUSRSYS/QZKMDEFMAP *ALL) ")
                                : CString("CRTDTAARA DTAARA(QUSRSYS/QZKMDEFMAP) TYPE(*CHAR) LEN(130 0) "
                                          "TEXT('Stores the default Tirvane mapping') ");
    return head + " VALUE(" + ClQuotedValue(value) + ") ";
}
} // namespace PartitionDataText
