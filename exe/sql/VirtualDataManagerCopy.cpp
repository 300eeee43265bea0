// Copy and export texts of a block of the rows the manager's list window shows.
#include "VirtualDataManager.h"

#include "AnsiText.h"
#include "MessageCore.h"
#include "OwnerDataList.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QIODevice>

#include <algorithm>

namespace
{
constexpr const char* kHashColumn = "QRO_HASH";
constexpr const char* kHashZeros = "00000000";
} // namespace

IOwnerDataList* CVirtualDataManager::GetCopyList() const
{
    if (!m_pListWnd || !m_hListWnd || !IsWindow(m_hListWnd))
        return nullptr;
    const WindowKind kind = m_pListWnd->GetWindowKind();
    if (kind != WindowKind::VirtualListCtrl && kind != WindowKind::VirtualListView)
        return nullptr;
    return dynamic_cast<IOwnerDataList*>(m_pListWnd);
}

BOOL CVirtualDataManager::IsNumericField(int column) const
{
    const CFieldDefCriteria* field = m_pDefinition ? m_pDefinition->FieldDefAt(column) : nullptr;
    return field && field->m_bNumeric ? TRUE : FALSE;
}

BOOL CVirtualDataManager::TakeListColumns(CRowCopyFormat& format) const
{
    IOwnerDataList* list = GetCopyList();
    std::vector<CRowCopyFormat::Column> columns;
    int pixelsPerInch = 96;
    if (!list || !list->GetCopyColumns(columns, pixelsPerInch))
        return FALSE;
    format.SetColumns(std::move(columns), pixelsPerInch);
    return TRUE;
}

CString CVirtualDataManager::BuildHeadingText(int firstCol, int lastCol)
{
    IOwnerDataList* list = GetCopyList();
    CRowCopyFormat format = m_copyFormat;
    if (!list || !TakeListColumns(format))
        return CString();
    std::vector<CString> captions;
    for (int column = 0; column < format.GetColumnCount(); ++column)
        captions.push_back(list->GetCopyHeading(column));
    return format.BuildHeading(captions, firstCol, lastCol);
}

CString CVirtualDataManager::BuildRowText(long row, int firstCol, int lastCol, bool single)
{
    IOwnerDataList* list = GetCopyList();
    CRowCopyFormat format = m_copyFormat;
    if (!list || !TakeListColumns(format))
        return CString();
    std::vector<CRowCopyFormat::Column> columns;
    int pixelsPerInch = 96;
    list->GetCopyColumns(columns, pixelsPerInch);
    std::vector<CString> cells(columns.size());
    // The lookup makes an empty entry for a row the cache does not hold.
    const CCachedRow* cached = nullptr;
    if (!m_mapRowCache.empty())
    {
        const CCachedRow& entry = m_mapRowCache[row];
        if (!entry.empty())
            cached = &entry;
    }
    for (size_t column = 0; column < columns.size(); ++column)
    {
        if (cached)
        {
            cells[column] = column < cached->size() ? (*cached)[column] : CString();
            columns[column].numeric = IsNumericField(static_cast<int>(column)) != FALSE;
        }
        else
            cells[column] = list->GetCopyCellText(static_cast<int>(row), static_cast<int>(column));
    }
    format.SetColumns(std::move(columns), pixelsPerInch);
    return format.BuildRow(cells, firstCol, lastCol, single);
}

CString CVirtualDataManager::GetCopyText(int firstCol, long firstRow, int lastCol, long lastRow)
{
    return ExportText(nullptr, firstCol, firstRow, lastCol, lastRow);
}

CString CVirtualDataManager::ExportText(QIODevice* file, int firstCol, long firstRow, int lastCol, long lastRow)
{
    CString text;
    const bool oneCell = firstCol == lastCol && firstRow == lastRow;
    if (!oneCell && m_copyFormat.m_bHeaderWanted)
    {
        text = BuildHeadingText(firstCol, lastCol);
        if (file)
            WriteAnsiText(*file, text);
    }
    const bool hash = firstCol == lastCol && firstCol >= 0 &&
                      static_cast<size_t>(firstCol) < m_vecColumnNames.size() &&
                      m_vecColumnNames[static_cast<size_t>(firstCol)] == kHashColumn;
    for (long row = firstRow; row <= lastRow; ++row)
    {
        CString piece = BuildRowText(row, firstCol, lastCol, oneCell);
        if (hash && piece.Find(kHashZeros) >= 0)
        {
            piece.Replace(kHashZeros, "");
            piece.Remove('\'');
        }
        if (file)
            WriteAnsiText(*file, piece);
        text += piece;
    }
    return text;
}

CString CVirtualDataManager::GetHeaderText(int first, int last)
{
    if (GetCopyList())
        return BuildHeadingText(first, last);
    std::vector<CString> captions;
    for (int column = 0; column < m_iColumnCount; ++column)
        captions.push_back(GetColumnCaption(column, FALSE));
    CRowCopyFormat format = m_copyFormat;
    std::vector<CRowCopyFormat::Column> columns(static_cast<size_t>(std::max(m_iColumnCount, 0)));
    for (int column = 0; column < m_iColumnCount; ++column)
        columns[static_cast<size_t>(column)].numeric = IsNumericField(column) != FALSE;
    format.SetColumns(std::move(columns), 96);
    return format.BuildHeading(captions, first, last);
}

CString CVirtualDataManager::GetRowText(long row, int first, int last)
{
    if (GetCopyList())
        return BuildRowText(row, first, last, false);
    auto found = m_mapRowCache.find(row);
    if (found == m_mapRowCache.end())
        return CString();
    const CCachedRow& cells = found->second;
    std::vector<CString> values;
    std::vector<CRowCopyFormat::Column> columns;
    for (int column = 0; column < m_iColumnCount; ++column)
    {
        values.push_back(static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : CString());
        columns.push_back({1, IsNumericField(column) != FALSE});
    }
    CRowCopyFormat format = m_copyFormat;
    format.SetColumns(std::move(columns), 96);
    return format.BuildRow(values, first, last, false);
}
