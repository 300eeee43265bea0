#include "VirtualHeaderCtrl.h"

#include "CDC.h"
#include "CListCtrl.h"
#include "DrawingObjects.h"
#include "GdiObjects.h"
#include "KeyState.h"
#include "ODBCDataManager.h"
#include "PreferenceDefaults.h"
#include "SysColorIndexes.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CVirtualHeaderCtrl, CHeaderCtrl)

BOOL g_bCheckTruncation = TRUE;
BOOL CVirtualHeaderCtrl::s_bAltDown = FALSE;

namespace
{
constexpr int kHeadingTextChars = 255;
constexpr int kManyHeadings = 251;

CString TrimmedText(CString text)
{
    text.Trim();
    return text;
}

bool AltHeld()
{
    return (GetKeyState(VK_MENU) & 0x8000) != 0;
}

// The first filter criterion on the column: its " * operator value" note.
bool FilterNoteOf(const CVantrelQueryDefinition* definition, const CString& name, bool drawing, CString& note)
{
    if (!definition || name.IsEmpty())
        return false;
    for (const CFilterCriteria& filter : definition->GetFilters())
    {
        CString field = filter.m_strFieldName;
        bool match = field.CompareNoCase(name) == 0 || field.CompareNoCase("CHAR(HEX(" + name + "))") == 0;
        if (drawing && !match)
        {
            CString bare = field;
            bare.Remove('"');
            match = bare.CompareNoCase(name) == 0 || field.Q().contains("UPPER(" + name.Q() + ")", Qt::CaseInsensitive);
        }
        if (match)
        {
            note = " * " + filter.m_strOperator + " " + filter.m_strValue;
            return true;
        }
    }
    return false;
}
} // namespace

CVirtualHeaderCtrl::CVirtualHeaderCtrl()
{
    g_bCheckTruncation = CVantrelPreferences::GetInt("CheckTruncation", 1) != 0;
    m_nHeadingType = CVantrelPreferences::GetInt("HeadingType", 2);
}

CVirtualHeaderCtrl::~CVirtualHeaderCtrl() = default;

CListCtrl* CVirtualHeaderCtrl::OwnerListWindow() const
{
    if (!GetSafeHwnd() || !m_pOwnerList)
        return nullptr;
    return m_pOwnerList->GetListWindow();
}

BOOL CVirtualHeaderCtrl::IsOwnerUsable() const
{
    return OwnerListWindow() != nullptr;
}

int CVirtualHeaderCtrl::TextWidth(const CString& text) const
{
    CListCtrl* list = OwnerListWindow();
    const QWidget* widget = list ? list->GetWidget() : nullptr;
    return QFontMetrics(widget ? widget->font() : QFont()).horizontalAdvance(text.Q());
}

int CVirtualHeaderCtrl::CellTextWidth(int row, int column) const
{
    CListCtrl* list = OwnerListWindow();
    if (!list)
        return 0;
    CString text;
    CODBCDataManager* manager = m_pOwnerList->GetOwnerManager();
    if (manager && (list->GetStyle() & LVS_OWNERDATA))
    {
        // While a statement runs its worker empties and fills the cache: no cell is read
        // then, and the run's end sizes the columns again.
        if (!manager->IsRunning())
            manager->GetCachedText(column, text, row);
    }
    else
        text = list->GetItemText(row, column);
    return TextWidth(text);
}

