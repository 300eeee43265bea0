// What the View commands and bookmark links ask of the search panes and status windows
// that the main window does not have yet: each answers that nothing opened. The panes'
// and windows' own files replace these when they come.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "NumberText.h"
#include "WorkWithShortcuts.h"

BOOL CVantrelAppWnd::ShowSearchPane(UINT command)
{
    VANTREL_LOG("No search pane for command " + IntToString(static_cast<int>(command)) + " yet", LOG_ERROR,
                "CVantrelAppWnd::ShowSearchPane");
    return FALSE;
}

CWnd* CVantrelAppWnd::GetSearchPane(UINT /*command*/)
{
    return nullptr;
}

BOOL CVantrelAppWnd::OpenWorkWith(const WorkWithShortcut& shortcut, const CString& /*system*/)
{
    VANTREL_LOG(CString("No search pane for ") + shortcut.m_pszLibrary + "/" + shortcut.m_pszObject + " yet", LOG_ERROR,
                "CVantrelAppWnd::OpenWorkWith");
    return FALSE;
}

BOOL CVantrelAppWnd::CreateStatusWindow(UINT command)
{
    VANTREL_LOG("No window for command " + IntToString(static_cast<int>(command)) + " yet", LOG_ERROR,
                "CVantrelAppWnd::CreateStatusWindow");
    return FALSE;
}
