#include "CFrameWnd.h"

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
