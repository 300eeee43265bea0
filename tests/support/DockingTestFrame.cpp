#include "DockingTestFrame.h"

#include "AfxMessages.h"

IMPLEMENT_DYNCREATE(DockingTestView, CView)

BEGIN_MESSAGE_MAP(DockingTestFrame, CFrameWndEx)
ON_MESSAGE(AFX_WM_ON_PRESS_CLOSE_BUTTON, OnPressClose)
END_MESSAGE_MAP()

bool DockingTestFrame::CreateWithView(const char* title)
{
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(DockingTestView);
    return CreateEx(0, nullptr, title, WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600), nullptr, 0, &context);
}

LRESULT DockingTestFrame::OnPressClose(WPARAM, LPARAM lParam)
{
    m_vecCloseAsked.push_back(reinterpret_cast<CWnd*>(lParam));
    return m_bTakeClose;
}

bool DockTestPanes(CFrameWndEx& frame, std::initializer_list<CDockablePane*> panes)
{
    static const char* const names[] = {"Systems", "Data", "Search"};
    frame.EnableDocking(CBRS_ALIGN_ANY);
    UINT index = 0;
    for (CDockablePane* pane : panes)
    {
        if (index >= std::size(names) ||
            !pane->Create(names[index], &frame, CRect(0, 0, 180, 400), TRUE, 0xE700 + index,
                          WS_CHILD | WS_VISIBLE | CBRS_LEFT))
            return false;
        pane->EnableDocking(CBRS_ALIGN_ANY);
        frame.DockPane(pane);
        ++index;
    }
    return true;
}