void CVirtualHeaderCtrl::FormatHeadings(CWnd* pOwner, BOOL bSuspendRedraw, BOOL bForce)
{
    CListCtrl* list = OwnerListWindow();
    if ((!bForce && m_nFormatCount > 0) || !list || (pOwner && pOwner != list) || m_nFormatCount > 5)
        return;
    m_nHeadingType = CVantrelPreferences::GetInt("HeadingType", 2);
    if (bForce)
        m_nFormatCount = 0;
    CRect window;
    list->GetWindowRect(&window);
    if (window.Width() <= 0 || window.Height() <= 0)
        return;
    m_bFormatting = TRUE;
    m_nMaxWidth = static_cast<int>(window.Width() *
                                   CVantrelPreferences::GetInt("MaxWidth", PreferenceDefaults::kMaxWidth) * 0.01);
    m_nLineCount = 1;
    m_hOwner = list->GetSafeHwnd();
    const double scale = GetScreenDPI() / 96.0;
    m_bExplorerList = m_pOwnerList->IsExplorerList();
    m_bOwnerData = (list->GetStyle() & LVS_OWNERDATA) != 0;
    ++m_nFormatCount;

    CODBCDataManager* manager = m_pOwnerList->GetOwnerManager();
    m_nFirstRow = m_pOwnerList->GetTopRow();
    m_nLastRow = m_pOwnerList->GetBottomRow();
    m_pOwnerList->SetColumnsSized(FALSE);
    if (m_nLastRow < m_nFirstRow)
        m_nFirstRow = 0;
    const bool sqlError = manager && manager->IsCanceled() && !manager->GetLastErrorText().IsEmpty();
    if (CVantrelPreferences::GetInt("OverrideFont", 0) != 0)
        list->SetFont(CVantrelPreferences::GetFont());

    const int count = GetItemCount();
    m_vecWidths.assign(static_cast<size_t>(count), 0);
    m_vecPresets.resize(static_cast<size_t>(count), 0);
    m_vecUserSized.resize(static_cast<size_t>(count), false);
    m_vecHeadingTexts.resize(static_cast<size_t>(count));
    m_nTotalDataWidth = 0;
    if (bSuspendRedraw)
    {
        SuspendRedraw(list);
        SuspendRedraw(this);
    }
    const int rows = list->GetItemCount();
    const bool managerIdle = manager && !manager->IsRunning();
    const bool namesFromManager = m_bOwnerData && !m_bExplorerList && managerIdle;
    bool captionsUsed = false;
    bool filterRoom = false;
    for (int column = 0; column < count; ++column)
    {
        const auto at = static_cast<size_t>(column);
        const int preset = m_vecPresets[at];
        if (preset == -1)
        {
            m_vecWidths[at] = 0;
            continue;
        }
        if (preset >= 1)
        {
            m_vecWidths[at] = preset;
            continue;
        }
        const int indent = column == 0 ? static_cast<int>(scale * 20) : 0;
        const int pad = indent + kTextMargin;
        CString name;
        CString heading;
        if (namesFromManager && column < static_cast<int>(manager->m_vecColumnNames.size()))
        {
            name = manager->m_vecColumnNames[at];
            if (m_nHeadingType != 0)
            {
                heading = manager->GetColumnCaption(column, FALSE);
                captionsUsed = true;
            }
            else
                heading = name;
        }
        else
        {
            char buffer[kHeadingTextChars + 1] = {};
            HDITEM item;
            item.mask = HDI_TEXT;
            item.pszText = buffer;
            item.cchTextMax = kHeadingTextChars;
            GetItem(column, &item);
            heading = buffer;
        }
        m_vecHeadingTexts[at] = heading;
        if (heading.Left(9) == "TREETABLE" || (!m_strMarkerPrefix.IsEmpty() && heading.Find(m_strMarkerPrefix) == 0))
        {
            AddHiddenColumn(column);
            m_vecWidths[at] = 0;
            continue;
        }
        if (IsHiddenColumn(column))
        {
            SetColumnWidthNative(column, 0);
            m_vecWidths[at] = 0;
            m_vecPresets[at] = -1;
            continue;
        }
        // Wrapping onto up to three lines.
        heading.Replace("\r\n", " ");
        heading.Replace('\n', ' ');
        heading.Replace('\r', ' ');
        const int third = heading.GetLength() / 3;
        int dataWidth = 0;
        const auto measureRow = [&](int row)
        {
            if (row >= 0 && row < rows)
                dataWidth = std::max(dataWidth, CellTextWidth(row, column) + pad);
        };
        if (count >= kManyHeadings)
        {
            measureRow(m_nFirstRow);
            measureRow(m_nLastRow);
        }
        else
            for (int row = m_nFirstRow; row <= m_nLastRow && row < rows; ++row)
                measureRow(row);
        m_nTotalDataWidth += std::max(0, dataWidth - pad);
        int headingWidth = 0;
        const int first = heading.Find(' ', third);
        if (first < 1)
            headingWidth = TextWidth(heading) + pad;
        else
        {
            const CString part1 = TrimmedText(heading.Left(first));
            const int second = heading.Find(' ', std::max(first + 1, 2 * third - 3));
            if (second < 0)
            {
                const CString part2 = TrimmedText(heading.Mid(first + 1));
                const int w1 = TextWidth(part1) + pad;
                const int w2 = TextWidth(part2) + pad;
                if (w1 + w2 < dataWidth)
                {
                    heading = part1 + " " + part2;
                    headingWidth = TextWidth(heading) + pad;
                }
                else
                {
                    heading = part1 + "\n" + part2;
                    m_nLineCount = std::max(m_nLineCount, 2);
                    headingWidth = std::max(w1, w2);
                }
            }
            else
            {
                const CString part2 = TrimmedText(heading.Mid(first + 1, second - first - 1));
                const CString part3 = TrimmedText(heading.Mid(second + 1));
                const int w1 = TextWidth(part1) + pad;
                const int w2 = TextWidth(part2) + pad;
                const int w3 = TextWidth(part3) + pad;
                if (w1 + w2 + w3 < dataWidth)
                {
                    heading = part1 + " " + part2 + " " + part3;
                    headingWidth = TextWidth(heading) + pad;
                }
                else
                {
                    heading = part1 + "\n" + part2 + "\n" + part3;
                    m_nLineCount = std::max(m_nLineCount, 3);
                    headingWidth = std::max({w1, w2, w3});
                }
            }
        }
        // The column name as the heading type asks, and room for a filter note.
        if (!name.IsEmpty() && !sqlError)
        {
            const CString bracketed = "(" + name + ")";
            // A column without a caption of its own is headed by its name once, not twice.
            const bool captionIsName = CString(heading).Trim().CompareNoCase(name) == 0;
            if (m_nHeadingType == 2 && !captionIsName)
            {
                headingWidth = std::max(headingWidth, TextWidth(bracketed) + pad);
                if (heading.Find(bracketed) < 0)
                    heading += "\n" + bracketed;
            }
            else if (m_nHeadingType == 3 && !captionIsName)
            {
                headingWidth = std::max(headingWidth, TextWidth(bracketed) + pad);
                heading = name + "\n" + heading;
            }
            CString note;
            if (FilterNoteOf(manager->m_pDefinition, name, false, note))
            {
                headingWidth = std::max(headingWidth, TextWidth(note) + pad);
                filterRoom = true;
            }
        }
        m_vecWidths[at] = std::min(m_nMaxWidth, std::max(headingWidth, dataWidth));
        m_vecHeadingTexts[at] = heading;
    }
    m_nLineCount = std::min(kMaxLines, m_nLineCount + (captionsUsed ? 1 : 0) + (filterRoom ? 1 : 0));
    m_nHeadingHeight = -1;
    CRect first;
    m_bFirstRect = count > 0 && GetItemRect(0, &first) ? 1 : 0;
    if (m_bFirstRect)
    {
        const QWidget* widget = list->GetWidget();
        m_nHeadingHeight = QFontMetrics(widget ? widget->font() : QFont()).height() * m_nLineCount + 6;
    }
    for (int column = count - 1; column >= 0; --column)
    {
        const auto at = static_cast<size_t>(column);
        HDITEM item;
        item.mask = HDI_FORMAT;
        GetItem(column, &item);
        const QByteArray text = m_vecHeadingTexts[at].ToUtf8();
        item.mask = HDI_TEXT | HDI_FORMAT | HDI_WIDTH;
        item.pszText = const_cast<char*>(text.constData());
        item.fmt |= HDF_OWNERDRAW;
        item.cxy = m_vecWidths[at] + (column == m_nSortColumn ? kTextMargin : 0);
        SetItem(column, &item);
    }
    m_bFormatting = FALSE;
    m_pOwnerList->SetColumnsSized(TRUE);
    if (bSuspendRedraw)
    {
        ResumeRedraw(this);
        ResumeRedraw(list);
    }
    Relayout();
    Invalidate();
    list->Invalidate();
}

