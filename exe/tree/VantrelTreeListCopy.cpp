// Block selection by dragging and the copy of the tree-table list's rows: the list's own
// cells in the chosen output format, through the program's row copy format.
#include "CopyOptions.h"
#include "ResourceIds.h"
#include "RowCopyFormat.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "VantrelTreeListView.h"

namespace
{
// More moves than this with the button held make a block; fewer are a click.
constexpr int kClickMoves = 3;
constexpr int kPixelsPerInch = 96;

CString FormatName(UINT id)
{
    CString name;
    name.LoadString(id);
    return name;
}
} // namespace

void CVantrelTreeListView::ClearBlockSelection()
{
    m_block = Block();
    if (IsValid())
        GetListCtrl().SetItemState(-1, 0, LVIS_SELECTED);
}

int CVantrelTreeListView::HitTestCell(CPoint point, int& column) const
{
    column = -1;
    if (!IsValid())
        return -1;
    CListCtrl& list = GetListCtrl();
    const int row = list.HitTest(point);
    CRect bounds;
    if (row < 0 || !list.GetItemRect(row, &bounds, LVIR_BOUNDS))
        return -1;
    int left = bounds.left;
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        const int width = list.GetColumnWidth(c);
        if (point.x >= left && point.x < left + width)
        {
            column = c;
            return row;
        }
        left += width;
    }
    return -1;
}

CRowCopyFormat CVantrelTreeListView::MakeCopyFormat(const CCopyOptions& options) const
{
    CRowCopyFormat format(options);
    std::vector<CRowCopyFormat::Column> columns;
    CListCtrl& list = GetListCtrl();
    for (int c = 0; c < list.GetColumnCount(); ++c)
        columns.push_back({list.GetColumnWidth(c), c < static_cast<int>(m_vecRightAligned.size()) &&
                                                       m_vecRightAligned[static_cast<size_t>(c)]});
    format.SetColumns(std::move(columns), kPixelsPerInch);
    return format;
}

CString CVantrelTreeListView::HeadingLine(const CRowCopyFormat& format, int first, int last) const
{
    std::vector<CString> captions;
    CListCtrl& list = GetListCtrl();
    for (int c = 0; c < list.GetColumnCount(); ++c)
    {
        CString heading = list.GetColumnHeading(c).Left(CRowCopyFormat::kMaxCaptionChars);
        heading.Replace("\n", " ");
        captions.push_back(heading);
    }
    return format.BuildHeading(captions, first, last);
}

CString CVantrelTreeListView::RowLine(const CRowCopyFormat& format, int row, int first, int last) const
{
    std::vector<CString> cells;
    CListCtrl& list = GetListCtrl();
    for (int c = 0; c < list.GetColumnCount(); ++c)
        cells.push_back(list.GetItemText(row, c));
    return format.BuildRow(cells, first, last, false);
}

CString CVantrelTreeListView::CopyBlockSelection(const CRowCopyFormat& format, int firstColumn, int firstRow,
                                                 int lastColumn, int lastRow, bool headings) const
{
    CString text;
    const bool oneCell = firstColumn == lastColumn && firstRow == lastRow;
    if (!oneCell && headings && format.m_bHeaderWanted)
        text += HeadingLine(format, firstColumn, lastColumn);
    for (int row = firstRow; row <= lastRow; ++row)
        text += RowLine(format, row, firstColumn, lastColumn);
    return text;
}

CString CVantrelTreeListView::GetSelectedRowsText(const CRowCopyFormat& format, int column) const
{
    if (!IsValid())
        return CString();
    CListCtrl& list = GetListCtrl();
    CString rows;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows += RowLine(format, row, column, column);
    return rows.IsEmpty() ? CString() : HeadingLine(format, -1, -1) + rows;
}

void CVantrelTreeListView::OnMouseMove(UINT flags, CPoint point)
{
    if (point != m_ptMouse)
    {
        HideTip();
        SetTimer(kTimerShowTip, static_cast<UINT>(std::max(1, m_nTipInitialDelay)), nullptr);
        m_ptMouse = point;
    }
    if ((flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON)
    {
        ++m_nMoves;
        m_ptCurrent = point;
    }
    Default();
    OnRowsHovered();
}

void CVantrelTreeListView::OnLButtonUp(UINT, CPoint point)
{
    Default();
    if (m_nMoves <= kClickMoves)
    {
        m_block.active = false;
        m_nMoves = 0;
        return;
    }
    m_ptCurrent = point;
    int anchorColumn = -1;
    int currentColumn = -1;
    const int anchorRow = HitTestCell(m_ptAnchor, anchorColumn);
    const int currentRow = HitTestCell(m_ptCurrent, currentColumn);
    m_block.active = true;
    m_block.firstColumn = std::min(anchorColumn, currentColumn);
    m_block.lastColumn = std::max(anchorColumn, currentColumn);
    m_block.firstRow = std::min(anchorRow, currentRow);
    m_block.lastRow = std::max(anchorRow, currentRow);
    m_nMoves = 0;
    GetListCtrl().Invalidate();
}

bool CVantrelTreeListView::HasValidBlock() const
{
    const CListCtrl& list = GetListCtrl();
    return m_block.active && m_block.firstColumn >= 0 && m_block.lastColumn < list.GetColumnCount() &&
           m_block.firstRow >= 0 && m_block.lastRow < list.GetItemCount() && m_block.lastColumn >= 0 &&
           m_block.lastRow >= 0;
}

void CVantrelTreeListView::OnEditCopy()
{
    CListCtrl& list = GetListCtrl();
    if (!IsValid() || GetFocus() != &list)
        return;
    const bool csv = CVantrelPreferences::GetInt("CopyCSV2", 0) == 1;
    const CString title = CString("Copy ") + (csv ? "(CSV)" : "(TXT)");
    CCopyOptions options;
    CVantrelPreferences::GetOutputFormat(options, FormatName(csv ? IDS_FORMAT_CSV : IDS_FORMAT_TSV));
    const CRowCopyFormat format = MakeCopyFormat(options);
    CString text = options.m_strDocumentStart;
    if (m_block.active)
    {
        const bool inside = HasValidBlock();
        const CString block = inside ? CopyBlockSelection(format, m_block.firstColumn, m_block.firstRow,
                                                          m_block.lastColumn, m_block.lastRow, true)
                                     : CString();
        if (block.IsEmpty())
        {
            ShowMessage(
                title + (inside ? "failed!- CopyBlockSelection() failure" : "failed!- Unexpected block selection"), 0);
            return;
        }
        text += block;
    }
    else
    {
        const CString rows = GetSelectedRowsText(format, -1);
        if (rows.IsEmpty())
            return;
        text += rows;
    }
    text += options.m_strDocumentEnd;
    CopyToClipboardAllFormats(GetSafeHwnd(), text, CString(), CString());
}
