#include "VirtualList.h"

#include "AppLog.h"
#include "CHeaderCtrl.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "Clock.h"
#include "DataManagerLink.h"
#include "HtmlHelpers.h"
#include "KeyState.h"
#include "MainFrameLink.h"
#include "TextHelpers.h"
#include "UiIds.h"
#include "Util.h"
#include "VantrelEditColumnDlg.h"
#include "VantrelFilterDlg.h"
#include "VantrelClipboard.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace
{
constexpr int kHeadingPadding = 12;
} // namespace

CVirtualList::CVirtualList() = default;

CVirtualList::~CVirtualList()
{
    ShareCellText(false);
    m_cellsChecked = CellsChecked();
    ReleaseHeader();
    if (!m_bImageListShared)
        delete m_pImageList;
    m_pImageList = nullptr;
    m_dwSignature = kDestroyedSignature;
}

BOOL CVirtualList::IsValid() const
{
    return m_dwSignature == kSignature && m_hList && IsWindow(m_hList);
}

BOOL CVirtualList::IsBusy() const
{
    return IsListBusy() || m_bBusy;
}

BOOL CVirtualList::IsListBusy() const
{
    return m_bConnecting || m_bSortingNow || m_bLoading || IsStatementBusy();
}

BOOL CVirtualList::IsStatementBusy() const
{
    if (m_pDataManager && (m_pDataManager->IsRunning() || m_pDataManager->IsCanceling()))
        return TRUE;
    return !m_bNoUtility && (CUtil::IsSQLRunning(m_pUtil.get()) || CUtil::IsSQLCanceling(m_pUtil.get()));
}

void CVirtualList::SetLoading(BOOL bLoading, BOOL bCloseWhenLoaded)
{
    const BOOL closeNow = m_bCloseWhenLoaded && !bLoading;
    m_bLoading = bLoading;
    m_bCloseWhenLoaded = bLoading && bCloseWhenLoaded;
    // The frame whose close waited for the load is asked again.
    if (CListCtrl* list = closeNow ? GetListWindow() : nullptr)
        if (CWnd* frame = list->GetParentFrame())
            frame->PostMessage(WM_CLOSE, 0, 0);
}

void CVirtualList::AttachListWindow(CListCtrl* pList)
{
    ShareCellText(false);
    m_cellsChecked = CellsChecked();
    m_pList = pList;
    m_hList = pList ? pList->GetSafeHwnd() : nullptr;
    ShareCellText(true);
    if (m_pList && m_pImageList)
        m_pList->SetImageList(m_pImageList, LVSIL_SMALL);
}

void CVirtualList::DetachListWindow()
{
    ShareCellText(false);
    m_cellsChecked = CellsChecked();
    ReleaseHeader();
    if (CListCtrl* list = GetListWindow())
        list->SetImageList(nullptr, LVSIL_SMALL);
    m_pList = nullptr;
    m_hList = nullptr;
}

CListCtrl* CVirtualList::GetListWindow() const
{
    return m_dwSignature == kSignature && m_hList && IsWindow(m_hList) ? m_pList : nullptr;
}

int CVirtualList::AddColumn(const CString& strHeading, int nFormat)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return -1;
    const QWidget* widget = list->GetWidget();
    const int width =
        QFontMetrics(widget ? widget->font() : QFont()).horizontalAdvance(strHeading.Q()) + kHeadingPadding;
    m_bColumnsSized = FALSE;
    return list->InsertColumn(list->GetColumnCount(), strHeading.GetString(), nFormat, width);
}

int CVirtualList::GetColumnCount() const
{
    CListCtrl* list = GetListWindow();
    return list ? list->GetColumnCount() : 0;
}

void CVirtualList::CreateImageList()
{
    if (m_pImageList)
        return;
    auto* images = new CImageList;
    images->Create(kSmallIconSize, kSmallIconSize, ILC_COLOR24, 0, 100);
    m_nIconSize = kSmallIconSize;
    SetImageList(images, FALSE);
    // A list made again holds the icons added before.
    for (const UINT id : m_vecIcons)
        if (HICON icon = LoadSmallIcon(id, m_nIconSize == kLargeIconSize))
            images->Add(icon);
}

int CVirtualList::AddImage(UINT nIconId, BOOL bRemember)
{
    CreateImageList();
    if (bRemember)
        m_vecIcons.push_back(nIconId);
    HICON icon = LoadSmallIcon(nIconId, m_nIconSize == kLargeIconSize);
    const int index = icon ? m_pImageList->Add(icon) : -1;
    if (CListCtrl* list = GetListWindow())
        list->SetImageList(m_pImageList, LVSIL_SMALL);
    return index;
}

