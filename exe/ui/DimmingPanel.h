#pragma once
// The panel that dims a window while a modal dialog runs over it, in its small form: a
// half-transparent child over the whole client area.
#include "CWnd.h"

class CDimmingPanel : public CWnd
{
    DECLARE_DYNAMIC(CDimmingPanel)
public:
    // Covers the window; FALSE when it is not a window.
    BOOL ShowOver(CWnd* window);
    void HidePanel();
    BOOL IsShown() const { return GetSafeHwnd() && IsWindowVisible(); }
};