void CVirtualHeaderCtrl::AutoFitColumn(int nColumn)
{
    CListCtrl* list = OwnerListWindow();
    if (!list || nColumn < 0 || nColumn >= static_cast<int>(m_vecPresets.size()) || IsHiddenColumn(nColumn) ||
        m_pOwnerList->IsBusy())
        return;
    const int first = m_pOwnerList->GetTopRow();
    const int last = m_pOwnerList->GetBottomRow();
    SuspendRedraw(this);
    SuspendRedraw(list);
    int dataWidth = 0;
    if (!(list->GetStyle() & LVS_OWNERDATA) || last < first)
    {
        list->SetColumnWidth(nColumn, LVSCW_AUTOSIZE);
        dataWidth = list->GetColumnWidth(nColumn);
    }
    else
        for (int row = first; row <= last && row < list->GetItemCount(); ++row)
            dataWidth = std::max(dataWidth, CellTextWidth(row, nColumn) + (nColumn == 0 ? 32 : kTextMargin));
    int headingWidth = 0;
    const QStringList lines = GetHeadingText(nColumn).Q().split('\n');
    for (const QString& line : lines)
        headingWidth = std::max(headingWidth, TextWidth(CString(line.trimmed())) + kTextMargin);
    const int width = std::max(dataWidth, headingWidth);
    list->SetColumnWidth(nColumn, width);
    m_vecPresets[static_cast<size_t>(nColumn)] = width;
    ResumeRedraw(list);
    ResumeRedraw(this);
}

