// The watcher's import of one cache file into the import library's monthly table of its
// kind, on the manual import worker: the table is created (it may exist), then the data
// lines go in as INSERT statements of at most 250 rows.
#include "Hoskel.h"

#include "AppWndLink.h"
#include "MessageRouting.h"
#include "PCStatsImportLink.h"
#include "TextVariables.h"

#include <QtCore/QFile>

namespace
{
constexpr int kRowsPerInsert = 250;
constexpr int kProgressPercent = 5;

void PostImportText(const CString& text)
{
    PostMessageBarText(text, GetAppWndHwnd(), 0);
}

std::vector<CString> SplitAtCommas(const CString& text)
{
    std::vector<CString> parts;
    for (const QString& part : text.Q().split(QLatin1Char(',')))
        parts.push_back(CString(part));
    return parts;
}

// A header line's value: the text from that position on.
CString From(const CString& line, int position)
{
    return line.Mid(position);
}
} // namespace

int CHoskel::CountFileLines(const CString& path)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int lines = 0;
    while (!file.atEnd())
    {
        file.readLine();
        ++lines;
    }
    return lines;
}

BOOL CHoskel::ImportFile(CODBCConnection* connection, const CString& path)
{
    const PCStatsBatchRunner run = GetPCStatsBatchRunner();
    if (!connection || !run)
        return FALSE;
    const int lineCount = CountFileLines(path);
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        PostImportText("File " + path + " could not be opened");
        return FALSE;
    }
    const auto readLine = [&file]
    {
        QByteArray bytes = file.readLine();
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        return CString(QString::fromUtf8(bytes));
    };
    const CString first = file.atEnd() ? CString() : readLine();
    const char* kind = first.Find("#TYPE=SNAP") >= 0 ? "SUM" : first.Find("#TYPE=PID") >= 0 ? "DTL" : nullptr;
    if (!kind)
    {
        PostImportText(
            CString::Formatted("File %s must contain either TYPE=SNAP or TYPE=PID on the 1st line to identify the "
                               "type of %s data",
                               path.GetString(), hoskel::kComponentName));
        return FALSE;
    }
    CString system;
    CString columns;
    CString tableColumns;
    CString keys;
    CString created;
    std::vector<CString> definitions;
    CString line;
    while (!file.atEnd())
    {
        line = readLine();
        if (line.IsEmpty() || line.Left(1) != "#")
            break;
        if (line.Left(7) == "#SYSTEM")
            system = From(line, 8);
        else if (line.Left(8) == "#COLUMNS")
            columns = From(line, 9);
        else if (line.Left(12) == "#CREATETABLE")
        {
            tableColumns = From(line, 13);
            definitions = SplitAtCommas(tableColumns);
        }
        else if (line.Left(5) == "#KEYS")
            keys = From(line, 6);
        else if (line.Left(8) == "#CREATED")
            created = From(line, 9);
        line.Empty();
    }
    if (created.Left(2) != "20" || created.GetLength() < 23)
    {
        PostImportText("File " + path + " must contain creation time like this #CREATED=2026-05-04-HH:MM:SS.000000");
        return FALSE;
    }
    if (!hoskel::IsPlainColumnHeader(columns, definitions, keys))
    {
        PostImportText("File " + path + " has a header whose columns are not plain names and types");
        return FALSE;
    }
    const CString library = g_strHoskelImportLib;
    const CString table = library + "/HSKL" + kind + "_" + hoskel::MonthOf(created);
    // The table may exist already: the result does not count.
    run(connection, "CREATE TABLE " + table + " (" + tableColumns + ", PRIMARY KEY (" + keys + "))\r\n",
        "manual import create table");
    CString batch;
    int rows = 0;
    int imported = 0;
    int sinceProgress = 0;
    const auto finish = [&](const char* label)
    {
        if (batch.Right(3) == ", \n")
            batch = batch.Left(batch.GetLength() - 3) + " \n";
        const BOOL ran = run(connection, batch, label);
        if (lineCount > 0)
        {
            imported += rows;
            sinceProgress += rows;
            if (sinceProgress * 100 / lineCount > kProgressPercent)
            {
                PostImportText(CString::Formatted("Importing file %s to %s in library %s (%u%%)", path.GetString(),
                                                  system.GetString(), library.GetString(),
                                                  static_cast<unsigned int>(imported * 100 / lineCount)));
                sinceProgress = 0;
            }
        }
        batch.Empty();
        rows = 0;
        return ran;
    };
    // The line that ended the header is the first data line.
    for (bool more = true; more;)
    {
        if (!line.IsEmpty())
        {
            const CString values = hoskel::CsvLineToValues(line, definitions);
            if (!values.IsEmpty())
            {
                batch += rows == 0 ? "INSERT INTO " + table + " (" + columns + ") VALUES " + values + " " : values;
                if (++rows == kRowsPerInsert && !finish("manual import"))
                {
                    PostImportText("Import failed for " + path + ".  See previous messages for the reason.");
                    return FALSE;
                }
            }
        }
        more = !file.atEnd();
        if (more)
            line = readLine();
    }
    if (rows > 0 && !finish("manual import remainder"))
    {
        PostImportText("Import failed for " + path);
        return FALSE;
    }
    return TRUE;
}
