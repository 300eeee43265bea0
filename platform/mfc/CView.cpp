#include "CView.h"

#include "CDC.h"
#include "CDocument.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(id, code, extra, handlerInfo);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(); }

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

void CScrollView::SetScrollSizes(int, SIZE total, const SIZE& page, const SIZE& line)
{
    m_sizeTotal = total;
    m_sizePage = page;
    m_sizeLine = line;
    ScrollToPosition(m_ptScroll);
}

void CScrollView::ScrollToPosition(POINT point)
{
    CRect client;
    GetClientRect(client);
    m_ptScroll.x = std::clamp<LONG>(point.x, 0, std::max<LONG>(0, m_sizeTotal.cx - client.Width()));
    m_ptScroll.y = std::clamp<LONG>(point.y, 0, std::max<LONG>(0, m_sizeTotal.cy - client.Height()));
    Invalidate();
}
