// The helper object's operations on host files: the copy-spooled-file dialog, the
// existence test of a path in the integrated file system and its queued removal.
#include "Util.h"

#include "AppLog.h"
#include "HostCommandLink.h"
#include "HostFileLink.h"
#include "NotAvailable.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

BOOL CUtil::CopySpoolFile(const std::vector<CFolderBaseSpoolFile*>& files, int mode)
{
    IVantrelWindow* window = GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE);
    if (!IsValid() || !window)
        return FALSE;
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, __FILE__, __LINE__, "CUtil::CopySpoolFile");
    const CopySpoolFileDialog dialog = GetCopySpoolFileDialog();
    if (!dialog)
    {
        SetError(window, NotAvailableText("Copying and downloading spooled files"), 0);
        return FALSE;
    }
    return dialog(m_strSystemName, files, mode, window) == IDOK;
}

BOOL CUtil::IFSPathExists(const CString& system, const CString& path)
{
    // The path is one quoted value of OBJ, whatever it holds.
    return RunHostCommand(system, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE),
                          "QSYS/DSPLNK OBJ(" + ClQuotedValue(path) + ")");
}

namespace
{
// The absolute path with "//", "." and ".." folded; empty for a relative path or one that
// folds to the root.
CString FoldedAbsolutePath(const CString& path)
{
    if (!path.Q().startsWith(QLatin1Char('/')))
        return CString();
    QStringList kept;
    for (const QString& part : path.Q().split(QLatin1Char('/'), Qt::SkipEmptyParts))
    {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
        {
            if (!kept.isEmpty())
                kept.removeLast();
            continue;
        }
        kept << part;
    }
    return kept.isEmpty() ? CString() : CString(QLatin1Char('/') + kept.join(QLatin1Char('/')));
}
} // namespace

BOOL CUtil::RemoveIFSPath(const CString& path)
{
    if (m_strSystemName.IsEmpty())
        return FALSE;
    // A removal of everything (an empty, relative or root path) is never queued.
    const CString folded = FoldedAbsolutePath(path);
    if (folded.IsEmpty())
    {
        CVantrelLog::AddToLog("Refused to remove the IFS path \"" + path + "\"", LOG_ERROR, __FILE__, __LINE__,
                              "CUtil::RemoveIFSPath");
        return FALSE;
    }
    // One shell word after "--", so that no character and no leading "-" means more
    // to the shell, and the whole line one quoted CMD value for the command.
    const CString shell = "rm -rf -- " + ShellWord(folded);
    CRemoteCommand::AddCommand(m_strSystemName, "QSYS/QSH CMD(" + ClQuotedValue(shell) + ")", "Files removed from IFS");
    return TRUE;
}
