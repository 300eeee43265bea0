#include "VantrelTreeListView.h"

#include "CBitmap.h"
#include "CDC.h"
#include "DrawingObjects.h"
#include "FrameSettings.h"
#include "HeaderControlMessages.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ResourceImages.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "TreeTableSums.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VantrelToolTipCtrl.h"
#include "WindowRouting.h"

IMPLEMENT_DYNCREATE(CVantrelTreeListView, CListView)

BEGIN_MESSAGE_MAP(CVantrelTreeListView, CListView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_MOUSELEAVE()
ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_NOTIFY(NM_CLICK, CListView::kListId, OnClick)
ON_NOTIFY(NM_CUSTOMDRAW, CListView::kListId, OnCustomDraw)
ON_COMMAND(ID_TREELIST_EXPAND, OnExpand)
ON_COMMAND(ID_TREELIST_COLLAPSE, OnCollapse)
ON_COMMAND(ID_TREELIST_EXPAND_ALL, OnExpandAll)
END_MESSAGE_MAP()

namespace
{
constexpr COLORREF kTransparentRed = RGB(255, 0, 0);
constexpr int kLargeIndent = 35;
constexpr int kSmallIndent = 19;
constexpr int kTinyIndent = 8;
} // namespace

int ListIndentWidth()
{
    switch (FrameSettings().nIcons)
    {
    case 1:
        return kLargeIndent;
    case 2:
        return kTinyIndent;
    default:
        return kSmallIndent;
    }
}

CVantrelTreeListView::CVantrelTreeListView()
    : m_nTipMaxChars(TextToInt(CVantrelPreferences::GetString("TipMaxChars", "2500"))),
      m_nTipInitialDelay(TextToInt(CVantrelPreferences::GetString("TipInitialDelay", "1000"))),
      m_nTipVisibleDelay(TextToInt(CVantrelPreferences::GetString("TipVisibleDelay", "10000"))),
      m_nTipReshowDelay(TextToInt(CVantrelPreferences::GetString("TipReshowDelay", "400"))),
      m_bHideTableTips(CVantrelPreferences::GetInt("HideTableTips", 0) != 0)
{
}

CVantrelTreeListView::~CVantrelTreeListView()
{
    if (m_pDataManager && m_pDataManager->IsRunning())
        m_pDataManager->CancelSQL(TRUE);
}

BOOL CVantrelTreeListView::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style = (cs.style & ~LVS_SMALLICON) | LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED;
    return CListView::PreCreateWindow(cs);
}

int CVantrelTreeListView::OnCreate(LPCREATESTRUCT create)
{
    if (CListView::OnCreate(create) == -1 || !OnCreateHelper(nullptr, this))
        return -1;
    CListCtrl& list = GetListCtrl();
    list.SetExtendedStyle(LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
    // The node icon only reserves its place in front of the first column.
    if (m_smallImages.Create(kIconSize, kIconSize, ILC_COLOR24, 0, 100))
    {
        if (HICON icon = reinterpret_cast<HICON>(
                LoadImage(nullptr, MAKEINTRESOURCE(IDI_TREELIST_NODE), IMAGE_ICON, kIconSize, kIconSize, LR_SHARED)))
            m_smallImages.Add(icon);
        list.SetImageList(&m_smallImages, LVSIL_SMALL);
    }
    CBitmap boxes;
    if (m_stateImages.Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 0, 1) &&
        boxes.LoadBitmap(IDB_TREELIST_STATES))
        m_stateImages.Add(&boxes, kTransparentRed);
    list.SetImageList(&m_stateImages, LVSIL_STATE);
    return 0;
}

void CVantrelTreeListView::OnSize(UINT type, int cx, int cy)
{
    CListView::OnSize(type, cx, cy);
    m_nClientWidth = cx;
    m_nClientHeight = cy;
}

BOOL CVantrelTreeListView::IsValid() const
{
    return GetSafeHwnd() && GetListCtrl().GetSafeHwnd();
}

BOOL CVantrelTreeListView::IsBusy() const
{
    return CVantrelView::IsBusy() || (m_pDataManager && m_pDataManager->m_pDefinition && m_pDataManager->IsBusy());
}

void CVantrelTreeListView::InsertColumn(const CString& heading, bool rightAligned, int width)
{
    CListCtrl& list = GetListCtrl();
    list.InsertColumn(list.GetColumnCount(), heading.GetString(), rightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT, width);
    m_vecRightAligned.push_back(rightAligned);
}

int CVantrelTreeListView::GetColumnCount() const
{
    return IsValid() ? GetListCtrl().GetColumnCount() : 0;
}

