// The selected bars of a graph: cell keys "row_series" and one range key "RANGE_low_high".
#include "VantrelGraphDataManager.h"

#include "GraphLegend.h"
#include "NumberText.h"
#include "TextHelpers.h"

#include <algorithm>

namespace
{
CString CellKey(int row, int series)
{
    return IntToString(row) + "_" + IntToString(series);
}

bool IsRangeKey(const CString& key)
{
    return key.Find("RANGE_") >= 0;
}

// The bounds of a range key: the digits after its first six characters up to the next
// "_", and those after it.
void RangeBounds(const CString& key, int& low, int& high)
{
    const CString rest = key.Mid(6);
    const int separator = rest.Find("_");
    low = TextToInt(separator < 0 ? rest : rest.Left(separator));
    high = separator < 0 ? low : TextToInt(rest.Mid(separator + 1));
}
} // namespace

BOOL CVantrelGraphDataManager::IsSelected(int row, int series) const
{
    if (m_mapSelection.empty())
        return FALSE;
    const CString& first = m_mapSelection.begin()->first;
    if (IsRangeKey(first))
    {
        int low = 0;
        int high = 0;
        RangeBounds(first, low, high);
        return low <= row && row <= high;
    }
    return m_mapSelection.count(CellKey(row, series)) != 0;
}

void CVantrelGraphDataManager::Select(int row, int series)
{
    const CString key = CellKey(row, series);
    if (m_mapSelection.count(key))
        return;
    m_mapSelection[key] = 1;
    m_iLastSelectedRow = row;
}

void CVantrelGraphDataManager::Deselect(int row, int series)
{
    if (m_mapSelection.erase(CellKey(row, series)) && m_iLastSelectedRow == row)
        m_iLastSelectedRow = -1;
}

void CVantrelGraphDataManager::SelectRange(int a, int b)
{
    ClearSelection(true);
    const CString key = "RANGE_" + IntToString(std::min(a, b)) + "_" + IntToString(std::max(a, b));
    if (m_mapSelection.count(key))
        return;
    m_iLastSelectedRow = std::max(a, b);
    m_mapSelection[key] = 1;
}

void CVantrelGraphDataManager::ClearSelection(bool redraw)
{
    m_iLastSelectedRow = -1;
    m_mapSelection.clear();
    if (redraw && m_pLegendView)
        m_pLegendView->ClearFilterValues();
}

BOOL CVantrelGraphDataManager::GetSelectedRange(std::vector<int>& rows) const
{
    rows.clear();
    for (const auto& [key, value] : m_mapSelection)
    {
        if (!IsRangeKey(key))
            continue;
        int low = 0;
        int high = 0;
        RangeBounds(key, low, high);
        rows.push_back(low);
        rows.push_back(high);
        return TRUE;
    }
    return FALSE;
}

BOOL CVantrelGraphDataManager::GetSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    for (const auto& [key, value] : m_mapSelection)
    {
        if (!IsRangeKey(key))
        {
            const int separator = key.Find("_");
            rows.push_back(TextToInt(separator < 0 ? key : key.Left(separator)));
            continue;
        }
        int low = 0;
        int high = 0;
        RangeBounds(key, low, high);
        if (low < 0 || high < 0)
        {
            rows.clear();
            return FALSE;
        }
        for (int row = low; row <= high; ++row)
            rows.push_back(row);
        return TRUE;
    }
    return rows.empty() ? FALSE : TRUE;
}
