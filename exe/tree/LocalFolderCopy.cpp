#include "LocalFolderCopy.h"

#include "AppLog.h"
#include "BookmarkRules.h"
#include "Folder.h"
#include "FolderListView.h"
#include "VantrelClipboard.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelWindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace
{
constexpr int kTargetLength = 50;
} // namespace

BOOL ResolveLocalCopyTarget(CFolder& folder, CString& target, const LocalCopyPrompt& prompt)
{
    if (target.IsEmpty())
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CFolder::Copy");
        IVantrelWindow* owner = folder.GetListView() ? folder.GetListView()->GetFolderViewWindow() : nullptr;
        CVantrelInputDlg dialog(prompt.title, prompt.prompt, "Location",
                                CVantrelPreferences::GetString(prompt.preference, prompt.defaultTarget),
                                owner ? CWnd::FromHandle(owner->GetWindowHandle()) : nullptr, prompt.iconId, TRUE,
                                FALSE, kTargetLength);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        target = BookmarkRules::TrimLocation(dialog.m_strValue);
        if (!target.IsEmpty())
            CVantrelPreferences::SetString(prompt.preference, target, TRUE);
    }
    target = BookmarkRules::TrimLocation(target);
    if (target.IsEmpty())
    {
        folder.SetMessage(prompt.blankText, 0);
        return FALSE;
    }
    return TRUE;
}

int CopyLocalFiles(const CString& source, const CString& target, const QStringList& names)
{
    const QString folder = CVantrelPaths::MapWindowsPath(target).Q();
    if (!QDir().mkpath(folder))
        return 0;
    if (QFileInfo(folder).canonicalFilePath() == QFileInfo(source.Q()).canonicalFilePath())
        return 0;
    int copied = 0;
    for (const QString& name : names)
    {
        const QString to = QDir(folder).filePath(name);
        QFile::remove(to);
        if (QFile::copy(QDir(source.Q()).filePath(name), to))
            ++copied;
    }
    return copied;
}

void CopyLocationToClipboard(CFolder& folder, const CString& location)
{
    IVantrelWindow* owner = folder.GetOwnerWindow();
    CopyFormattedTextToClipboard(owner ? owner->GetWindowHandle() : nullptr, location);
}