void CVirtualList::SetImageList(CImageList* pImages, BOOL bShared)
{
    if (pImages == m_pImageList)
    {
        m_bImageListShared = bShared;
        return;
    }
    if (CListCtrl* list = GetListWindow())
        list->SetImageList(pImages, LVSIL_SMALL);
    if (!m_bImageListShared)
        delete m_pImageList;
    m_pImageList = pImages;
    m_bImageListShared = bShared;
}

void CVirtualList::BeginFill()
{
    if (IsValid())
        MarkFillStart();
}

void CVirtualList::MarkFillStart()
{
    m_nFillStart = GetTickCount64();
}

void CVirtualList::EndFill(BOOL bSizeColumns)
{
    if (!IsValid())
        return;
    ShowFillDoneMessage(TRUE);
    if (bSizeColumns)
        SizeColumns();
    UpdateRowRangeText();
}

void CVirtualList::UpdateRowRangeText()
{
    m_strRowRangeText = GetRowRangeText();
    SetPaneText(ID_INDICATOR_PROMPT, m_strRowRangeText);
    SetPaneText(ID_INDICATOR_LINE_POS, m_strRowRangeText);
}

CString CVirtualList::GetRowRangeText()
{
    CListCtrl* list = GetListWindow();
    if (!list || IsListBusy())
        return CString();
    const int count = list->GetItemCount();
    if (count == 0)
        return "No data";
    const int first = GetTopIndex() + 1;
    const int bottom = GetLastVisibleIndex() + 1;
    const int last = bottom >= first && bottom <= count ? bottom : count;
    CString text;
    text.Format("%d - %d of %d", first, last, count);
    return text;
}

int CVirtualList::GetTopIndex()
{
    return GetTopRow();
}

int CVirtualList::GetLastVisibleIndex()
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return kDefaultVisibleRows;
    const int top = GetTopIndex();
    if (m_nBottomRow < 0)
        m_nBottomRow = top + kDefaultVisibleRows;
    CRect first;
    if (list->GetItemCount() == 0 || !list->GetItemRect(0, &first, 0) || first.IsRectEmpty())
        return m_nBottomRow;
    const int perPage = list->GetCountPerPage();
    m_nBottomRow = perPage > 0 ? top + perPage - 1 : top + kDefaultVisibleRows - 1;
    return m_nBottomRow;
}

int CVirtualList::GetFirstSelected(BOOL bShow)
{
    CListCtrl* list = GetListWindow();
    if (!list)
        return 0;
    const int row = list->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 && bShow)
        ShowMessage("Nothing selected", 1);
    return row + 1;
}

void CVirtualList::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    CListCtrl* list = GetListWindow();
    if (!list)
        return;
    for (int row = list->GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list->GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
}

CString CVirtualList::GetPaneText(UINT nPane) const
{
    const auto found = m_mapPaneText.find(nPane);
    return found == m_mapPaneText.end() ? CString() : found->second;
}

HWND CVirtualList::GetMessageOwner() const
{
    CListCtrl* list = GetListWindow();
    CWnd* parent = list ? list->GetParent() : nullptr;
    return parent ? parent->GetSafeHwnd() : nullptr;
}

void CVirtualList::ShowMessage(const CString& strText, int nKind)
{
    // The owner's error line when it has one, else the frame's message bar.
    if (IVantrelWindow* owner = dynamic_cast<IVantrelWindow*>(CWnd::FromHandle(GetMessageOwner())))
    {
        if (IErrorLine* line = owner->GetErrorLine())
        {
            line->SetError(strText, nKind, 0, 0, FALSE, FALSE);
            return;
        }
    }
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(strText, nKind, 0, 0, FALSE, FALSE);
}

BOOL CVirtualList::RefuseWhenBusy(const char* pszHandler)
{
    if (!IsValid())
        return TRUE;
    if (!IsBusy())
        return FALSE;
    const CString text = CString("Interface already in use.") + pszHandler;
    ShowBusyText(text);
    VANTREL_LOG(text, LOG_ERROR, pszHandler);
    return TRUE;
}

void CVirtualList::PollAltKey()
{
    const BOOL alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    if (alt == CVirtualHeaderCtrl::s_bAltDown)
        return;
    CVirtualHeaderCtrl::s_bAltDown = alt;
    if (CVirtualHeaderCtrl* header = GetHeaderCtrl())
        header->Invalidate();
}

BOOL CVirtualList::IsOnHeader(CPoint screenPoint)
{
    CListCtrl* list = GetListWindow();
    CHeaderCtrl* header = list ? list->GetHeaderCtrl() : nullptr;
    if (!header || !header->GetSafeHwnd() || !header->IsWindowVisible())
        return FALSE;
    CRect rect;
    header->GetWindowRect(&rect);
    return rect.PtInRect(screenPoint);
}