int CVantrelTreeListView::AddNode(const CString& text, int image, int level, int record)
{
    TreeNode node;
    node.texts.push_back(text);
    node.image = image;
    node.level = level;
    node.record = record;
    m_vecNodes.push_back(std::move(node));
    const int index = static_cast<int>(m_vecNodes.size()) - 1;
    if (level != 0)
        return index;
    LVITEM item;
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_INDENT | LVIF_PARAM | LVIF_STATE;
    item.iItem = GetListCtrl().GetItemCount();
    item.pszText = const_cast<char*>(text.GetString());
    item.iImage = image;
    item.iIndent = level;
    item.lParam = index;
    item.state = INDEXTOSTATEIMAGEMASK(kStateCollapsed);
    item.stateMask = LVIS_STATEIMAGEMASK;
    return GetListCtrl().InsertItem(&item);
}

void CVantrelTreeListView::SetCell(int level, int index, int column, const CString& text, bool leaf)
{
    if (level > 0)
    {
        if (index < 0 || index >= static_cast<int>(m_vecNodes.size()))
            return;
        m_vecNodes[static_cast<size_t>(index)].SetText(column, text);
        m_vecNodes[static_cast<size_t>(index)].leaf = leaf ? 1 : 0;
        return;
    }
    if (m_vecNodes.empty())
        return;
    m_vecNodes.back().SetText(column, text);
    const int last = GetColumnCount() - 1;
    const bool hidden = m_state.nameLevel && m_state.firstOrdinaryColumn >= 0 &&
                        column >= m_state.firstOrdinaryColumn && column != last;
    if (column > 0)
        GetListCtrl().SetItemText(index, column, hidden ? "" : text.GetString());
}

void CVantrelTreeListView::SetRowCell(int row, int column, const CString& text)
{
    const int node = NodeOfRow(row);
    if (node >= 0)
        m_vecNodes[static_cast<size_t>(node)].SetText(column, text);
    GetListCtrl().SetItemText(row, column, text.GetString());
}

void CVantrelTreeListView::ThrottledStatus(const CString& text)
{
    if (m_nThrottle++ != kThrottleCalls - 1)
        return;
    m_nThrottle = 0;
    if (!text.IsEmpty())
        ShowMessage(text, 2);
    PeekAndPump();
}

CString CVantrelTreeListView::GetCellText(int row, int column)
{
    CListCtrl& list = GetListCtrl();
    return list.GetColumnWidth(column) > 0 ? list.GetItemText(row, column) : CString();
}

void CVantrelTreeListView::ShowMessage(const CString& text, int kind)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, kind, 0, 0, FALSE, FALSE);
}

UINT CVantrelTreeListView::StateImageOf(const TreeNode& node) const
{
    return node.leaf ? kStateLeaf : (node.collapsed ? kStateCollapsed : kStateExpanded);
}

void CVantrelTreeListView::SetRowState(int row, UINT image)
{
    GetListCtrl().SetItemState(row, INDEXTOSTATEIMAGEMASK(image), LVIS_STATEIMAGEMASK);
}

ListCtrlRow CVantrelTreeListView::NodeRow(int index, const TreeNode& node) const
{
    ListCtrlRow row;
    row.data = static_cast<DWORD_PTR>(index);
    row.image = node.image;
    row.indent = node.level;
    row.stateImage = StateImageOf(node);
    const int last = GetListCtrl().GetColumnCount() - 1;
    row.texts.push_back(node.texts[0]);
    for (int column = 1; column < static_cast<int>(node.texts.size()) && column <= last; ++column)
    {
        const bool hidden = m_state.nameLevel && !node.leaf && m_state.firstOrdinaryColumn >= 0 &&
                            column >= m_state.firstOrdinaryColumn && column != last;
        row.texts.push_back(hidden ? CString() : node.texts[static_cast<size_t>(column)]);
    }
    return row;
}

TreeTableRun CVantrelTreeListView::MakeRun()
{
    TreeTableRun run;
    run.state = &m_state;
    run.status = [this](const CString& text) { ThrottledStatus(text); };
    run.stopped = [this] { return m_bStop; };
    return run;
}

int CVantrelTreeListView::Expand(int index, bool recursive, int& row)
{
    if (!IsValid() || index < 0 || index >= static_cast<int>(m_vecNodes.size()))
        return -1;
    CWaitCursorOnUIThread wait(this);
    m_vecNodes[static_cast<size_t>(index)].collapsed = 0;
    ++row;
    // The rows of the whole expansion go into the list at once, when its outermost call
    // ends; the calls for its branches add theirs.
    if (m_nPendingFirst >= 0)
        return ExpandRows(index, recursive, row);
    m_nPendingFirst = row;
    const int next = ExpandRows(index, recursive, row);
    std::vector<ListCtrlRow> rows;
    rows.swap(m_pendingRows);
    const int first = m_nPendingFirst;
    m_nPendingFirst = -1;
    if (IsValid())
        GetListCtrl().InsertItems(first, std::move(rows));
    return next;
}

