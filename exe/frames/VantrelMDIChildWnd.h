#pragma once
// The child frame of the graph, SQL and CSV graph windows and of merged windows.
#include "VantrelMDIChildWndEx.h"

class CVantrelMDIChildWnd : public CVantrelMDIChildWndEx
{
    DECLARE_DYNAMIC(CVantrelMDIChildWnd)
public:
    WindowKind GetWindowKind() const override { return WindowKind::MDIChildWnd; }
    BOOL Reconnect(CString) override { return TRUE; }
    void OnUpdateCloseRequest(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()
};
