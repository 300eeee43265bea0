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
    // A value that ends its CR LF line loses the CR.
    if (end == "\n" && marker.value.Right(1) == "\r")
        marker.value = marker.value.Left(marker.value.GetLength() - 1);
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

CString NmonVersionList(const std::vector<CString>& dataIds, bool mapping, const CString& level, bool host)
{
    const std::set<CString> ids(dataIds.begin(), dataIds.end());
    const auto has = [&](const char* id) { return ids.count(id) > 0; };
    bool pcpu = false;
    for (const CString& id : dataIds)
        pcpu = pcpu || id.Left(4) == "PCPU" || id.Left(4) == "SCPU";
    const bool leveled = !level.IsEmpty();
    struct Version
    {
        int number;
        bool holds;
    };
    std::vector<Version> versions = {{2, has("NPIV")},
                                     {3, mapping},
                                     {4, has("TOP") && host},
                                     {5, has("LPAR")},
                                     {6, has("SEA")},
                                     {7, has("FCREAD")},
                                     {8, has("NPIV") && host},
                                     {9, has("TOP") && host}};
    // 50 to 65 and 67, 68: the data ids of the table's order.
    const std::pair<int, const char*> named[] = {
        {50, "DISKAVGRIO"}, {51, "DISKAVGWIO"}, {52, "DISKRIO"},  {53, "DISKWIO"},   {54, "DISKRXFER"},
        {55, "FILE"},       {56, "IOADAPT"},    {57, "JFSFILE"},  {58, "JFSINODE"},  {59, "LARGEPAGE"},
        {60, "MEMNEW"},     {61, "MEMUSE"},     {62, "NET"},      {63, "NETPACKET"}, {64, "NETSIZE"},
        {65, "PAGE"}};
    for (const auto& [number, id] : named)
        versions.push_back({number, has(id)});
    versions.push_back({66, pcpu});
    versions.push_back({67, has("POOLS")});
    versions.push_back({68, has("PROC")});
    const std::pair<int, const char*> pellor[] = {
        {71, "UARG"},         {72, "BBBB"},          {73, "BBBC"},         {74, "BBBD"},
        {75, "BBBF"},         {76, "BBBL"},          {77, "BBBN"},         {78, "BBBP"},
        {79, "BBBS"},         {80, "BBBSEA"},        {81, "BBBSEAC"},      {82, "BBBSEACHPHY"},
        {83, "BBBSEACHPHYCONF"}, {84, "BBBSEACHVIR"}, {85, "BBBSEACHVIRCONF"}, {86, "BBBSEACONF"},
        {87, "BBBV"},         {88, "BBBVFC"},        {89, "BBBVG"},        {90, "BBBE"},
        {91, "BBBG"},         {92, "BBBR"}};
    for (const auto& [number, id] : pellor)
        versions.push_back({number, has(id)});
    versions.push_back({93, has("TOP") && !leveled});
    versions.push_back({94, has("TOP") && leveled});
    versions.push_back({95, has("PROC") && leveled});
    versions.push_back({96, has("PROC") && !leveled});
    versions.push_back({97, leveled});
    CString list = "1";
    for (const Version& version : versions)
        if (version.holds)
            list += CString::Formatted(", %d", version.number);
    return list;
}

const char* const kDiskFreeHeader =
    "Filesystem                          1024-blocks      Used Available Capacity Mounted on";

namespace
{
constexpr int kMostFields = 99;
constexpr int kKeyWidth = 23;

// The output's lines: each ends at a line feed, and the rest loses its trailing blanks
// (and carriage returns) after each line; an empty rest ends them.
std::vector<CString> OutputLines(CString text)
{
    std::vector<CString> lines;
    text.TrimRight();
    while (!text.IsEmpty())
    {
        const int end = text.Find('\n');
        CString line = end < 0 ? text : text.Left(end);
        if (line.Right(1) == "\r")
            line = line.Left(line.GetLength() - 1);
        lines.push_back(line);
        text = end < 0 ? CString() : text.Mid(end + 1);
        text.TrimRight();
    }
    return lines;
}
} // namespace

