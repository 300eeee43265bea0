// Type-ahead into the main frame's find pane, and stepping through the found cells.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "CMenu.h"
#include "FindPaneLink.h"
#include "KeyState.h"
#include "MainFrameLink.h"

namespace
{
constexpr UINT kTypeAheadPeriodKey = 190;
constexpr int kTypeAheadFirstChar = 32;
constexpr int kTypeAheadLastChar = 126;

// The character a key gives with the keyboard's present state; 0 for none.
int TypeAheadKeyChar(UINT nKey)
{
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    if ((GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_MENU) & 0x8000))
        return 0;
    if (nKey >= 'A' && nKey <= 'Z')
        return shift ? static_cast<int>(nKey) : static_cast<int>(nKey - 'A' + 'a');
    if (nKey >= '0' && nKey <= '9' && !shift)
        return static_cast<int>(nKey);
    switch (nKey)
    {
    case VK_SPACE:
        return ' ';
    case kTypeAheadPeriodKey:
        return '.';
    case VK_BACK:
    case VK_RETURN:
        return static_cast<int>(nKey);
    default:
        return 0;
    }
}
} // namespace

IFindPane* CVirtualList::GetFindPane()
{
    if (IsListBusy() || m_bSimpleList)
        return nullptr;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return nullptr;
    if (CWnd* window = GetMainFrameWnd(); window && (!window->IsWindowEnabled() || !window->IsWindowVisible()))
        return nullptr;
    return GetFrameFindPane(frame, FALSE);
}

int CVirtualList::ResetFindPane()
{
    IFindPane* pane = GetFindPane();
    if (!pane || !pane->IsPaneVisible())
        return 0;
    pane->Reset();
    pane->SetSearchedWindow(m_nViewKind, CString());
    pane->SetSearchColumn(m_nCurrentColumn, m_nCurrentColumn >= 0 ? GetColumnHeading(m_nCurrentColumn) : CString());
    pane->SetSearchText(m_strTypeAhead);
    return 1;
}

int CVirtualList::PreTranslateListMessage(MSG* pMsg)
{
    // The keys of an open context menu are the menu's: Enter chooses its item.
    if (!pMsg || pMsg->message != WM_KEYDOWN || CMenu::IsPopupMenuActive())
        return 1;
    const int ch = TypeAheadKeyChar(static_cast<UINT>(pMsg->wParam));
    IFindPane* pane = ch ? GetFindPane() : nullptr;
    if (!pane)
        return 1;
    if (ch >= kTypeAheadFirstChar && ch <= kTypeAheadLastChar)
        m_strTypeAhead += static_cast<char>(ch);
    else if (ch == VK_BACK)
    {
        if (!m_strTypeAhead.IsEmpty())
            m_strTypeAhead = m_strTypeAhead.Left(m_strTypeAhead.GetLength() - 1);
    }
    else if (ch != VK_RETURN)
        return 1;
    CWnd* timers = GetTimerWindow();
    if (timers)
        timers->SetTimer(kTimerTypeAhead, kTypeAheadElapse, nullptr);
    if (!pane->IsPaneVisible())
        pane = GetFrameFindPane(GetMainFrame(), TRUE);
    ResetFindPane();
    CListCtrl* list = GetListWindow();
    if (ch == VK_RETURN && pane)
    {
        if (timers)
            timers->KillTimer(kTimerTypeAhead);
        pane->FindNext();
    }
    if (list && list->GetSafeHwnd())
        list->SetFocus();
    return 0;
}

void CVirtualList::OnTypeAheadTimer()
{
    m_strTypeAhead.Empty();
    if (IFindPane* pane = GetFindPane())
        pane->SearchEditText();
}

void CVirtualList::ClearFindState(BOOL bReserved, BOOL bKeepHits)
{
    const BOOL current = GetFindIndex() >= 0;
    CVantrelView::ClearFindState(bReserved, bKeepHits);
    if (CListCtrl* list = GetListWindow(); current && list && list->GetSafeHwnd())
        list->Invalidate();
    if (CVirtualHeaderCtrl* header = GetListWindow() ? GetHeaderCtrl() : nullptr; header && !bKeepHits)
        header->ClearFindColumns();
}

void CVirtualList::GoToFindResult(int nIndex)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    const std::vector<CFindHit>& hits = GetFindHits();
    if (nIndex >= 0 && nIndex < static_cast<int>(hits.size()))
    {
        if (const int previous = GetFindIndex(); previous >= 0 && previous < static_cast<int>(hits.size()))
            list->Update(hits[static_cast<size_t>(previous)].m_nRow);
        SetFindIndex(nIndex);
        m_nFoundRow = hits[static_cast<size_t>(nIndex)].m_nRow;
        m_nFoundColumn = hits[static_cast<size_t>(nIndex)].m_nColumn;
        // The found row becomes the top row.
        ScrollToCell(m_nFoundRow + 1, m_nFoundColumn);
        list->Update(m_nFoundRow);
    }
    else
        SetFindIndex(-1);
    m_strTotalsText = UpdateSelectionTotals() + CString::Formatted(" Find: %d", nIndex);
    UpdateRowRangeText();
    if (GetFindIndex() >= 0)
        OnFindResultShown();
}
