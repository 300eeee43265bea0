// A frame for the docking tests: a view in its client area, panes docked at its left,
// and the close requests of the panes' buttons recorded and answered as told.
#pragma once

#include "CDockablePane.h"
#include "CFrameWndEx.h"
#include "CView.h"

#include <initializer_list>
#include <vector>

class DockingTestView : public CView
{
    DECLARE_DYNCREATE(DockingTestView)
public:
    void OnDraw(CDC*) override {}
};

class DockingTestFrame : public CFrameWndEx
{
public:
    std::vector<CWnd*> m_vecCloseAsked;
    BOOL m_bTakeClose = TRUE;

    // An 800 x 600 overlapped window with a DockingTestView.
    bool CreateWithView(const char* title);

protected:
    LRESULT OnPressClose(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

// Enables docking on the frame and docks the panes at its left, named "Systems", "Data",
// "Search" in order, with ids from 0xE700.
bool DockTestPanes(CFrameWndEx& frame, std::initializer_list<CDockablePane*> panes);
