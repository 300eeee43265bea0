#include "FolderSessionSubRoot.h"

#include "AppWndLink.h"
#include "FolderSessionImage.h"
#include "Globals.h"
#include "HostNames.h"
#include "LocalFileHelpers.h"
#include "LocalFolderCopy.h"
#include "LocalFolderParts.h"
#include "SessionHistoryIds.h"
#include "SessionHistoryRules.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

IMPLEMENT_DYNAMIC(CFolderSessionSubRoot, CFolderSubRoot)

namespace rules = SessionHistoryRules;

namespace
{
constexpr int kKeptScreenshots = 100;

std::shared_ptr<FolderFieldList> EntryFields()
{
    if (IsInternalMode())
        return CaptionFields({"Type", "Timestamp", "Screenshot", "Source file", "Line", "Function"});
    return CaptionFields({"Type", "Timestamp", "Screenshot"});
}

QStringList ScreenshotsOf(const SessionImageRecord& session)
{
    return QDir(rules::Location(session).Q())
        .entryList({("TabPreview_" + rules::SessionId(session) + "*.*").Q()}, QDir::Files | QDir::CaseSensitive);
}
} // namespace

CFolderSessionSubRoot::CFolderSessionSubRoot(CFolder* parent, int folderType, const SessionImageRecord& record)
    : CFolderSubRoot(parent, folderType, FALSE, CString()), m_record(record)
{
    if (folderType == SessionHistoryIds::kSessionFolderType)
        SetValue(0, rules::SessionName(m_record, GetAppDataDir()));
    m_strSystemName = FolderFilterText("CFolderSession_Filter");
    if (!m_strSystemName.IsEmpty())
        SetValue(0, GetValue(0) + ": " + m_strSystemName);
    m_pFieldDefs = EntryFields();
}

UINT CFolderSessionSubRoot::GetMenuId()
{
    return SessionHistoryIds::kSessionMenu;
}

CString CFolderSessionSubRoot::GetLogPath() const
{
    // The log writes its files as "Zkmdebug_"; the name is matched as written.
    return CVantrelPaths::JoinPath(rules::Location(m_record), "Zkmdebug_" + rules::SessionId(m_record) + ".log");
}

BOOL CFolderSessionSubRoot::BuildList()
{
    m_strSystemName = FolderFilterText("CFolderSession_Filter");
    CString text;
    ReadLocalTextFile(GetLogPath(), text);
    if (text.IsEmpty())
        return TRUE;
    const bool internal = IsInternalMode();
    for (const rules::SessionLogEntry& line : rules::ReadLogEntries(text, rules::Location(m_record), internal))
    {
        SessionImageRecord record = m_record;
        rules::File(record) = line.strScreenshot;
        rules::EntryTime(record) = line.strTimestamp;
        rules::Number(record) = -1;
        rules::SourceFile(record) =
            line.strSourceFile.IsEmpty() ? CString() : CVantrelPaths::JoinPath(g_strSourceFolder, line.strSourceFile);
        rules::SourceLine(record) = line.nSourceLine;
        rules::Function(record) = line.strFunction;
        auto* entry = new CFolderSessionImage(this, record);
        entry->SetValue(0, line.strText);
        entry->SetValue(1, line.strType);
        entry->SetValue(2, line.strTimestamp);
        entry->SetValue(3, line.strScreenshot);
        if (internal)
        {
            entry->SetValue(4, line.strSourceFile);
            entry->SetValue(5, line.strSourceFile.IsEmpty() ? CString() : CString::Formatted("%d", line.nSourceLine));
            entry->SetValue(6, line.strFunction);
        }
        AddChild(entry, -1);
    }
    return TRUE;
}

BOOL CFolderSessionSubRoot::Copy(CString& target)
{
    if (!ResolveLocalCopyTarget(*this, target,
                                {"Set Location", "This is the location where you wish to copy Vantrel sessions to.",
                                 "SessionTarget", "C:\\KelvSessions", SessionHistoryIds::kCopyTargetIcon,
                                 "The target location cannot be blank"}))
        return FALSE;
    return CopyLocalFiles(rules::Location(m_record), target, ScreenshotsOf(m_record)) > 0 ? TRUE : FALSE;
}

int CFolderSessionSubRoot::Delete()
{
    if (rules::SingleFile(m_record) == 1)
    {
        const CString path = CVantrelPaths::JoinPath(rules::Location(m_record), rules::File(m_record));
        if (QFileInfo(path.Q()).absoluteFilePath() == QFileInfo(g_strLogFilePath.Q()).absoluteFilePath())
            return FALSE;
        return QFile::remove(path.Q()) ? TRUE : FALSE;
    }
    // A session kept elsewhere loses its own screenshots there too; the main window
    // clears those of the program data folder.
    if (QFileInfo(rules::Location(m_record).Q()).absoluteFilePath() !=
        QFileInfo(GetAppDataDir().Q()).absoluteFilePath())
        for (const QString& name : ScreenshotsOf(m_record))
            QFile::remove(QDir(rules::Location(m_record).Q()).filePath(name));
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ClearSessionFiles(FALSE, kKeptScreenshots, rules::SessionId(m_record));
    return TRUE;
}