void CVirtualHeaderCtrl::ResetHeadings()
{
    if (!IsOwnerUsable() || GetItemCount() == 0)
        return;
    m_vecWidths.clear();
    m_vecPresets.clear();
    m_vecHeadingTexts.clear();
    m_vecUserSized.clear();
    m_nFormatCount = 0;
    m_nSortColumn = -1;
}

void CVirtualHeaderCtrl::ClearFindColumns()
{
    m_vecFindColumns.clear();
    m_nCurrentFind = -1;
    if (GetSafeHwnd())
        Invalidate();
}

void CVirtualHeaderCtrl::SetCurrentFindColumn(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecFindColumns.size()))
    {
        m_nCurrentFind = -1;
        return;
    }
    m_nCurrentFind = nIndex;
    if (IsOwnerUsable())
        m_pOwnerList->ScrollToCell(0, m_vecFindColumns[static_cast<size_t>(nIndex)]);
    if (GetSafeHwnd())
        Invalidate();
}

int CVirtualHeaderCtrl::SetSortMark(int nColumn, BOOL bAscending)
{
    const int previous = m_nSortColumn;
    m_nSortColumn = nColumn;
    m_bSortAscending = bAscending;
    if (GetSafeHwnd() && nColumn >= 0 && nColumn < GetItemCount())
    {
        HDITEM item;
        item.mask = HDI_IMAGE;
        item.iImage = 1;
        SetItem(nColumn, &item);
    }
    if (GetSafeHwnd())
        Invalidate();
    return previous;
}

CString CVirtualHeaderCtrl::GetHeadingText(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_vecHeadingTexts.size())
               ? m_vecHeadingTexts[static_cast<size_t>(nColumn)]
               : CString();
}

void CVirtualHeaderCtrl::SetHeadingText(int nColumn, const CString& strText)
{
    if (nColumn < 0 || nColumn >= static_cast<int>(m_vecHeadingTexts.size()))
        return;
    m_vecHeadingTexts[static_cast<size_t>(nColumn)] = strText;
    AutoFitColumn(nColumn);
}

int CVirtualHeaderCtrl::GetTotalWidth() const
{
    int total = 0;
    for (const int width : m_vecWidths)
        total += width;
    return total;
}

