// The tree's own tip: after the mouse rests on an item whose text does not fit, the full
// text beside it; for an old collection library its age, fitting or not.
#include "VantrelTreeView.h"

#include "CDC.h"
#include "CMFCPopupMenu.h"
#include "FolderLib.h"
#include "TreeHelperTexts.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

#include <cstdlib>

namespace
{
int PreferenceNumber(const char* name, const char* defaultValue)
{
    return std::atoi(CVantrelPreferences::GetString(name, defaultValue).GetString());
}
} // namespace

void CVantrelTreeView::LoadTipPreferences()
{
    m_iTipMaxChars = PreferenceNumber("TipMaxChars", "2500");
    m_iTipDelay = PreferenceNumber("TipInitialDelay", "1000");
    m_iTipVisibleDelay = PreferenceNumber("TipVisibleDelay", "10000");
    m_iTipReshowDelay = PreferenceNumber("TipReshowDelay", "400");
    m_bHideTreeTips = CVantrelPreferences::GetInt("HideTreeTips", 0);
}

void CVantrelTreeView::OnMouseMove(UINT, CPoint point)
{
    if (point == m_ptLastMouse)
        return;
    HideTip();
    SetTimer(kTipWaitTimer, static_cast<UINT>(std::max(m_iTipDelay, 1)), nullptr);
    m_ptLastMouse = point;
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetTreeCtrl().GetSafeHwnd();
    TrackMouseEvent(&track);
    HandleInControlNow();
}

void CVantrelTreeView::OnMouseLeave()
{
    KillTimer(kTipWaitTimer);
    KillTimer(kTipShownTimer);
    HideTip();
    HandleInControlNow();
}

void CVantrelTreeView::OnTimer(UINT_PTR id)
{
    if (id == kTipWaitTimer)
    {
        KillTimer(kTipWaitTimer);
        ShowTip();
    }
    else if (id == kTipShownTimer)
        HideTip();
}

void CVantrelTreeView::HideTip()
{
    m_strAgeText.Empty();
    if (m_pToolTip && m_pToolTip->GetSafeHwnd())
        m_pToolTip->TrackActivate(FALSE, this, reinterpret_cast<UINT_PTR>(GetSafeHwnd()));
    if (GetSafeHwnd())
    {
        KillTimer(kTipWaitTimer);
        KillTimer(kTipShownTimer);
    }
    ::HideTabPreviews();
}

CString CVantrelTreeView::GetShownTipText() const
{
    return m_pToolTip && m_pToolTip->GetSafeHwnd() && m_pToolTip->IsTipShown() ? m_pToolTip->GetDescription()
                                                                               : CString();
}

void CVantrelTreeView::ShowTip()
{
    if (!IsValid() || IsNotReady() || CMFCPopupMenu::GetActiveMenu())
        return;
    if (!m_pToolTip)
    {
        m_pToolTip = std::make_unique<CVantrelToolTipCtrl>();
        if (!m_pToolTip->Create(this, 0))
        {
            m_pToolTip.reset();
            return;
        }
        m_pToolTip->Activate(TRUE);
        m_pToolTip->AddTool(this, " ");
    }
    m_pToolTip->Activate(TRUE);
    CPoint screen = m_ptLastMouse;
    GetTreeCtrl().ClientToScreen(&screen);
    if (screen.x <= 0 || screen.y <= 0)
    {
        HideTip();
        return;
    }
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = tree.HitTest(m_ptLastMouse);
    if (!item)
    {
        HideTip();
        return;
    }
    CString ageText;
    if (auto* library = dynamic_cast<CFolderLib*>(GetFolderFromItem(item)); library && library->m_bOld)
        ageText = TreeHelperTexts::LibraryAgeText(std::atoi(library->GetValueByName("AGE").GetString()));
    const CString text = tree.GetItemText(item);
    int depth = 0;
    for (HTREEITEM parent = tree.GetParentItem(item); parent; parent = tree.GetParentItem(parent))
        ++depth;
    const int offset = (depth + 1) * static_cast<int>(tree.GetIndent()) + 12;
    CClientDC dc(&tree);
    CFont* oldFont = dc.SelectObject(tree.GetFont());
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(oldFont);
    CRect row;
    tree.GetItemRect(item, row, FALSE);
    if (ageText.IsEmpty() && (m_bHideTreeTips || text.IsEmpty() || width + 16 + offset < row.Width() + 2))
    {
        HideTip();
        return;
    }
    const CString shown = ageText.IsEmpty() ? TreeHelperTexts::TipText(text, m_iTipMaxChars) : ageText;
    m_strAgeText = ageText;
    // The tree is its own tool, by its window.
    const UINT_PTR tool = reinterpret_cast<UINT_PTR>(GetSafeHwnd());
    m_pToolTip->UpdateTipText(shown, this, tool);
    m_pToolTip->SetDescription(shown);
    m_pToolTip->TrackPosition(screen.x, screen.y);
    m_pToolTip->TrackActivate(TRUE, this, tool);
    SetTimer(kTipShownTimer, static_cast<UINT>(std::max(m_iTipVisibleDelay, 1)), nullptr);
    m_iTipDelay = m_iTipReshowDelay;
}
