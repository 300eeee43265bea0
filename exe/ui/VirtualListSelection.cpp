// Selection, the dragged block of cells, the selection totals and the list's own keys.
#include "VirtualList.h"

#include "CListCtrl.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "PreferenceDefaults.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VirtualDataManager.h"

#include <QtGui/QGuiApplication>

#include <algorithm>
#include <cfloat>

namespace
{
constexpr int kTotalsRowLimit = 150;
constexpr int kTotalsColumnLimit = 50;
constexpr UINT kKeyA = 'A';
constexpr UINT kKeyC = 'C';
constexpr UINT kKeyF = 'F';
constexpr UINT kKeyF8 = 0x77;

// A number for the totals: no "-" but a leading one once commas are gone, and not 0
// unless written as "0".
bool TotalsValue(const CString& text, double& value)
{
    CString bare = text;
    bare.Remove(',');
    bare.Trim();
    if (bare.IsEmpty() || bare.Find('-', 1) >= 0)
        return false;
    bool ok = false;
    value = bare.Q().toDouble(&ok);
    if (!ok)
        return false;
    return value != 0 || bare == "0";
}

CString TwoDecimals(double value)
{
    return CString::Formatted("%.2f", value);
}
} // namespace

void CVirtualList::SelectAll()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list)
        return;
    m_strTypeAhead.Empty();
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(CString(), 0, TRUE);
    m_bBlockSelection = FALSE;
    list->SetItemState(-1, LVIS_SELECTED, LVIS_SELECTED);
}

void CVirtualList::DeselectAll()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list)
        return;
    m_bBlockSelection = FALSE;
    list->SetItemState(-1, 0, LVIS_SELECTED);
}

void CVirtualList::SelectVisibleRows()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || !list)
        return;
    DeselectAll();
    m_strTypeAhead.Empty();
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(CString(), 0, TRUE);
    const int top = GetTopIndex();
    const int bottom = std::min(GetLastVisibleIndex(), list->GetItemCount() - 1);
    for (int row = top; row <= bottom; ++row)
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
}

void CVirtualList::SetBlockSelection(int nFirstCol, int nFirstRow, int nLastCol, int nLastRow)
{
    m_bBlockSelection = TRUE;
    m_nBlockFirstColumn = std::min(nFirstCol, nLastCol);
    m_nBlockLastColumn = std::max(nFirstCol, nLastCol);
    m_nBlockFirstRow = std::min(nFirstRow, nLastRow);
    m_nBlockLastRow = std::max(nFirstRow, nLastRow);
}

CString CVirtualList::UpdateSelectionTotals()
{
    CListCtrl* list = GetListWindow();
    if (!IsValid() || IsListBusy() || !list)
        return CString();
    auto* manager = dynamic_cast<CVirtualDataManager*>(GetDataManager());
    const auto cellText = [list, manager](int row, int column)
    {
        if (!manager)
            return list->GetItemText(row, column);
        CString text;
        manager->GetCachedText(column, text, row);
        return text;
    };
    double sum = 0;
    int values = 0;
    bool numeric = true;
    const auto take = [&](const CString& text)
    {
        double value = 0;
        if (!TotalsValue(text, value))
        {
            numeric = false;
            return;
        }
        sum += value;
        ++values;
    };
    int count = static_cast<int>(list->GetSelectedCount());
    int first = -1;
    int last = -1;
    if (m_bBlockSelection)
    {
        first = m_nBlockFirstRow;
        last = m_nBlockLastRow;
        for (int row = m_nBlockFirstRow; row <= m_nBlockLastRow; ++row)
            for (int column = m_nBlockFirstColumn; column <= m_nBlockLastColumn; ++column)
                take(cellText(row, column));
        const int cells = (m_nBlockLastColumn - m_nBlockFirstColumn + 1) * (m_nBlockLastRow - m_nBlockFirstRow + 1);
        count = numeric ? values : cells;
    }
    else
    {
        std::vector<int> rows;
        GetSelectedRows(rows);
        if (!rows.empty())
        {
            first = rows.front();
            last = rows.back();
        }
        // Large selections are counted, not summed.
        if (rows.size() > kTotalsRowLimit || list->GetColumnCount() > kTotalsColumnLimit)
            numeric = false;
        else
            for (const int row : rows)
                for (int column = 0; column < list->GetColumnCount(); ++column)
                    take(list->GetItemText(row, column));
    }
    CString text;
    if (count == 0)
        text = "No selection";
    else
    {
        if (count == 1)
            text.Format("Sel: %d  ", first + 1);
        else
            text.Format("Sel: %d-%d  Cnt: %d  ", first + 1, last + 1, count);
        if (numeric && values > 0)
            text += "Avg: " + TwoDecimals(sum / values) + "  Sum: " + TwoDecimals(sum);
    }
    m_strTotalsText = text;
    return text;
}

