#include "CFrameWnd.h"

#include "Accelerators.h"
#include "CControlBar.h"
#include "CDocument.h"
#include "CView.h"
#include "WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CView* view = GetActiveView(); view && view->OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

CView* CFrameWnd::GetActiveView() const { return dynamic_cast<CView*>(FromHandle(m_hViewActive)); }

void CFrameWnd::SetActiveView(CView* view, BOOL)
{
    m_hViewActive = view ? view->m_hWnd : nullptr;
    if (view && view->GetWidget() && !view->GetWidget()->hasFocus())
        view->SetFocus();
}

CDocument* CFrameWnd::GetActiveDocument() const
{
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL makeVisible)
{
    CView* view = GetActiveView();
    if (!view)
        view = dynamic_cast<CView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
    if (view)
    {
        SetActiveView(view, FALSE);
        view->OnInitialUpdate();
    }
    if (makeVisible)
        ShowWindow(SW_SHOW);
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bDeleteWithWindow)
        delete this;
}

void CFrameWnd::OnWidgetCreated() { SetTimer(kIdleUpdateTimer, kIdleUpdatePeriod, nullptr); }

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kIdleUpdateTimer)
    {
        OnIdleUpdateCmdUI();
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CWnd* child : GetChildren())
        if (auto* bar = dynamic_cast<CControlBar*>(child))
            bar->OnUpdateCmdUI(this, m_bAutoMenuEnable);
}

BOOL CFrameWnd::LoadAccelTable(UINT id)
{
    m_hAccelTable = LoadAccelerators(nullptr, id);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message)
{
    if (m_hAccelTable && TranslateAccelerator(m_hWnd, m_hAccelTable, message))
        return TRUE;
    return CWnd::PreTranslateMessage(message);
}