int CVantrelTreeListView::ExpandRows(int index, bool recursive, int& row)
{
    const int level = m_vecNodes[static_cast<size_t>(index)].level;
    if (m_state.cumulativeListColumn >= 0)
    {
        if (m_vecNodes[static_cast<size_t>(index)].leaf)
            return index + 1;
        TreeTableRun run = MakeRun();
        if (!m_vecNodes[static_cast<size_t>(index)].summed)
        {
            if (level + 1 < m_state.maxLevelCount - 1)
                SumChildren(m_vecNodes, level + 1, index, run);
            m_vecNodes[static_cast<size_t>(index)].summed = 1;
        }
        if (!m_vecNodes[static_cast<size_t>(index)].sorted)
        {
            SortChildren(m_vecNodes, level + 1, index + 1, run);
            if (m_state.maxLevelCount == level + 2)
                LastLevelPercentages(m_vecNodes, index, run);
            m_vecNodes[static_cast<size_t>(index)].sorted = 1;
        }
    }
    const int count = static_cast<int>(m_vecNodes.size());
    int next = index + 1;
    if (!m_vecNodes[static_cast<size_t>(index)].leaf)
    {
        while (next < count && m_vecNodes[static_cast<size_t>(next)].level > level)
        {
            ThrottledStatus(CString::Formatted("Expanding branch [%d/%d]", index, count));
            if (m_bStop)
                break;
            if (recursive)
                m_vecNodes[static_cast<size_t>(next)].collapsed = 0;
            int pending = -1;
            if (!m_vecNodes[static_cast<size_t>(next)].texts.empty())
            {
                pending = static_cast<int>(m_pendingRows.size());
                m_pendingRows.push_back(NodeRow(next, m_vecNodes[static_cast<size_t>(next)]));
            }
            if (recursive || !m_vecNodes[static_cast<size_t>(next)].collapsed)
            {
                const int child = next;
                next = Expand(child, recursive, row);
                if (pending >= 0)
                    m_pendingRows[static_cast<size_t>(pending)].stateImage =
                        StateImageOf(m_vecNodes[static_cast<size_t>(child)]);
                if (next < 0)
                    break;
                continue;
            }
            const int childLevel = m_vecNodes[static_cast<size_t>(next)].level;
            ++next;
            while (next < count && m_vecNodes[static_cast<size_t>(next)].level > childLevel)
                ++next;
            ++row;
        }
    }
    const bool children = index + 1 < count && m_vecNodes[static_cast<size_t>(index) + 1].level > level;
    m_vecNodes[static_cast<size_t>(index)].leaf = children ? 0 : 1;
    return next < 0 ? count : next;
}

void CVantrelTreeListView::Collapse(int index, int row)
{
    if (!IsValid() || index < 0 || index >= static_cast<int>(m_vecNodes.size()))
        return;
    m_vecNodes[static_cast<size_t>(index)].collapsed = 1;
    const int level = m_vecNodes[static_cast<size_t>(index)].level;
    // The rows below it of deeper levels go as one range.
    int end = row + 1;
    for (const int count = GetListCtrl().GetItemCount(); end < count; ++end)
    {
        const int node = NodeOfRow(end);
        if (node < 0 || m_vecNodes[static_cast<size_t>(node)].level <= level)
            break;
    }
    GetListCtrl().DeleteItems(row + 1, end - row - 1);
}

bool CVantrelTreeListView::IsNodeLeaf(int index) const
{
    return index >= 0 && index < static_cast<int>(m_vecNodes.size()) && m_vecNodes[static_cast<size_t>(index)].leaf;
}

int CVantrelTreeListView::NodeOfRow(int row) const
{
    if (!IsValid() || row < 0 || row >= GetListCtrl().GetItemCount())
        return -1;
    const auto node = static_cast<int>(GetListCtrl().GetItemData(row));
    return node < static_cast<int>(m_vecNodes.size()) ? node : -1;
}

CString CVantrelTreeListView::GetRecordCountText() const
{
    const CODBCDataManager* manager = m_pDataManager.get();
    if (!manager)
        return "No Data";
    if (manager->IsBusy())
        return CString::Formatted("%d/%ld", manager->GetCachedRowCount(), manager->GetRecordCount());
    if (manager->GetRecordCount() > 0 && !manager->IsCanceled() && !manager->IsCanceling())
        return CString::Formatted("%ld records", manager->GetRecordCount());
    return "No data";
}

int CVantrelTreeListView::GetRowRecord(int row) const
{
    const int columns = GetColumnCount();
    return columns > 0 ? TextToLong(GetListCtrl().GetItemText(row, columns - 1)) : 0;
}