CString CVirtualList::GetColumnCalcText(int nRow, int nColumn)
{
    auto* manager = dynamic_cast<CVirtualDataManager*>(GetDataManager());
    std::vector<int> rows;
    GetSelectedRows(rows);
    if (!manager || rows.empty())
        return CString();
    double sum = 0;
    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    int n = 0;
    int missing = 0;
    int previous = -1;
    double given = 0;
    double before = 0;
    bool givenFound = false;
    bool beforeFound = false;
    for (const int row : rows)
    {
        if (row < nRow)
            previous = row;
        if (!manager->IsRowInCache(row))
        {
            ++missing;
            ++n;
            continue;
        }
        CString text;
        manager->GetCachedText(nColumn, text, row);
        if (!IsNumericText(text))
            continue;
        const double value = TextToDouble(text);
        sum += value;
        minimum = std::min(minimum, value);
        maximum = std::max(maximum, value);
        ++n;
        if (row == nRow)
        {
            given = value;
            givenFound = true;
        }
    }
    if (previous >= 0 && manager->IsRowInCache(previous))
    {
        CString text;
        manager->GetCachedText(nColumn, text, previous);
        beforeFound = IsNumericText(text);
        before = beforeFound ? TextToDouble(text) : 0;
    }
    CString result;
    const auto three = [](double value) { return CString::Formatted("%.3f", value); };
    if (sum > 0)
    {
        switch (m_nCalcMode)
        {
        case 1:
            result = three(sum);
            break;
        case 2:
            result = three(sum / n);
            break;
        case 3:
            result = three(minimum) + ", " + three(maximum);
            break;
        case 4:
            if (givenFound)
                result = three(given / sum * 100);
            break;
        case 5:
            if (givenFound && beforeFound)
                result = three(given - before);
            break;
        case 6:
            if (givenFound && beforeFound)
                result = three(before - given);
            break;
        default:
            break;
        }
    }
    if (!result.IsEmpty() && CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands) &&
        m_nCalcMode != 3)
    {
        const double value = TextToDouble(result);
        if (value >= 1000 || value < -999)
            result = FormatNumberText(result, FALSE);
    }
    if (missing > 0)
        result += CString::Formatted(
            ": Warning - %d rows of %d rows selected not loaded into cache (max cache size = 2000)", missing, n);
    return result;
}

int CVirtualList::OnKeyDownHelper(UINT nKey)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    m_bShiftDown = modifiers.testFlag(Qt::ShiftModifier);
    m_bCtrlDown = modifiers.testFlag(Qt::ControlModifier);
    m_bAltDown = modifiers.testFlag(Qt::AltModifier);
    if (m_bCtrlDown || m_bAltDown)
    {
        m_strTypeAhead.Empty();
        if (CMainFrameLink* frame = GetMainFrame())
            frame->SetStatusBarText(CString(), 0, TRUE);
    }
    if (nKey == VK_DELETE)
        OnDeleteKey();
    else if (nKey == kKeyA && m_bCtrlDown)
        SelectAll();
    else if (nKey == kKeyA && m_bAltDown)
        SelectVisibleRows();
    else if (nKey == kKeyC && m_bCtrlDown)
        CopySelection(-1);
    else if (nKey == kKeyF && m_bCtrlDown)
        OnDisplayFindDialog();
    else if (nKey == VK_F3)
        FindNextInList(!m_bShiftDown);
    else if (nKey == VK_F5)
        OnViewRefresh();
    else if (nKey == kKeyF8)
        SizeColumns();
    else
        return 1;
    return 0;
}

void CVirtualList::OnKeyUpHelper()
{
    UpdateSelectionTotals();
    m_strRowRangeText = GetRowRangeText();
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    m_bShiftDown = modifiers.testFlag(Qt::ShiftModifier);
    m_bCtrlDown = modifiers.testFlag(Qt::ControlModifier);
    m_bAltDown = modifiers.testFlag(Qt::AltModifier);
}

void CVirtualList::FindNextInList(BOOL bForward)
{
    m_strTypeAhead.Empty();
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetStatusBarText(CString(), 0, TRUE);
    // The next found cell in the direction, from the current one.
    const int count = static_cast<int>(GetFindHits().size());
    if (count == 0)
        return;
    const int current = GetFindIndex();
    const int next = current < 0 ? (bForward ? 0 : count - 1) : (current + (bForward ? 1 : count - 1)) % count;
    GoToFindResult(next);
}

void CVirtualList::ClearSelectionAndFind()
{
    if (!IsValid())
        return;
    m_bBlockSelection = FALSE;
    DeselectAll();
}
