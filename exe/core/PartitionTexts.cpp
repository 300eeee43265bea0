#include "PartitionTexts.h"

#include "LocalFileHelpers.h"
#include "MessageCore.h"
#include "TextHelpers.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace
{
constexpr qint64 kTextChunk = 49999;

// The path with its file name cleaned; the folders stay as they are.
QString CleanPath(const CString& path)
{
    const QString full = path.Q();
    const qsizetype slash = full.lastIndexOf('/');
    return full.left(slash + 1) + MakeValidFileName(CString(full.mid(slash + 1))).Q();
}

void TrimToken(CString& token)
{
    token.Trim(" \t\r\n");
}
} // namespace

void SplitDelimitedString(const CString& source, std::vector<CString>* list, bool append, const CString& separator,
                          bool unique, bool trim)
{
    if (!list)
        return;
    CString text = source;
    // A blank after each closing quote and separator, skipped below with the separator.
    text.Replace("\"" + separator, "\"" + separator + " ");
    if (!append)
        list->clear();
    const int separatorLength = separator.GetLength();
    while (!text.IsEmpty())
    {
        int end = -1;
        CString token;
        if (text[0] != '"')
        {
            end = separatorLength > 0 ? text.Find(separator) : -1;
            token = end < 0 ? text : text.Left(end);
        }
        else
        {
            end = text.Find('"', 1) + 2;
            token = text.Left(end);
        }
        if (end < 0)
        {
            token = text;
            text.Empty();
        }
        else
        {
            if (trim)
                TrimToken(token);
            const int length = token.GetLength();
            if (length >= 1 && token[0] == '"' && token[length - 1] == '"')
                token = token.Mid(1, std::max(length - 2, 0));
            else if (length > 0 && token[0] == '"' && token.Right(separatorLength + 1) == "\"" + separator)
                token = token.Mid(1, length - separatorLength - 2);
            text = text.Mid(end + separatorLength);
        }
        if (trim)
            TrimToken(token);
        if (token.IsEmpty())
            continue;
        if (unique && std::find(list->begin(), list->end(), token) != list->end())
            continue;
        list->push_back(token);
    }
}

bool WriteStringToFile(const CString& path, const CString& text, bool append, bool crlf)
{
    QFile file(CleanPath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | (append ? QIODevice::Append : QIODevice::Truncate)))
    {
        if (IsUIThread())
            ReportFileError("Unable to open the file " + path + ": " + CString(file.errorString()));
        return false;
    }
    QByteArray bytes = text.Q().toUtf8();
    if (crlf)
        bytes.replace("\n", "\r\n");
    // Text mode would add a second CR to each line end: the bytes go as they are.
    file.setTextModeEnabled(false);
    if (file.write(bytes) != bytes.size() || !file.flush())
    {
        if (IsUIThread())
            ReportFileError("Unable to write the file " + path + ": " + CString(file.errorString()));
        return false;
    }
    file.close();
    return true;
}

CString ReadFileIntoString(const CString& path, bool textMode, int limit)
{
    QFile file(CleanPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return CString();
    QByteArray bytes;
    if (textMode)
    {
        if (limit < 0)
        {
            while (true)
            {
                const QByteArray chunk = file.read(kTextChunk);
                if (chunk.isEmpty())
                    break;
                bytes += chunk;
            }
            if (file.error() != QFileDevice::NoError && IsUIThread())
                ReportFileError("Unable to read the file " + path + ": " + CString(file.errorString()));
        }
        else
            bytes = file.read(limit);
        bytes.replace("\r\n", "\n");
    }
    else
    {
        bytes = file.readAll();
        std::replace(bytes.begin(), bytes.end(), '\0', ' ');
    }
    CString text(QString::fromUtf8(bytes));
    if (text.GetLength() > 2)
    {
        if (text[0] == '\n')
            text = text.Mid(1);
        if (text.Left(2) == "\r\n")
            text = text.Mid(2);
    }
    return text;
}

bool IsUIThread()
{
    return platform::IsMainThread();
}

void ParseKeyValueLines(const CString& text, std::vector<KeyValueRecord>* records,
                        const std::vector<CString>* headers, int headerOffset, const CString& separator)
{
    if (!records)
        return;
    records->clear();
    QStringList lines = text.Q().split('\n');
    if (!lines.isEmpty() && text.Q().endsWith('\n'))
        lines.removeLast();
    if (text.IsEmpty())
        lines.clear();
    std::vector<CString> tokens;
    for (const QString& line : lines)
    {
        SplitDelimitedString(CString(line), &tokens, false, separator, false, true);
        KeyValueRecord record;
        for (size_t i = 0; i < tokens.size(); ++i)
        {
            CString key;
            CString value;
            if (headers)
            {
                const size_t header = i + static_cast<size_t>(std::max(headerOffset, 0));
                if (header >= headers->size())
                    continue;
                key = (*headers)[header];
                value = tokens[i];
            }
            else
            {
                const int equals = tokens[i].Find('=');
                if (equals < 0)
                    continue;
                key = tokens[i].Left(equals);
                value = tokens[i].Mid(equals + 1);
            }
            record[TrimUpper(key)] = value;
        }
        records->push_back(record);
    }
}

void ParseKeyValueFile(const CString& path, std::vector<KeyValueRecord>* records,
                       const std::vector<CString>* headers, int headerOffset)
{
    ParseKeyValueLines(ReadFileIntoString(path, true), records, headers, headerOffset, ",");
}
