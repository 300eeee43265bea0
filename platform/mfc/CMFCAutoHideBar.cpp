#include "CMFCAutoHideBar.h"

#include "CDC.h"
#include "CDockablePane.h"
#include "CMFCVisualManager.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMFCAutoHideBar, CControlBar)

BEGIN_MESSAGE_MAP(CMFCAutoHideBar, CControlBar)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CSize CMFCAutoHideBar::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(kStripExtent, kStripExtent);
}

void CMFCAutoHideBar::AddPane(CDockablePane* pane)
{
    if (pane && std::find(m_panes.begin(), m_panes.end(), pane) == m_panes.end())
        m_panes.push_back(pane);
    Invalidate();
}

void CMFCAutoHideBar::RemovePane(CDockablePane* pane)
{
    m_panes.erase(std::remove(m_panes.begin(), m_panes.end(), pane), m_panes.end());
    Invalidate();
}

CRect CMFCAutoHideBar::GetButtonRect(int index) const
{
    if (index < 0 || index >= GetPaneCount() || !GetWidget())
        return CRect();
    const bool horizontal = m_dwAlignment == CBRS_ALIGN_TOP || m_dwAlignment == CBRS_ALIGN_BOTTOM;
    const QFontMetrics metrics(GetWidget()->font());
    int position = 2;
    for (int i = 0; i < index; ++i)
    {
        CString text;
        m_panes[static_cast<size_t>(i)]->GetWindowText(text);
        position += metrics.horizontalAdvance(text.Q()) + 16;
    }
    CString text;
    m_panes[static_cast<size_t>(index)]->GetWindowText(text);
    const int length = metrics.horizontalAdvance(text.Q()) + 12;
    return horizontal ? CRect(position, 2, position + length, kStripExtent - 2)
                      : CRect(2, position, kStripExtent - 2, position + length);
}

void CMFCAutoHideBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    CMFCVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client);
    for (int i = 0; i < GetPaneCount(); ++i)
    {
        CRect button = GetButtonRect(i);
        CString text;
        m_panes[static_cast<size_t>(i)]->GetWindowText(text);
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(text, &button, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void CMFCAutoHideBar::OnLButtonDown(UINT, CPoint point)
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (GetButtonRect(i).PtInRect(point))
        {
            CDockablePane* pane = m_panes[static_cast<size_t>(i)];
            pane->Slide(!pane->IsSlidOut());
            return;
        }
}
