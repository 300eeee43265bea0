#include "SessionHistoryRules.h"

#include "VantrelPaths.h"

#include <cstdlib>

namespace SessionHistoryRules
{
namespace
{
// Where the parts of a session's list text stand: "Zkmdebug_" + build + start time.
constexpr int kBuildStart = 9;
constexpr int kBuildLength = 6;
constexpr int kTimeStart = 15;
constexpr int kTimeLength = 23;
constexpr int kNumberStart = 40;
constexpr int kNumberLength = 3;
// Where the parts of a log line stand: timestamp, blank, level tag, blank, text.
constexpr int kTimestampLength = 23;
constexpr int kTypeStart = 24;
constexpr int kTypeLength = 5;
constexpr int kTextStart = 30;
constexpr int kShortestLine = 5;

const char* const kScreenshotPrefixes[] = {"CopyScreenHighRes - ", "CopyScreen - "};

CString Upper(CString text)
{
    return text.MakeUpper();
}

bool Holds(const SessionImageRecord& session, const CString& filter)
{
    return Upper(Build(session)) == filter || Upper(Tail(session)).Find(filter) >= 0 ||
           Upper(File(session)).Find(filter) >= 0 || Upper(StartTime(session)).Find(filter) >= 0;
}

// The picture's name in the session folder: the folder's prefix goes, and a path from
// another folder (a history copied elsewhere) keeps only its file name.
CString ScreenshotName(const CString& text, const CString& location)
{
    CString name = text;
    name.TrimRight();
    name.Replace(location + "\\", "");
    name.Replace(location + "/", "");
    if (name.Find('/') >= 0 || name.Find('\\') >= 0)
    {
        name.Replace('\\', '/');
        name = CVantrelPaths::FileNamePart(name);
    }
    return name;
}

// "[[file:line function]]" of an internal-mode line into the entry.
void ReadSourceLocation(const CString& line, SessionLogEntry& entry)
{
    const int open = line.Find("[[");
    const int close = line.Find("]]", open < 0 ? 0 : open);
    if (open < 0 || close < 0)
        return;
    const CString inside = line.Mid(open + 2, close - open - 2);
    const int colon = inside.Find(':');
    if (colon < 0)
    {
        entry.strSourceFile = inside;
        return;
    }
    entry.strSourceFile = inside.Left(colon);
    const CString rest = inside.Mid(colon + 1);
    const int blank = rest.Find(' ');
    const CString number = blank < 0 ? rest : rest.Left(blank);
    entry.nSourceLine = std::atoi(number.ToStdString().c_str());
    entry.strFunction = blank < 0 ? CString() : rest.Mid(blank + 1);
}
} // namespace

SessionImageRecord SessionFromListText(const CString& location, const CString& text, const CString& runningId)
{
    SessionImageRecord session;
    Location(session) = location;
    File(session) = text;
    Build(session) = text.Mid(kBuildStart, kBuildLength);
    StartTime(session) = text.Mid(kTimeStart, kTimeLength);
    Active(session) = SessionId(session) == runningId ? 1 : 0;
    Count(session) = 1;
    SingleFile(session) = 0;
    LastActive(session) = 0;
    CString number = text.Mid(kNumberStart, kNumberLength);
    if (const int cut = number.Find('_'); cut >= 0)
    {
        number = number.Left(cut);
        Tail(session) = text.Mid(number.GetLength() + kNumberStart + 1);
    }
    Number(session) = std::atoi(number.ToStdString().c_str());
    return session;
}

bool SessionMatches(const SessionImageRecord& session, const CString& filter)
{
    if (filter.IsEmpty())
        return true;
    CString underscored = filter;
    underscored.Replace(" ", "_");
    return Holds(session, filter) || Holds(session, underscored);
}

CString SessionName(const SessionImageRecord& session, const CString& programDataFolder)
{
    const bool own = Location(session) == programDataFolder;
    if (Active(session) == 1 && own)
        return "Active";
    if (SingleFile(session) == 0 && LastActive(session) == 1 && own)
        return "Last active";
    return Build(session) + " " + StartTime(session);
}

std::vector<SessionLogEntry> ReadLogEntries(const CString& text, const CString& location, bool internalMode)
{
    std::vector<SessionLogEntry> entries;
    const CString separator = text.Find("\r\n") >= 0 ? CString("\r\n") : CString("\n");
    int start = 0;
    // A last line without its line end is still being written: it is not listed.
    for (int end = text.Find(separator, start); end >= 0; end = text.Find(separator, start))
    {
        CString line = text.Mid(start, end - start);
        start = end + separator.GetLength();
        if (line.GetLength() <= kShortestLine)
            continue;
        SessionLogEntry entry;
        entry.strTimestamp = line.Left(kTimestampLength);
        entry.strType = line.Mid(kTypeStart, kTypeLength);
        if (internalMode)
            ReadSourceLocation(line, entry);
        if (const int marker = line.Find("[["); marker >= 0)
            line = line.Left(marker);
        entry.strText = line.Mid(kTextStart);
        // The log sets its source location apart from the text by blanks.
        entry.strText.TrimRight();
        for (const char* prefix : kScreenshotPrefixes)
            if (entry.strText.Find(prefix) == 0)
            {
                entry.strScreenshot = ScreenshotName(entry.strText.Mid(CString(prefix).GetLength()), location);
                break;
            }
        entries.push_back(entry);
    }
    return entries;
}
} // namespace SessionHistoryRules
