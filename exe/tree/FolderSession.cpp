#include "FolderSession.h"

#include "FolderSessionSubRoot.h"
#include "Globals.h"
#include "HostTimestamps.h"
#include "LocalFolderCopy.h"
#include "LocalFolderParts.h"
#include "SessionHistoryIds.h"
#include "SessionHistoryRules.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFolderSession, CFolderRoot)

namespace
{
const char* const kLogPrefix = "Zkmdebug_";
const char* const kLogMask = "Zkmdebug_*.log";

// The session's own log is written while it runs: it never goes with the history.
bool IsRunningLog(const QString& path)
{
    return !g_strLogFilePath.IsEmpty() &&
           QFileInfo(path).absoluteFilePath() == QFileInfo(g_strLogFilePath.Q()).absoluteFilePath();
}

// The list texts of the folder's logs, descending without regard to case: a log of the
// program's own name gives its name, another its creation time, ";" and its name.
std::vector<CString> SessionListTexts(const CString& location)
{
    std::vector<CString> texts;
    const QDir dir(location.Q());
    for (const QFileInfo& file : dir.entryInfoList({kLogMask}, QDir::Files))
    {
        const CString name(file.fileName());
        if (name.Find(CString(kLogPrefix) + "C") == 0)
            texts.push_back(name);
        else
        {
            QDateTime created = file.birthTime();
            if (!created.isValid())
                created = file.lastModified();
            texts.push_back(FormatHostTimestamp(static_cast<std::time_t>(created.toSecsSinceEpoch()), false, true) +
                            ".000000;" + name);
        }
    }
    std::sort(texts.begin(), texts.end(), [](const CString& a, const CString& b) { return a.CompareNoCase(b) > 0; });
    return texts;
}
} // namespace

CString GetSessionFolder()
{
    const CString folder = CVantrelPreferences::GetString("SessionAppData", "");
    return folder.IsEmpty() ? GetAppDataDir() : folder;
}

CFolderSession::CFolderSession(CFolder* parent, const CString& name)
    : CFolderRoot(parent, name, SessionHistoryIds::kComponentType)
{
    m_iFolderType = SessionHistoryIds::kRootFolderType;
    SetValue(0, "Session history");
    m_strLocation = GetSessionFolder();
    m_pFieldDefs = CaptionFields({"Build"});
}

UINT CFolderSession::GetMenuId()
{
    return SessionHistoryIds::kRootMenu;
}

BOOL CFolderSession::BuildList()
{
    SetValue(1, m_strLocation);
    const CString filter = FolderFilterText("CFolderSession_Filter");
    m_strSystemName = filter;
    for (const CString& text : SessionListTexts(m_strLocation))
    {
        const SessionImageRecord session =
            SessionHistoryRules::SessionFromListText(m_strLocation, text, g_strSessionStamp);
        if (!SessionHistoryRules::SessionMatches(session, filter))
            continue;
        auto* folder = new CFolderSessionSubRoot(this, SessionHistoryIds::kSessionFolderType, session);
        folder->SetValue(1, SessionHistoryRules::Build(session));
        AddChild(folder, -1);
    }
    return TRUE;
}

BOOL CFolderSession::Copy(CString& target)
{
    if (!ResolveLocalCopyTarget(*this, target,
                                {"Set Location", "This is the location where you wish to copy logs and screenshots to.",
                                 "SessionTarget", "C:\\KelvSessions", SessionHistoryIds::kCopyTargetIcon,
                                 "Location cannot be blank"}))
        return FALSE;
    const QDir dir(m_strLocation.Q());
    // The screenshots go along but do not count: only a log makes a history.
    CopyLocalFiles(m_strLocation, target, dir.entryList({"TabPreview_*.*"}, QDir::Files));
    QStringList logs;
    for (const QString& name : dir.entryList({"Zkmdebug_*.*"}, QDir::Files | QDir::CaseSensitive))
        logs << name;
    return CopyLocalFiles(m_strLocation, target, logs) > 0 ? TRUE : FALSE;
}

void CFolderSession::CopyLocationToClipboard()
{
    ::CopyLocationToClipboard(*this, m_strLocation);
}

int CFolderSession::Delete()
{
    const QDir dir(m_strLocation.Q());
    for (const char* mask : {"TabPreview*.*", "Zkmdebug_*.*"})
        for (const QString& name : dir.entryList({mask}, QDir::Files | QDir::CaseSensitive))
            if (!IsRunningLog(dir.filePath(name)))
                QFile::remove(dir.filePath(name));
    return TRUE;
}
