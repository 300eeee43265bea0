#include "VirtualCheckBoxListCtrl.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "CBitmap.h"
#include "CImageList.h"
#include "VantrelDlg.h"
#include "WindowTabsLink.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVirtualCheckBoxListCtrl, CVirtualListCtrl)

BEGIN_MESSAGE_MAP(CVirtualCheckBoxListCtrl, CVirtualListCtrl)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
constexpr const char* kNothingSelected = "Nothing selected";
constexpr const char* kCheckListInterfaceInUse = "Interface already in use.";
constexpr const char* kLogSource = "virtualCheckBoxListCtrl";
constexpr int kDialogLogLine = 573;
constexpr int kPageLogLine = 583;
// Where the drop row is looked for: this far into the rows from the control's left edge.
constexpr int kDropProbeX = 8;
const CPoint kDragHotSpot(-5, -10);
} // namespace

namespace WindowTabsLink
{
platform::Hook<bool(HWND)>& SyncTabs()
{
    static platform::Hook<bool(HWND)> hook;
    return hook;
}

platform::Hook<void(HWND, const CString&)>& ActivateTab()
{
    static platform::Hook<void(HWND, const CString&)> hook;
    return hook;
}
} // namespace WindowTabsLink

CVirtualCheckBoxListCtrl::~CVirtualCheckBoxListCtrl()
{
    if (m_bScrollTimer && GetSafeHwnd())
        KillTimer(kTimerDragScroll);
    if (m_pDragImage)
        CImageList::EndDrag();
}

void CVirtualCheckBoxListCtrl::Init(CWnd* pOwner, bool bCheckBoxes, CDialog*)
{
    CVirtualListCtrl::Init(pOwner);
    // Own rows: no row properties and the plain header menu.
    m_bSimpleList = TRUE;
    m_bNoProperties = TRUE;
    DWORD extended = GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
    if (bCheckBoxes)
        extended |= LVS_EX_CHECKBOXES;
    SetExtendedStyle(extended);
    ModifyStyle(LVS_OWNERDATA, LVS_SHOWSELALWAYS);
}

BOOL CVirtualCheckBoxListCtrl::IsRowChecked(int nRow) const
{
    return (GetExtendedStyle() & LVS_EX_CHECKBOXES) && GetCheck(nRow);
}

BOOL CVirtualCheckBoxListCtrl::IsRowUnchecked(int nRow) const
{
    return (GetExtendedStyle() & LVS_EX_CHECKBOXES) && nRow >= 0 && nRow < GetItemCount() && !GetCheck(nRow);
}

void CVirtualCheckBoxListCtrl::ToggleSelected()
{
    if (GetSelectedCount() > 0)
    {
        for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
            SetCheck(row, !GetCheck(row));
        return;
    }
    CWnd* parent = GetParent();
    if (!parent || !parent->GetSafeHwnd())
        return;
    auto* dialog = dynamic_cast<CVantrelDlg*>(parent);
    auto* page = dynamic_cast<CAppPropertyPage*>(parent);
    if (!dialog && !page)
        return;
    const bool busy = dialog ? dialog->IsBusy() : page->IsBusy();
    if (!busy)
    {
        if (dialog)
            dialog->SetError(kNothingSelected, 1, 0, 0, FALSE, TRUE);
        else
            page->SetError(kNothingSelected, 1, 0, 0, FALSE, TRUE);
        return;
    }
    if (dialog)
        dialog->SetError(kCheckListInterfaceInUse, 2, 0, 0, FALSE, TRUE);
    else
        page->SetError(kCheckListInterfaceInUse, 2, 0, 0, FALSE, TRUE);
    CVantrelLog::AddToLog(kCheckListInterfaceInUse, LOG_ERROR, kLogSource, dialog ? kDialogLogLine : kPageLogLine,
                          "CVirtualCheckBoxListCtrl::ToggleSelected");
}

void CVirtualCheckBoxListCtrl::SyncWindowTabs()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    if (auto sync = WindowTabsLink::SyncTabs().Get())
        sync(parent->GetSafeHwnd());
}

