#pragma once
// Whether a window can take the user's input now, and the status panes that a docking
// pane under the mouse cursor fills instead of the window that owns them.
#include "Win32Types.h"
#include "WindowHelpers.h"

#include <functional>

class CCmdUI;
class CWnd;


// A docking pane that supplies the text of a status pane while the cursor is over it.
class IStatusTextPane
{
public:
    virtual ~IStatusTextPane() = default;
    virtual void UpdateStatusPane(UINT nPaneId, CCmdUI* pCmdUI) = 0;
};
// The docking pane under the mouse cursor, registered by the frames; null when none.
void SetPaneUnderCursorSource(std::function<IStatusTextPane*()> source);
// Enables the status pane; TRUE when a docking pane under the cursor supplied its text.
BOOL UpdateStatusFromPaneUnderCursor(UINT nPaneId, CCmdUI* pCmdUI);
