#include "MessageHistory.h"

#include <QtCore/QFile>

namespace
{
constexpr int kMaxErrorChars = 500;
}

CString CMessageHistory::TimeStamp(const QDateTime& when)
{
    const QDate date = when.date();
    const QTime time = when.time();
    CString stamp;
    stamp.Format("%04d-%02d-%02d-%02d.%02d.%02d.%03d", date.year(), date.month(), date.day(), time.hour(),
                 time.minute(), time.second(), time.msec());
    return stamp;
}

CString CMessageHistory::Add(const CString& text, const QDateTime& when)
{
    CString line;
    line.Format("%s  %s", TimeStamp(when), text);
    m_entries.push_back(line);
    while (m_entries.size() > kMaxEntries)
        m_entries.pop_front();
    return ShownLine(line);
}

CString CMessageHistory::ShownLine(const CString& line)
{
    return line.GetLength() > kShownChars ? line.Left(kShownChars) + "..." : line;
}

CString CMessageHistory::CopyText() const
{
    CString text;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        text += *entry + "\n";
    return text;
}

CString CMessageHistory::CsvLine(const CString& entry)
{
    const CString time = entry.Left(kStampChars);
    CString message = entry.Mid(kStampChars);
    message.TrimLeft();
    const bool quote = message.Find(',') >= 0 || message.Find('"') >= 0 || message.Find('\n') >= 0;
    message.Replace("\"", "\"\"");
    if (quote)
        message = "\"" + message + "\"";
    return "\"" + time + "\"," + message + "\n";
}

BOOL CMessageHistory::ExportCsv(const CString& path, CString& error) const
{
    QFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        error = CString(file.errorString()).Left(kMaxErrorChars);
        return FALSE;
    }
    CString text = "Timestamp,Message\n";
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry)
        if (!entry->IsEmpty())
            text += CsvLine(*entry);
    // Text mode, as the program writes its text files.
    QString written = text.Q();
    written.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = written.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.flush())
    {
        error = CString(file.errorString()).Left(kMaxErrorChars);
        return FALSE;
    }
    return TRUE;
}
