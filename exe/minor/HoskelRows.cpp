#include "HoskelRows.h"

#include <QtCore/QRegularExpression>

namespace hoskel
{
CString SqlText(CString text)
{
    text.Replace("'", "''");
    return text;
}

CString CsvText(const CString& text)
{
    if (text.Find(',') < 0 && text.Find('"') < 0)
        return text;
    CString quoted = text;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}
} // namespace hoskel

namespace
{
// Values at ",", trimmed; a value in double quotes may hold commas and doubled quotes. An
// empty value is a value, so that a line keeps its count.
std::vector<CString> SplitCsv(const CString& line)
{
    std::vector<CString> tokens;
    QString token;
    bool quoted = false;
    const QString text = line.Q();
    const auto flush = [&]
    {
        QString value = token.trimmed();
        if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
            value = value.mid(1, value.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        tokens.push_back(CString(value));
        token.clear();
    };
    for (const QChar c : text)
    {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(',') && !quoted)
            flush();
        else
            token += c;
    }
    flush();
    return tokens;
}
} // namespace

namespace hoskel
{
CString FileHeader(bool snapshot, const CString& system, const CString& created)
{
    CString text;
    text += snapshot ? "#TYPE=SNAP\n" : "#TYPE=PID\n";
    text += "#SYSTEM=" + system + "\n";
    text += CString::Formatted("#VERSION=%d\n", kFormatVersion);
    text += CString("#COLUMNS=") + (snapshot ? kSnapshotColumns : kDetailColumns) + "\n";
    text += CString("#CREATETABLE=") + (snapshot ? kSnapshotTableColumns : kDetailTableColumns) + "\n";
    text += CString("#KEYS=") + (snapshot ? kSnapshotKeys : kDetailKeys) + "\n";
    text += "#CREATED=" + created + "\n";
    return text;
}

CString SnapshotDataLine(const CString& system, const HoskelSnapshotRow& row)
{
    return CString::Formatted("%s,%s,%u,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f\n", system.GetString(),
                              row.m_strTimestamp.GetString(), row.m_nSnapshot, row.m_dCPUPercent, row.m_dCommitPercent,
                              row.m_dMemoryLoadPercent, row.m_dDiskBusyPercent, row.m_dDiskReadMs, row.m_dDiskWriteMs,
                              row.m_dDiskQueueLength);
}

CString SnapshotValuesRow(const CString& system, const HoskelSnapshotRow& row)
{
    return CString::Formatted("('%s','%s000',%u,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f)", SqlText(system).GetString(),
                              SqlText(row.m_strTimestamp).GetString(), row.m_nSnapshot, row.m_dCPUPercent,
                              row.m_dCommitPercent, row.m_dMemoryLoadPercent, row.m_dDiskBusyPercent, row.m_dDiskReadMs,
                              row.m_dDiskWriteMs, row.m_dDiskQueueLength);
}

CString SnapshotFileName(const CString& system)
{
    return CString(kCacheDirectory) + CString::Formatted("\\Snapshots%u_", kFormatVersion) + system + ".txt";
}

CString DetailFileName(const CString& system)
{
    return CString(kCacheDirectory) + CString::Formatted("\\PIDDetailsCPU%u_", kFormatVersion) + system + ".txt";
}

CString MakeIdentifier(const CString& name)
{
    QString text = name.Q();
    text.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return CString(text);
}

CString MonthOf(const CString& timestamp)
{
    CString month = timestamp.Left(7);
    month.Replace("-", "_");
    return month;
}

CString CsvLineToValues(const CString& line, const std::vector<CString>& definitions)
{
    const std::vector<CString> values = SplitCsv(line);
    if (definitions.empty() || values.size() != definitions.size())
        return CString();
    CString row;
    for (size_t i = 0; i < definitions.size(); ++i)
    {
        CString definition = definitions[i];
        definition.Trim();
        const int blank = definition.Find(' ');
        if (blank < 0)
            continue;
        const CString type = definition.Mid(blank + 1).Trim();
        const QByteArray value = values[i].ToUtf8();
        if (type == "TIMESTAMP")
            row += "'" + SqlText(values[i]) + "000', ";
        else if (type == "INT")
            row += CString::Formatted("%u, ", static_cast<unsigned int>(value.toLongLong()));
        else if (type == "DOUBLE")
            row += CString::Formatted("%.2f, ", value.toDouble());
        else
            row += "'" + SqlText(values[i]) + "', ";
    }
    return "(" + row.Left(row.GetLength() - 2) + "), \n";
}
bool IsPlainColumnHeader(const CString& columns, const std::vector<CString>& definitions, const CString& keys)
{
    static const QRegularExpression name(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    static const QRegularExpression definition(QStringLiteral("^[A-Z][A-Z0-9_]* [A-Z]+(\\([0-9]+\\))?$"));
    const auto allMatch = [](const QStringList& parts, const QRegularExpression& pattern)
    {
        if (parts.isEmpty())
            return false;
        for (const QString& part : parts)
            if (!pattern.match(part.trimmed()).hasMatch())
                return false;
        return true;
    };
    QStringList tableColumns;
    for (const CString& text : definitions)
        tableColumns << text.Q();
    return allMatch(columns.Q().split(QLatin1Char(',')), name) && allMatch(keys.Q().split(QLatin1Char(',')), name) &&
           allMatch(tableColumns, definition);
}
} // namespace hoskel