BOOL CVirtualCheckBoxListCtrl::ListColumnClick(int nColumn, BOOL bAscending)
{
    std::vector<CString> selected;
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        selected.push_back(GetItemText(row, 0));
    const BOOL result = CVirtualListCtrl::ListColumnClick(nColumn, bAscending);
    if (!GetSafeHwnd())
        return result;
    SyncWindowTabs();
    for (int row = 0; row < GetItemCount(); ++row)
        if (std::find(selected.begin(), selected.end(), GetItemText(row, 0)) != selected.end())
            SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    if (GetSelectedCount() == 1 && !selected.empty())
        if (CWnd* parent = GetParent())
            if (auto activate = WindowTabsLink::ActivateTab().Get())
                activate(parent->GetSafeHwnd(), selected.front());
    return result;
}

BOOL CVirtualCheckBoxListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && lParam && reinterpret_cast<NMHDR*>(lParam)->code == LVN_BEGINDRAG)
    {
        OnBeginDrag(*reinterpret_cast<const NMLISTVIEW*>(lParam));
        if (result)
            *result = 0;
        return TRUE;
    }
    return CVirtualListCtrl::OnChildNotify(message, wParam, lParam, result);
}

void CVirtualCheckBoxListCtrl::OnBeginDrag(const NMLISTVIEW& info)
{
    if (m_bNoDrag)
        return;
    m_iDropRow = info.iItem;
    m_arrDragRows.clear();
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        m_arrDragRows.push_back(static_cast<unsigned int>(row));
    if (m_arrDragRows.empty())
        return;
    CPoint upperLeft;
    m_pDragImage.reset(CreateDragImage(info.iItem, &upperLeft));
    if (m_arrDragRows.size() > 1)
    {
        CBitmap rows;
        if (rows.LoadBitmap(kBitmapDragRows))
        {
            const QImage picture = rows.GetImage();
            auto images = std::make_unique<CImageList>();
            images->Create(picture.width(), picture.height(), ILC_COLOR32 | ILC_MASK, 1, 0);
            images->Add(picture);
            m_pDragImage = std::move(images);
        }
    }
    if (!m_pDragImage)
    {
        // A row out of sight has no picture: the drag goes on without one.
        m_pDragImage = std::make_unique<CImageList>();
        m_pDragImage->Create(1, 1, ILC_COLOR32, 1, 0);
        QImage dot(1, 1, QImage::Format_ARGB32);
        dot.fill(Qt::transparent);
        m_pDragImage->Add(dot);
    }
    m_pDragImage->BeginDrag(0, kDragHotSpot);
    CPoint at(info.ptAction);
    ClientToScreen(&at);
    CImageList::DragEnter(nullptr, at);
    SetCapture();
}

void CVirtualCheckBoxListCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    m_bLeftButton = (nFlags & MK_LBUTTON) != 0;
    if (!m_pDragImage || !m_bLeftButton)
    {
        StopScrollTimer();
        CVirtualListCtrl::OnMouseMove(nFlags, point);
        return;
    }
    if (CWnd::GetFocus() != this)
        SetFocus();
    CPoint screen(point);
    ClientToScreen(&screen);
    CImageList::DragMove(screen);
    CImageList::DragShowNolock(FALSE);
    CPoint probe(kDropProbeX, point.y);
    ClientToScreen(&probe);
    if (CWnd::WindowFromPoint(probe) == this)
        SetDropRow(HitTest(CPoint(kDropProbeX, point.y)));
    CRect client;
    GetClientRect(client);
    if (point.y > client.bottom || point.y < client.top)
    {
        m_bScrollUp = point.y < client.top;
        StartScrollTimer();
    }
    else
        StopScrollTimer();
    CImageList::DragShowNolock(TRUE);
}

void CVirtualCheckBoxListCtrl::SetDropRow(int nRow)
{
    if (nRow == -1)
    {
        m_iDropRow = -1;
        return;
    }
    if (nRow < 0 || nRow >= GetItemCount())
        return;
    if (m_iDropRow != nRow && m_iDropRow >= 0 && m_iDropRow < GetItemCount())
        SetItemState(m_iDropRow, 0, LVIS_SELECTED);
    m_iDropRow = nRow;
    SetItemState(nRow, LVIS_SELECTED, LVIS_SELECTED);
    UpdateWindow();
}

void CVirtualCheckBoxListCtrl::OnLButtonDown(UINT, CPoint)
{
    // The control's own press only: the list's cell-block selection stays out of it. The
    // first move after the press counts even where the last one ended, so it can begin a drag.
    m_ptLastMoved = CPoint(-1, -1);
    Default();
}

void CVirtualCheckBoxListCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_pDragImage)
    {
        EndDrag(true);
        return;
    }
    CVirtualListCtrl::OnLButtonUp(nFlags, point);
}

void CVirtualCheckBoxListCtrl::OnLButtonDblClk(UINT, CPoint)
{
    EndDrag(false);
    Default();
}

void CVirtualCheckBoxListCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    EndDrag(false);
    CVirtualListCtrl::OnRButtonDown(nFlags, point);
}

void CVirtualCheckBoxListCtrl::OnTimer(UINT_PTR nId)
{
    if (nId != kTimerDragScroll || !m_pDragImage)
    {
        CVirtualListCtrl::OnTimer(nId);
        return;
    }
    CImageList::DragShowNolock(FALSE);
    const int step = m_bScrollUp ? -1 : 1;
    const int top = CListCtrl::GetTopIndex();
    EnsureVisible(std::clamp(m_bScrollUp ? top - 1 : top + GetCountPerPage(), 0, std::max(0, GetItemCount() - 1)),
                  FALSE);
    SetDropRow(m_iDropRow + step);
    CImageList::DragShowNolock(TRUE);
}

void CVirtualCheckBoxListCtrl::StartScrollTimer()
{
    if (m_bScrollTimer)
        return;
    SetTimer(kTimerDragScroll, kDragScrollElapse, nullptr);
    m_bScrollTimer = TRUE;
}

void CVirtualCheckBoxListCtrl::StopScrollTimer()
{
    if (!m_bScrollTimer)
        return;
    KillTimer(kTimerDragScroll);
    m_bScrollTimer = FALSE;
}

void CVirtualCheckBoxListCtrl::EndDrag(bool bDrop)
{
    if (!m_pDragImage)
        return;
    StopScrollTimer();
    ReleaseCapture();
    CImageList::DragLeave(nullptr);
    CImageList::EndDrag();
    m_pDragImage.reset();
    if (bDrop)
        MoveDraggedRows();
    m_bLeftButton = false;
}

void CVirtualCheckBoxListCtrl::MoveDraggedRows()
{
    if (m_iDropRow >= 0 && m_iDropRow < GetItemCount())
        SetItemState(m_iDropRow, 0, LVIS_SELECTED);
    // Without a row under the cursor (below the last row) the rows are appended.
    int target = m_iDropRow < 0 ? GetItemCount() : m_iDropRow + 1;
    if (target > GetItemCount() - 1)
        target = GetItemCount();
    const bool checkBoxes = (GetExtendedStyle() & LVS_EX_CHECKBOXES) != 0;
    const int columns = CListCtrl::GetColumnCount();
    SetRedraw(FALSE);
    std::vector<unsigned int> rows = m_arrDragRows;
    for (size_t k = 0; k < rows.size(); ++k)
    {
        const int source = static_cast<int>(rows[k]);
        if (source < 0 || source >= GetItemCount())
            continue;
        const BOOL checked = checkBoxes && GetCheck(source);
        std::vector<CString> texts;
        for (int column = 0; column < std::max(1, columns); ++column)
            texts.push_back(GetListCellText(this, source, column));
        const int inserted = InsertItem(target, texts.front().GetString());
        if (checkBoxes)
            SetCheck(inserted, checked);
        for (int column = 1; column < static_cast<int>(texts.size()); ++column)
            SetItemText(inserted, column, texts[static_cast<size_t>(column)].GetString());
        SetItemState(inserted, LVIS_SELECTED, LVIS_SELECTED);
        const bool above = inserted <= source;
        DeleteItem(above ? source + 1 : source);
        SyncWindowTabs();
        // The rows still to move shifted with the insert and the delete.
        for (size_t m = k + 1; m < rows.size(); ++m)
        {
            const int row = static_cast<int>(rows[m]);
            if (above && row >= target && row < source)
                rows[m] = static_cast<unsigned int>(row + 1);
            else if (!above && row > source && row < target)
                rows[m] = static_cast<unsigned int>(row - 1);
        }
        if (above)
            ++target;
    }
    SetRedraw(TRUE);
    EnsureVisible(std::min(target, GetItemCount() - 1), FALSE);
    Invalidate();
}