int CVantrelTreeListView::ParentRow(int row) const
{
    const int node = NodeOfRow(row);
    if (node < 0)
        return -1;
    const int level = m_vecNodes[static_cast<size_t>(node)].level;
    for (int above = row - 1; above >= 0; --above)
    {
        const int candidate = NodeOfRow(above);
        if (candidate >= 0 && m_vecNodes[static_cast<size_t>(candidate)].level < level)
            return above;
    }
    return -1;
}

int CVantrelTreeListView::GetSelectedRow() const
{
    return IsValid() ? GetListCtrl().GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CVantrelTreeListView::OnExpand()
{
    const int row = GetSelectedRow();
    const int node = NodeOfRow(row);
    if (node < 0 || !m_vecNodes[static_cast<size_t>(node)].collapsed)
        return;
    int at = row;
    Expand(node, false, at);
    SetRowState(row, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
}

void CVantrelTreeListView::OnCollapse()
{
    const int row = GetSelectedRow();
    const int node = NodeOfRow(row);
    if (node < 0 || m_vecNodes[static_cast<size_t>(node)].collapsed)
        return;
    Collapse(node, row);
    SetRowState(row, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
}

void CVantrelTreeListView::OnExpandAll()
{
    const int row = GetSelectedRow();
    const int node = NodeOfRow(row);
    if (node < 0)
        return;
    // Rows shown already go first: the whole subtree comes back expanded.
    if (!m_vecNodes[static_cast<size_t>(node)].collapsed)
        Collapse(node, row);
    int at = row;
    Expand(node, true, at);
    SetRowState(row, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
}

void CVantrelTreeListView::OnKeyDown(UINT key, UINT, UINT)
{
    const int row = GetSelectedRow();
    const int node = NodeOfRow(row);
    if (node < 0 || (key != VK_LEFT && key != VK_RIGHT))
    {
        Default();
        return;
    }
    CListCtrl& list = GetListCtrl();
    const bool collapsed = m_vecNodes[static_cast<size_t>(node)].collapsed != 0;
    if (key == VK_LEFT && collapsed)
    {
        const int parent = ParentRow(row);
        if (parent >= 0)
        {
            list.SetItemState(parent, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            list.EnsureVisible(parent, FALSE);
        }
    }
    else if (key == VK_LEFT)
        OnCollapse();
    else if (collapsed)
        OnExpand();
    else if (node + 1 < static_cast<int>(m_vecNodes.size()) &&
             m_vecNodes[static_cast<size_t>(node) + 1].level > m_vecNodes[static_cast<size_t>(node)].level &&
             row + 1 < list.GetItemCount())
    {
        list.SetItemState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
        list.SetItemState(row + 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list.EnsureVisible(row + 1, FALSE);
    }
}

void CVantrelTreeListView::OnChar(UINT ch, UINT, UINT)
{
    switch (ch)
    {
    case '*':
        OnExpandAll();
        break;
    case '+':
        OnExpand();
        break;
    case '-':
        OnCollapse();
        break;
    default:
        Default();
    }
}

void CVantrelTreeListView::OnLButtonDown(UINT, CPoint point)
{
    m_ptLastDown = point;
    if (m_block.active)
    {
        m_block.active = false;
        GetListCtrl().Invalidate();
    }
    m_ptAnchor = point;
    m_ptCurrent = point;
    m_nMoves = 0;
    Default();
}

void CVantrelTreeListView::OnClick(NMHDR*, LRESULT* result)
{
    if (result)
        *result = 1;
    CListCtrl& list = GetListCtrl();
    const int row = list.HitTest(m_ptLastDown);
    const int node = NodeOfRow(row);
    CRect bounds;
    if (node < 0 || !list.GetItemRect(row, &bounds, LVIR_BOUNDS))
        return;
    const int x = m_ptLastDown.x - bounds.left;
    const int left = IndentLeft(m_vecNodes[static_cast<size_t>(node)].level);
    if (x <= left || x >= left + 2 * kIconSize)
        return;
    list.SetRedraw(FALSE);
    if (m_vecNodes[static_cast<size_t>(node)].collapsed)
    {
        int at = row;
        Expand(node, false, at);
    }
    else
        Collapse(node, row);
    SetRowState(row, StateImageOf(m_vecNodes[static_cast<size_t>(node)]));
    list.SetRedraw(TRUE);
    ShowMessage("Ready", 1);
}

void CVantrelTreeListView::OnMeasureItem(int, LPMEASUREITEMSTRUCT measure)
{
    if (!measure)
        return;
    CClientDC dc(&GetListCtrl());
    TEXTMETRIC metrics{};
    dc.SelectObject(GetListCtrl().GetFont());
    dc.GetTextMetrics(&metrics);
    measure->itemHeight = static_cast<UINT>(std::max<int>(kIconSize, metrics.tmHeight + metrics.tmExternalLeading + 1));
}
