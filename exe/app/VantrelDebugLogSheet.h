#pragma once
// The sheet "Debug Log" that shows the program's log file as a view of the main frame.
#include "AppPropertySheet.h"
#include "VantrelDebugLogPage.h"

class CMainFrame;

class CVantrelDebugLogSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVantrelDebugLogSheet)
public:
    CVantrelDebugLogSheet(CWnd* pOwner, const CString& path);
    ~CVantrelDebugLogSheet() override;

    void AddPages() override;
    CString GetBookmarkText() override { return "vantrel:///viewinfo1[type=CVantrelDebugLogSheet]"; }

    // The open debug log sheet of the frame has its view activated; else a new one opens
    // on the path as a view of the frame. The sheet shown, or null when none could open.
    static CVantrelDebugLogSheet* ShowOrOpen(CMainFrame* frame, const CString& path);

    CVantrelDebugLogPage m_page;
};
