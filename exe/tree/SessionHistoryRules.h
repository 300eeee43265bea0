#pragma once
// The rules of the session history that need no window: a session's record from its log
// file's name, its displayed name and filter, and the entries of its log text. A session
// record is the thumbnail sheet's SessionImageRecord; its fields are reached by name here.
#include "ThumbnailImageRecords.h"

#include <vector>

namespace SessionHistoryRules
{
// The record's fields in their order: folder, file, start time, tail, last-active flag,
// count, build, entry time, active flag, single-file flag, number, source file, source
// line and function.
template <class R> auto& Location(R& r)
{
    return r.strTexts[0];
}
template <class R> auto& File(R& r)
{
    return r.strTexts[1];
}
template <class R> auto& StartTime(R& r)
{
    return r.strTexts[2];
}
template <class R> auto& Tail(R& r)
{
    return r.strTexts[3];
}
template <class R> auto& LastActive(R& r)
{
    return r.nValues[0];
}
template <class R> auto& Count(R& r)
{
    return r.nValues[1];
}
template <class R> auto& Build(R& r)
{
    return r.strMore[0];
}
template <class R> auto& EntryTime(R& r)
{
    return r.strMore[1];
}
template <class R> auto& Active(R& r)
{
    return r.nCounts[0];
}
template <class R> auto& SingleFile(R& r)
{
    return r.nCounts[1];
}
template <class R> auto& Number(R& r)
{
    return r.nCounts[2];
}
template <class R> auto& SourceFile(R& r)
{
    return r.strText9;
}
template <class R> auto& SourceLine(R& r)
{
    return r.nValue4;
}
template <class R> auto& Function(R& r)
{
    return r.strText10;
}

// The session id, build then start time, that a log file's name carries.
inline CString SessionId(const SessionImageRecord& r)
{
    return Build(r) + StartTime(r);
}

// The record of a listed text (a log file's name, or creation time + ";" + name); active
// when its id is the running session's.
SessionImageRecord SessionFromListText(const CString& location, const CString& text, const CString& runningId);
// Whether the session stays under the filter (trimmed, upper case; "" keeps all).
bool SessionMatches(const SessionImageRecord& session, const CString& filter);
// "Active", "Last active" or build and start time; the first two only in the program's
// own data folder.
CString SessionName(const SessionImageRecord& session, const CString& programDataFolder);

struct SessionLogEntry
{
    CString strTimestamp;
    CString strType;
    CString strText;
    // The screenshot's file name in the session folder; empty when the line names none.
    CString strScreenshot;
    // Only in internal mode, from the line's "[[file:line function]]".
    CString strSourceFile;
    int nSourceLine = 0;
    CString strFunction;
};

// The entries of a log text: every line of more than 5 characters that a line end
// follows, with the screenshot its "CopyScreen - " or "CopyScreenHighRes - " text names.
std::vector<SessionLogEntry> ReadLogEntries(const CString& text, const CString& location, bool internalMode);
} // namespace SessionHistoryRules
