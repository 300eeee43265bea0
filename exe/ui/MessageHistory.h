#pragma once
// The message bar's history: every message stamped with the local time, oldest first,
// at most the last 250; its copy text and its CSV export.
#include "CString.h"

#include <QtCore/QDateTime>

#include <deque>

class CMessageHistory
{
public:
    static constexpr size_t kMaxEntries = 250;
    // The bar shows this many characters of a history line, then "...".
    static constexpr int kShownChars = 250;
    static constexpr int kStampChars = 23;

    // "yyyy-mm-dd-hh.mm.ss.mmm", always 23 characters.
    static CString TimeStamp(const QDateTime& when);
    // Appends "stamp  text" (the oldest entry goes past 250) and returns the line the
    // bar shows.
    CString Add(const CString& text, const QDateTime& when);
    static CString ShownLine(const CString& line);
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    size_t GetCount() const { return m_entries.size(); }
    const std::deque<CString>& Entries() const { return m_entries; }

    // Every entry, newest first, each followed by "\n".
    CString CopyText() const;
    // The export line of an entry: "\"time\",message\n", the message trimmed on the left,
    // its quotes doubled and quoted when it holds a comma, a quote or a line feed.
    static CString CsvLine(const CString& entry);
    // The header and every non-empty entry, newest first, in text mode (CR LF). FALSE with
    // the reason (at most 500 characters) when the file cannot be written.
    BOOL ExportCsv(const CString& path, CString& error) const;

private:
    std::deque<CString> m_entries;
};
