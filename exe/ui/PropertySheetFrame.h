#pragma once
// What the program's property sheets ask of the main frame they run over: a view in a
// new MDI child to host a modeless sheet, and the map of the sheets running modal. The
// frames implement it beside CMainFrameLink; a frame without it hosts no sheet.
#include "Win32Types.h"

class CAppPropertySheet;
class CWnd;

class IPropertySheetFrame
{
public:
    virtual ~IPropertySheetFrame() = default;
    // Makes the hosting view, which creates the sheet in it (CAppPropertySheet::CreateInView);
    // the view, or null when either could not be made.
    virtual CWnd* CreatePropSheetView(CAppPropertySheet* sheet) = 0;
    virtual void RegisterModalSheet(HWND sheet, CAppPropertySheet* object) = 0;
    virtual void UnregisterModalSheet(HWND sheet) = 0;
    // Pages and sheets may record snapshots for the tab previews and the session history.
    virtual BOOL IncludesSheetsInPreviews() const { return TRUE; }
    // The active MDI child frame, null when none.
    virtual CWnd* GetActiveChild() { return nullptr; }
    // The keys a page hands to its frame: the next or previous MDI tab, the find pane's
    // next or previous match, the merge of the tab groups.
    virtual void GoToNextTab(BOOL /*bPrevious*/) {}
    virtual void FindNext(BOOL /*bPrevious*/) {}
    virtual void MergeGroups() {}
    // A modeless sheet whose window goes leaves the frame's map of open sheets.
    virtual void UnregisterSheet(CAppPropertySheet* /*sheet*/) {}
};
