#pragma once
// The docking pane base of the frames' find, active-jobs, alternate-views and filter
// panes: a layer pane with the resizer, a default height of its own (the frames' pane
// height setting overwrites it) and a flag that says its initialisation is complete.
#include "CDockablePane.h"
#include "CEdit.h"
#include "VantrelResizer.h"

class CVantrelPane : public CDockablePane, public CVantrelResizer
{
    DECLARE_DYNCREATE(CVantrelPane)
public:
    CVantrelPane() : CVantrelResizer(this, 0) {}
    int GetDefaultHeight() const { return m_nDefaultHeight; }
    void SetDefaultHeight(int height) { m_nDefaultHeight = height; }
    BOOL IsInitComplete() const { return m_bInitComplete; }
    void SetInitComplete(BOOL complete) { m_bInitComplete = complete; }
    // The borders kept around the pane's content.
    void SetBorders(const CRect& borders) { m_rectBorders = borders; }
    CRect GetBorders() const { return m_rectBorders; }

    // The edit commands act on the pane's own edit box that has the focus; the bookmark
    // command saves the pane's bookmark under its caption.
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnCopyBookmark();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The pane's own edit box with the focus, or null.
    CEdit* FocusedEdit() const;

    int m_nDefaultHeight = 200;
    BOOL m_bInitComplete = FALSE;
    CRect m_rectBorders;
};

// The main frame's first visible docking pane when the keyboard focus is on it or on one
// of its own controls, else null: such a pane takes the edit commands before a list.
class CMainFrameLink;
CVantrelPane* GetFocusedFirstPane(CMainFrameLink* frame);
// The frame's first docking pane whose window is visible, or null.
class CFrameWnd;
CDockablePane* FirstVisibleDockingPane(CFrameWnd& frame);

// The floating-allowed bit of a pane's control-bar style: without it the user cannot
// float the pane.
constexpr DWORD kPaneStyleFloat = 0x0001;
DWORD GetPaneControlBarStyle(const CDockablePane& pane);
void SetPaneControlBarStyle(CDockablePane& pane, DWORD style);
