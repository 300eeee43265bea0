// Cell tips of the tree-table list: after the initial delay, the whole text of the cell
// under the mouse when the cell is too narrow for it, beside the mouse, for the visible
// delay; the following tips come after the shorter reshow delay.
#include "CListCtrl.h"
#include "CMFCPopupMenu.h"
#include "TipTextLimit.h"
#include "VantrelToolTipCtrl.h"
#include "VantrelTreeListView.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

namespace
{
constexpr int kTipOffset = 15;
constexpr int kFitMargin = 6;
constexpr int kBoxAndIcon = 32;

// The list is the tip's one tool, named by its handle.
UINT_PTR ToolId(const CListCtrl& list)
{
    return reinterpret_cast<UINT_PTR>(list.GetSafeHwnd());
}
} // namespace

void CVantrelTreeListView::OnTimer(UINT_PTR id)
{
    KillTimer(id);
    if (id == kTimerShowTip)
        ShowCellTip();
    else if (id == kTimerHideTip)
        HideTip();
    else
        Default();
}

void CVantrelTreeListView::OnMouseLeave()
{
    HideTip();
    Default();
}

void CVantrelTreeListView::HideTip()
{
    if (m_pTip && m_pTip->GetSafeHwnd())
    {
        m_pTip->TrackActivate(FALSE, &GetListCtrl(), ToolId(GetListCtrl()));
        m_pTip->Activate(FALSE);
    }
    m_bTipShown = false;
    if (GetSafeHwnd())
    {
        KillTimer(kTimerShowTip);
        KillTimer(kTimerHideTip);
    }
}

CString CVantrelTreeListView::GetShownTipText() const
{
    return m_bTipShown && m_pTip && m_pTip->IsTipShown() ? m_pTip->GetTipText() : CString();
}

void CVantrelTreeListView::ShowCellTip()
{
    if (!IsValid() || CMFCPopupMenu::GetActiveMenu())
        return;
    CListCtrl& list = GetListCtrl();
    if (!m_pTip || !m_pTip->GetSafeHwnd())
    {
        auto tip = std::make_unique<CVantrelToolTipCtrl>();
        if (!tip->Create(&list, TTS_NOPREFIX))
            return;
        tip->AddTool(&list, " ");
        m_pTip = std::move(tip);
    }
    m_pTip->Activate(TRUE);
    int column = -1;
    const int row = HitTestCell(m_ptMouse, column);
    const int node = NodeOfRow(row);
    if (row < 0 || node < 0)
    {
        HideTip();
        return;
    }
    CString text = list.GetItemText(row, column);
    text.TrimRight();
    const int margin = column == 0 ? IndentLeft(m_vecNodes[static_cast<size_t>(node)].level) + kBoxAndIcon : kFitMargin;
    const int width = QFontMetrics(list.GetWidget()->font()).horizontalAdvance(text.Q());
    if (m_bHideTableTips || text.IsEmpty() || width + margin < list.GetColumnWidth(column) + 2)
    {
        HideTip();
        return;
    }
    text = LimitTipText(text, m_nTipMaxChars);
    m_pTip->UpdateTipText(text, &list, ToolId(list));
    CPoint screen = m_ptMouse;
    list.ClientToScreen(&screen);
    m_pTip->TrackPosition(screen.x + kTipOffset, screen.y);
    m_pTip->TrackActivate(TRUE, &list, ToolId(list));
    m_bTipShown = true;
    SetTimer(kTimerHideTip, static_cast<UINT>(std::max(1, m_nTipVisibleDelay)), nullptr);
    m_nTipInitialDelay = m_nTipReshowDelay;
}
