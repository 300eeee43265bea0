// The helper object's operations on host files: the copy-spooled-file dialog, the
// existence test of a path in the integrated file system and its queued removal.
#include "Util.h"

#include "AppLog.h"
#include "HostCommandLink.h"
#include "HostFileLink.h"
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
    return dialog && dialog(m_strSystemName, files, mode, window) == IDOK;
}

BOOL CUtil::IFSPathExists(const CString& system, const CString& path)
{
    // The path is one quoted value of OBJ, whatever it holds.
    return RunHostCommand(system, GetValidWnd(m_pOwnerWnd, m_hOwnerWnd, FALSE),
                          "QSYS/DSPLNK OBJ(" + ClQuotedValue(path) + ")");
}

BOOL CUtil::RemoveIFSPath(const CString& path)
{
    if (m_strSystemName.IsEmpty())
        return FALSE;
    // One shell word after "--", so that no character and no leading "-" means more
    // to the shell, and the whole line one quoted CMD value for the command.
    const CString shell = "rm -rf -- " + ShellWord(path);
    CRemoteCommand::AddCommand(m_strSystemName, "QSYS/QSH CMD(" + ClQuotedValue(shell) + ")", "Files removed from IFS");
    return TRUE;
}