CommandOutput ParseCommandOutput(const CString& command, int subKind, const CString& output)
{
    CommandOutput result;
    const std::vector<CString> lines = OutputLines(output);
    if (subKind == -1)
    {
        const bool diskFree = command.Left(2) == "df";
        result.disks = diskFree;
        bool header = true;
        for (const CString& line : lines)
        {
            if (line.Find("Permission denied") >= 0)
                continue;
            if (header)
            {
                header = false;
                result.captions = diskFree ? std::vector<CString>{"Filesystem", "1024-blocks", "Used", "Available",
                                                                  "Capacity", "Mounted on"}
                                           : SplitFields(line, kMostFields, " ");
                continue;
            }
            if (line.Left(static_cast<int>(std::char_traits<char>::length(kDiskFreeHeader))) == kDiskFreeHeader)
                break;
            CommandOutputRow row;
            row.fields = SplitFields(line, kMostFields, " ");
            if (row.fields.empty())
                continue;
            if (diskFree && row.fields.size() >= 6)
                row.directory = row.fields[5];
            result.rows.push_back(std::move(row));
        }
    }
    else if (subKind == 10)
    {
        for (const CString& line : lines)
            result.rows.push_back({{line.Left(kKeyWidth), line.Mid(kKeyWidth)}, CString()});
        result.cores = true;
    }
    else if (subKind == 99)
    {
        for (CString line : lines)
        {
            line.Replace("\t", "        ");
            result.rows.push_back({{line}, CString()});
        }
    }
    return result;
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

CString AddMonitorCommand(const MonitoredDirectory& entry)
{
    return "QZKMGUI/ADDDIRMON DIR(" + ClQuotedValue(entry.directory) + ") IFSPFX(" + ClQuotedValue(entry.filePrefix) +
           ") TGTLIB(" + entry.library + ") TGTPFX(" + entry.collectionPrefix + ") IFSRTN(" + entry.ifsDays +
           ") DBRTN(" + entry.dbDays + ") MAP(" + ClQuotedValue(entry.mapping) + ") MODE(" + entry.mode + ")";
}

std::vector<std::pair<CString, CString>> MappingEntries(const CString& mapping)
{
    const CString text = PadOrTruncate(mapping, 100);
    std::vector<std::pair<CString, CString>> entries;
    for (int at = 0; at < 100; at += 20)
    {
        CString library = text.Mid(at, 10);
        CString file = text.Mid(at + 10, 10);
        library.Trim();
        library.MakeUpper();
        file.Trim();
        file.MakeUpper();
        if (library.IsEmpty())
            break;
        entries.emplace_back(library, file);
    }
    return entries;
}

CString NmonImportCommand(const CString& library, const CString& collection, int mode, const CString& hostPath,
                          const CString& description, const CString& mapping)
{
    const auto value = [](const CString& text)
    {
        CString doubled = text;
        doubled.Replace("'", "''");
        doubled.Replace("'", "''");
        return doubled;
    };
    return "QSYS/RUNSQL SQL('Call qzkmgui/QZKMNMCRT2 (''" + value(library) + "'', ''" + value(collection) + "'', " +
           CString::Formatted("%d", mode) + ", ''" + value(hostPath) + "'', ''" + value(description) + "'', ''" +
           value(mapping) + "'') ') COMMIT(*NONE) NAMING(*SYS) ";
}

int NextCollectionIndex(int index)
{
    return index >= 998 ? 1 : index + 1;
}

CString CollectionNameOf(const CString& prefix, int index)
{
    return prefix + CString::Formatted("%03d", index);
}

std::pair<CString, CString> SplitFilePath(const CString& path)
{
    int at = path.ReverseFind('/');
    if (at < 0)
        at = path.ReverseFind('\\');
    if (at < 0)
        return {CString(), CString()};
    return {path.Left(at + 1), path.Mid(at + 1)};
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