BOOL CVirtualHeaderCtrl::GetColumnsRect(RECT& rect, int nFirst, int nLast)
{
    if (!IsOwnerUsable())
        return FALSE;
    if (nFirst == -1)
        nFirst = m_pOwnerList->GetFirstVisibleColumn();
    if (nLast == -1)
        nLast = m_pOwnerList->GetLastVisibleColumn();
    if (nFirst < 0 || nLast < nFirst || nLast >= GetItemCount())
        return FALSE;
    CRect left, right, client;
    if (!GetItemRect(nFirst, &left) || !GetItemRect(nLast, &right))
        return FALSE;
    GetClientRect(&client);
    CRect span(std::max(left.left, client.left), client.top, std::min(right.right, client.right), client.bottom);
    if (span.IsRectEmpty())
        return FALSE;
    MapWindowPoints(GetParent(), &span);
    rect = span;
    return TRUE;
}

int CVirtualHeaderCtrl::AddHiddenColumn(int nColumn)
{
    const auto found = std::find(m_vecHiddenColumns.begin(), m_vecHiddenColumns.end(), nColumn);
    if (found != m_vecHiddenColumns.end())
        return static_cast<int>(found - m_vecHiddenColumns.begin());
    m_vecHiddenColumns.push_back(nColumn);
    return static_cast<int>(m_vecHiddenColumns.size()) - 1;
}

BOOL CVirtualHeaderCtrl::IsHiddenColumn(int nColumn) const
{
    return std::find(m_vecHiddenColumns.begin(), m_vecHiddenColumns.end(), nColumn) != m_vecHiddenColumns.end();
}

void CVirtualHeaderCtrl::ClearHiddenColumns()
{
    m_vecHiddenColumns.clear();
    m_vecPresets.clear();
    m_nFormatCount = 0;
}

void CVirtualHeaderCtrl::SetColumnWidth(int nColumn, int nWidth)
{
    SetColumnWidthNative(nColumn, nWidth);
    if (nWidth != 0)
        return;
    if (nColumn >= 0 && nColumn < static_cast<int>(m_vecWidths.size()))
        m_vecWidths[static_cast<size_t>(nColumn)] = 0;
    if (nColumn >= 0 && nColumn < static_cast<int>(m_vecPresets.size()))
        m_vecPresets[static_cast<size_t>(nColumn)] = -1;
}

void CVirtualHeaderCtrl::SetColumnWidthNative(int nColumn, int nWidth)
{
    if (!GetSafeHwnd() || nColumn < 0 || nColumn >= GetItemCount())
        return;
    HDITEM item;
    item.mask = HDI_WIDTH;
    item.cxy = nWidth;
    SetItem(nColumn, &item);
}

void CVirtualHeaderCtrl::SetFilterNote(int nColumn, const CString& strNote)
{
    if (!IsOwnerUsable() || nColumn < 0)
        return;
    if (nColumn >= static_cast<int>(m_vecFilterNotes.size()))
        m_vecFilterNotes.resize(static_cast<size_t>(nColumn) + 1);
    m_vecFilterNotes[static_cast<size_t>(nColumn)] = strNote;
}

void CVirtualHeaderCtrl::SetColumnPreset(int nColumn, int nPreset, BOOL bUserSized)
{
    if (nColumn >= 0 && nColumn < static_cast<int>(m_vecPresets.size()))
        m_vecPresets[static_cast<size_t>(nColumn)] = nPreset;
    if (nColumn >= 0 && nColumn < static_cast<int>(m_vecUserSized.size()))
        m_vecUserSized[static_cast<size_t>(nColumn)] = bUserSized != FALSE;
}

int CVirtualHeaderCtrl::GetColumnPreset(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_vecPresets.size()) ? m_vecPresets[static_cast<size_t>(nColumn)]
                                                                           : 0;
}

BOOL CVirtualHeaderCtrl::IsUserSized(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_vecUserSized.size()) &&
           m_vecUserSized[static_cast<size_t>(nColumn)];
}

int CVirtualHeaderCtrl::GetFormattedWidth(int nColumn) const
{
    return nColumn >= 0 && nColumn < static_cast<int>(m_vecWidths.size()) ? m_vecWidths[static_cast<size_t>(nColumn)]
                                                                          : 0;
}

void CVirtualHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    CListCtrl* list = OwnerListWindow();
    if (!pItem || !list || m_nLineCount > 6 || !m_pOwnerList->AreColumnsSized())
        return;
    const int column = static_cast<int>(pItem->itemID);
    const BOOL arrowAllowed = m_pOwnerList->m_bLocalSortAllowed;
    CDC* dc = CDC::FromHandle(pItem->hDC);
    const int saved = dc->SaveDC();
    dc->SelectObject(m_pOwnerList->GetListFont());
    const CRect item(pItem->rcItem);
    CRect text = item;
    text.bottom = item.bottom * 2;
    text.left += 2;
    if (pItem->itemState & ODS_SELECTED)
    {
        text.left += 1;
        text.top += 2;
        text.right += 1;
    }
    if (column == m_nSortColumn && arrowAllowed)
        text.right += 6 * dc->GetTextExtent(" ").cx;

    COLORREF background = kHeadingBackground;
    if (column == m_nHoverHeading)
        background = AltHeld() ? kAltHoverColor : g_crHighlight;
    const auto find = std::find(m_vecFindColumns.begin(), m_vecFindColumns.end(), column);
    if (find != m_vecFindColumns.end())
        background = (find - m_vecFindColumns.begin()) == m_nCurrentFind ? g_crOrange : g_crYellow;
    dc->FillSolidRect(&item, background);
    dc->SetBkMode(TRANSPARENT);
    dc->Draw3dRect(&item, GetSysColorSafe(COLOR_BTNHIGHLIGHT), GetSysColorSafe(COLOR_BTNSHADOW));
    dc->SetTextColor(g_crWindowText);

    char buffer[kHeadingTextChars + 1] = {};
    HDITEM values;
    values.mask = HDI_TEXT;
    values.pszText = buffer;
    values.cchTextMax = kHeadingTextChars;
    GetItem(column, &values);
    CString heading = buffer;
    if (column >= 0 && column < static_cast<int>(m_vecFilterNotes.size()) &&
        !m_vecFilterNotes[static_cast<size_t>(column)].IsEmpty())
    {
        dc->SetTextColor(g_crRed);
        heading += "\n * " + m_vecFilterNotes[static_cast<size_t>(column)];
    }
    CODBCDataManager* manager = m_pOwnerList->GetOwnerManager();
    const auto* window = dynamic_cast<const IVantrelWindow*>(m_pOwnerList);
    const WindowKind kind = window ? window->GetWindowKind() : WindowKind::Other;
    const bool markable = kind == WindowKind::VirtualListCtrl || kind == WindowKind::DataView ||
                          kind == WindowKind::GraphCacheView;
    if (manager && (list->GetStyle() & LVS_OWNERDATA) && markable && !manager->IsBusy() && column >= 0 &&
        column < static_cast<int>(manager->m_vecColumnNames.size()))
    {
        CString note;
        if (FilterNoteOf(manager->m_pDefinition, manager->m_vecColumnNames[static_cast<size_t>(column)], true, note))
        {
            dc->SetTextColor(g_crRed);
            heading += "\n" + note;
        }
        if (manager->IsColumnMarked(column))
            dc->SetTextColor(g_crBlue);
    }
    if (heading.Left(1) == "\n")
        heading = heading.Mid(1);
    if (heading.Left(2) == "(\"" && heading.Find("\")") >= 0)
        heading = heading.Mid(2, heading.GetLength() - 4);
    dc->DrawText(heading, &text, DT_END_ELLIPSIS | DT_NOPREFIX | DT_NOCLIP | DT_VCENTER);

    if (column == m_nSortColumn && arrowAllowed)
    {
        const int h = item.Height() / 6;
        const int right = item.right;
        const int bottom = item.bottom;
        CPen grey(PS_SOLID, 2, 0x808080);
        CPen black(PS_SOLID, 2, 0);
        CPen* previous = dc->SelectObject(&grey);
        if (m_bSortAscending)
        {
            dc->MoveTo(right - 2 * h, 2 * h);
            dc->LineTo(right - h, bottom - 2 * h - 1);
            dc->LineTo(right - 3 * h - 1, bottom - 2 * h - 1);
            dc->SelectObject(&black);
            dc->LineTo(right - 2 * h, 2 * h - 1);
        }
        else
        {
            dc->MoveTo(right - h - 1, 2 * h);
            dc->LineTo(right - 2 * h - 1, bottom - 2 * h);
            dc->SelectObject(&black);
            dc->LineTo(right - 3 * h - 1, 2 * h);
            dc->LineTo(right - h - 1, 2 * h);
        }
        dc->SelectObject(previous);
    }
    dc->RestoreDC(saved);
}

