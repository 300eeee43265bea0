#include "CPaneDivider.h"

#include "CDC.h"
#include "CDockablePane.h"
#include "CFrameWnd.h"
#include "CMFCVisualManager.h"

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CPaneDivider, CControlBar)

BEGIN_MESSAGE_MAP(CPaneDivider, CControlBar)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
END_MESSAGE_MAP()

CPaneDivider::CPaneDivider(CDockablePane* pane) : m_pPaneObject(pane), m_hWndPane(pane ? pane->GetSafeHwnd() : nullptr)
{
}

CDockablePane* CPaneDivider::GetPane() const
{
    return dynamic_cast<CDockablePane*>(FromHandle(m_hWndPane));
}

DWORD CPaneDivider::DefaultAlignment() const
{
    CDockablePane* pane = GetPane();
    return pane ? pane->GetCurrentAlignment() : CBRS_ALIGN_LEFT;
}

CSize CPaneDivider::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(kThickness, kThickness);
}

BOOL CPaneDivider::IsPaneDocked() const
{
    CDockablePane* pane = GetPane();
    if (!pane || !pane->GetWidget())
        return FALSE;
    return pane->GetWidget()->isVisibleTo(pane->GetWidget()->parentWidget()) && !pane->IsFloating() &&
           !pane->IsAutoHideMode() && !pane->GetParentTabbedPane();
}

void CPaneDivider::OnLButtonDown(UINT, CPoint point)
{
    CDockablePane* pane = GetPane();
    if (!pane)
        return;
    m_bTracking = true;
    ClientToScreen(&point);
    m_ptStart = point;
    m_nStartExtent = pane->GetDockExtent();
}

void CPaneDivider::OnMouseMove(UINT, CPoint point)
{
    const DWORD alignment = GetCurrentAlignment();
    const bool horizontal = alignment == CBRS_ALIGN_TOP || alignment == CBRS_ALIGN_BOTTOM;
    if (GetWidget())
        GetWidget()->setCursor(horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
    CDockablePane* pane = GetPane();
    if (!m_bTracking || !pane)
        return;
    ClientToScreen(&point);
    int delta = horizontal ? point.y - m_ptStart.y : point.x - m_ptStart.x;
    // A pane on the right or bottom edge grows as the divider moves away from that edge.
    if (alignment == CBRS_ALIGN_RIGHT || alignment == CBRS_ALIGN_BOTTOM)
        delta = -delta;
    pane->SetDockExtent(m_nStartExtent + delta);
    if (auto* frame = dynamic_cast<CFrameWnd*>(GetParent()))
        frame->RecalcLayout();
}

void CPaneDivider::OnLButtonUp(UINT, CPoint)
{
    m_bTracking = false;
}

void CPaneDivider::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
}
