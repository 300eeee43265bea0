// Commands of the main window's menus that act on the current system: the busy refusal
// they share and the deletion of the current user's spooled files.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "CCmdUI.h"
#include "ConfirmPrompt.h"
#include "RemoteCommand.h"

BOOL CVantrelAppWnd::RefuseCommandWhenBusy(const char* function)
{
    if (!IsBusy())
        return FALSE;
    const CString text = CString("Interface already in use.") + function;
    SetError(text, 0, 0, 0, FALSE, TRUE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return TRUE;
}

void CVantrelAppWnd::OnDeleteCurrentSpooledFiles()
{
    if (m_strSystem.IsEmpty())
        return;
    // Every spooled file of the user goes: the user agrees first, or has agreed for good.
    ConfirmRequest request;
    request.m_strMessage = "All spooled files of user " +
                           (m_strCurrentUser.IsEmpty() ? CString("*CURRENT") : m_strCurrentUser) + " on " +
                           m_strSystem + " will be deleted.  Are you sure?";
    request.m_strPrefKey = "ConfirmDeleteCurrentSpooledFiles";
    request.m_strTitle = "Delete spooled files?";
    if (AskConfirm(request) != IDOK)
        return;
    CRemoteCommand::AddCommand(m_strSystem, "QSYS/DLTSPLF FILE(*SELECT) SELECT(*CURRENT)",
                               "Completed successfully");
    CRemoteCommand::StartThread(FALSE);
}

void CVantrelAppWnd::OnUpdateDeleteCurrentSpooledFiles(CCmdUI* pCmdUI)
{
    if (IsValidFrame())
        pCmdUI->Enable(!m_strSystem.IsEmpty());
}