BOOL CVirtualHeaderCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && (pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_SYSKEYUP) && AltHeld() && GetSafeHwnd())
        Invalidate();
    return CHeaderCtrl::PreTranslateMessage(pMsg);
}

void CVirtualHeaderCtrl::OnHeaderMouseMove(CPoint point)
{
    HDHITTESTINFO hit;
    hit.pt = point;
    const int heading = HitTest(&hit);
    if (heading != m_nHoverHeading)
    {
        m_nHoverHeading = heading;
        Invalidate();
    }
    TRACKMOUSEEVENT track;
    track.cbSize = sizeof(track);
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    TrackMouseEvent(&track);
}

void CVirtualHeaderCtrl::OnHeaderMouseLeave()
{
    if (m_nHoverHeading >= 0)
        Invalidate();
    m_nHoverHeading = -1;
}

void CVirtualHeaderCtrl::OnHeaderDoubleClick(CPoint point)
{
    HDHITTESTINFO hit;
    hit.pt = point;
    const int heading = HitTest(&hit);
    if (heading >= 0)
        AutoFitColumn(heading);
}

LRESULT CVirtualHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message)
    {
    case WM_MOUSEMOVE:
    {
        OnHeaderMouseMove(point);
        const LRESULT result = CHeaderCtrl::WindowProc(message, wParam, lParam);
        HideTabPreviews();
        return result;
    }
    case WM_MOUSELEAVE:
        OnHeaderMouseLeave();
        break;
    case WM_LBUTTONDBLCLK:
        OnHeaderDoubleClick(point);
        return 0;
    default:
        break;
    }
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

LRESULT CVirtualHeaderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CHeaderCtrl::DefWindowProc(message, wParam, lParam);
    if (message == HDM_LAYOUT && m_nHeadingHeight != -1)
    {
        auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
        if (layout && layout->pwpos && layout->prc)
        {
            layout->prc->top += m_nHeadingHeight - layout->pwpos->cy;
            layout->pwpos->y = 0;
            layout->pwpos->cy = m_nHeadingHeight;
        }
    }
    return result;
}

BOOL CVirtualHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == WM_NOTIFY && lParam)
    {
        const auto* info = reinterpret_cast<const NMHEADER*>(lParam);
        switch (info->hdr.code)
        {
        case HDN_BEGINTRACK:
            m_nTrackedHeading = info->iItem;
            m_bTracking = TRUE;
            break;
        case HDN_TRACK:
            break;
        case HDN_ENDTRACK:
        {
            m_nTrackedHeading = -1;
            const int width = info->pitem ? info->pitem->cxy : 0;
            SetColumnPreset(info->iItem, width == 0 ? -1 : width, TRUE);
            m_bTracking = FALSE;
            break;
        }
        case HDN_DIVIDERDBLCLICK:
            if (info->iItem >= 0 && info->iItem < static_cast<int>(m_vecPresets.size()))
                AutoFitColumn(info->iItem);
            break;
        case NM_RCLICK:
            // The column menu, or a sort without it.
            if (m_pOwnerList)
                m_pOwnerList->OnHeaderRightClick(FALSE);
            if (result)
                *result = 1;
            return TRUE;
        default:
            return CHeaderCtrl::OnChildNotify(message, wParam, lParam, result);
        }
        if (result)
            *result = 0;
        return TRUE;
    }
    return CHeaderCtrl::OnChildNotify(message, wParam, lParam, result);
}
