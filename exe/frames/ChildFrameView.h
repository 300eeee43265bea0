#pragma once
// What an MDI child frame asks of the view it shows, beside the view mixin: the data
// manager a close waits for, the bookmark text, the tab-preview preference, the context
// menu and the heading type. The views of the feature subsystems implement it.
#include "CString.h"

class CVantrelFont;
class CVantrelResizer;
class CVirtualDataManager;
class CVirtualList;
class CWnd;

class IChildFrameView
{
public:
    virtual ~IChildFrameView() = default;
    // The data manager whose statement a close cancels, and the window that receives the
    // cancel request; null when the view has none (the window then just closes).
    virtual CVirtualDataManager* GetCloseDataManager(CWnd*& cancelTarget) = 0;
    // Whether the view runs a statement now.
    virtual BOOL IsViewSQLRunning();
    // Whether the main frame's question counts as this view's.
    virtual BOOL UsesFramePrompt() const { return TRUE; }
    // The window whose own question counts instead (a hosted sheet); null: none.
    virtual CVantrelResizer* GetPromptOwner() { return nullptr; }
    // The bookmark text of the view for the window title.
    virtual CString GetViewInfoText(const CString&) { return CString(); }
    // The preference that lets the view into tab previews ("IncludeTables", …); null: never.
    virtual const char* GetPreviewPreference() const { return nullptr; }
    virtual void ShowViewContextMenu(CWnd*, int, int) {}
    virtual void SetHeadingType(int) {}
    // The program font the frame passes on; a view that hosts a sheet hands it to the sheet.
    virtual void ApplyViewFont(CVantrelFont*) {}
    // The list the frame's list refresh reaches through this view (a graph view's data
    // view, a tree view's list, an SQL window's data or result list); null: none.
    virtual CVirtualList* GetRefreshList() { return nullptr; }
    // After the list: a graph view redraws (mode 0 repaints, any other refreshes) unless busy.
    virtual void RefreshViewGraph(int /*mode*/) {}
    // A graph view shows or hides its situation marks.
    virtual void ShowSituations(BOOL /*bShow*/) {}
    // A graph view takes the frame's title-margin choice without passing it back.
    virtual void SetViewTitleMargin(int /*choice*/) {}
    // The frame's tree indent changed; a tree-table view repaints.
    virtual void OnTreeIndentChanged() {}
    // The view's part of the frame's HTML or PDF report of its windows, appended to the
    // HTML text; FALSE when the view adds nothing.
    virtual BOOL AppendReportPart(BOOL /*bFullContent*/, BOOL /*bPdf*/, CString& /*strMessage*/,
                                  const CString& /*strBaseName*/, CString& /*strHtml*/)
    {
        return FALSE;
    }
};
