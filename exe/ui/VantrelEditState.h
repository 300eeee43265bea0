#pragma once
// What the program's edit and rich edit controls keep alike: the link their context
// menu offered, the positions the status bar shows, and the showing of that menu.
#include "CPoint.h"
#include "CString.h"

#include <functional>

class CCmdUI;
class CEdit;
class CMenu;
class CWnd;

class CVantrelEditState
{
public:
    void UpdateCharPane(CCmdUI* cmdUI);
    void UpdateLinePane(CCmdUI* cmdUI);

    bool m_bDestroyed = false;
    CString m_strLink;
    int m_nFirstVisibleLine = 0;
    int m_nLastVisibleLine = 0;
    int m_nLineCount = 0;
    int m_nSelStartLine = -1;
    int m_nSelEndLine = -1;
    CString m_strCharText;
    CString m_strLineText;

protected:
    // The position members and texts of the control.
    void ReadPositions(CEdit& edit, bool richEdit);
    // The context menu of the control at the screen point; the chosen command goes to
    // the message's window, unless the control has gone while the menu was open.
    void ShowContextMenu(CEdit& edit, bool richEdit, CWnd* window, CPoint point,
                         const std::function<void(CMenu&)>& extend = {});
};
