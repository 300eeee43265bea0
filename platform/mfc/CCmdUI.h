#pragma once
// The state a command's update handler gives its menu item, toolbar button or status
// pane: enabled, checked, radio, text. The owner of the item applies it.
#include "CString.h"

class CCmdTarget;
class CMenu;

class CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL on = TRUE);
    virtual void SetCheck(int check = 1);
    virtual void SetRadio(BOOL on = TRUE) { SetCheck(on ? 1 : 0); }
    virtual void SetText(const char* text);

    // Asks the target's routing for the update handler; without one, a command that has
    // no handler either is disabled when disableIfNoHandler is set. TRUE when a handler ran.
    BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    void* m_pOther = nullptr;

    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    BOOL m_bCheckChanged = FALSE;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;
};
