// The Record Quick View: the fields of the selected rows, by axis, in a plain list.
#include "VantrelGraphDataManager.h"

#include "CListCtrl.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

void CVantrelGraphDataManager::ShowQuickView(CListCtrl* list, int set, int point, int axis, int /*reserved*/, BOOL bX,
                                             BOOL bY1, BOOL bY2, BOOL bFlyover, BOOL bOthers)
{
    m_lCurrentRow = BarToRecord(point);
    FillQuickView(list, this, set, axis, bX, bY1, bY2, bFlyover, bOthers);
}

void CVantrelGraphDataManager::FillQuickView(CListCtrl* list, CVantrelGraphDataManager* manager, int set, int axis,
                                             BOOL bX, BOOL bY1, BOOL bY2, BOOL bFlyover, BOOL bOthers)
{
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    if (!list || !m_pQueryDefinition)
        return;
    m_mapListedColumns.clear();
    while (list->GetColumnCount() > 0)
        list->DeleteColumn(0);
    list->DeleteAllItems();
    list->InsertColumn(0, "Description");
    for (int row : m_pQueryDefinition->m_vecSelectedRows)
        list->InsertColumn(list->GetColumnCount(), ("Value_" + IntToString(row)).GetString());
    auto heading = [&](const char* text) { list->InsertItem(list->GetItemCount(), text); };

    if (graph && bX && !graph->m_vecXFields.empty())
    {
        heading("X-axis:");
        for (const CGraphField& field : graph->m_vecXFields)
            if (field.m_iFieldDefIndex >= 0)
                AddQuickViewFieldRow(list, manager, field.m_iFieldDefIndex, "  " + ResolveTitle(field.m_strDesc),
                                     CString());
    }
    auto axisSection = [&](const std::vector<CGraphField>& fields, const char* title, bool clickedAxis)
    {
        heading(title);
        int clickedColumn = -1;
        if (clickedAxis && set >= 1 && set <= static_cast<int>(fields.size()))
        {
            const CGraphField& clicked = fields[static_cast<size_t>(set - 1)];
            clickedColumn = clicked.m_iFieldDefIndex;
            AddQuickViewFieldRow(list, manager, clickedColumn, "  *Clicked* " + clicked.m_strDesc, CString());
        }
        for (const CGraphField& field : fields)
        {
            const int column = field.m_iFieldDefIndex;
            if (m_mapListedColumns.count(column) || column == clickedColumn)
                continue;
            AddQuickViewFieldRow(list, manager, column, "  " + field.m_strDesc, CString());
        }
    };
    if (graph && bY1 && !graph->m_vecY1Fields.empty())
        axisSection(graph->m_vecY1Fields, "Primary Y-axis (Y1):", axis == 0);
    if (graph && bY2 && !graph->m_vecY2Fields.empty())
        axisSection(graph->m_vecY2Fields, "Secondary Y-axis (Y2):", axis != 0);
    if (graph && bFlyover)
    {
        bool headed = false;
        for (const CGraphField& field : graph->m_vecFlyoverFields)
        {
            if (field.m_iFieldDefIndex < 0 || field.m_strDesc.IsEmpty())
                continue;
            if (!headed)
                heading("Flyover fields:");
            headed = true;
            AddQuickViewFieldRow(list, manager, field.m_iFieldDefIndex, "  " + field.m_strDesc, CString());
        }
    }
    if (bOthers)
    {
        heading(" ");
        heading("All other fields:");
        for (int column = 0; column < m_iColumnCount; ++column)
            if (!m_mapListedColumns.count(column))
                AddQuickViewFieldRow(list, manager, column, CString(), CString());
    }
    m_mapListedColumns.clear();
    for (int column = 0; column < list->GetColumnCount(); ++column)
        list->SetColumnWidth(column, LVSCW_AUTOSIZE_USEHEADER);
}

void CVantrelGraphDataManager::AddQuickViewFieldRow(CListCtrl* list, CVantrelGraphDataManager* manager, int column,
                                                    CString label, CString valueText)
{
    if (!list || !manager || !manager->m_pQueryDefinition || manager->m_pQueryDefinition->m_vecSelectedRows.empty())
        return;
    const std::vector<int>& rows = manager->m_pQueryDefinition->m_vecSelectedRows;
    int item = -1;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto cached = manager->m_mapRowCache.find(rows[i]);
        if (cached == manager->m_mapRowCache.end() || static_cast<int>(cached->second.size()) <= column)
            continue;
        if (column == -1)
        {
            if (i == 0 && !label.IsEmpty())
            {
                item = list->InsertItem(list->GetItemCount(), label.GetString());
                list->SetItemText(item, 1, valueText.GetString());
            }
            else if (item >= 0)
                list->SetItemText(item, static_cast<int>(i) + 1, valueText.GetString());
            continue;
        }
        m_mapListedColumns[column] = 1;
        const CString value = manager->GetCachedValue(rows[i], column);
        if (i == 0)
        {
            if (label.IsEmpty())
                label = "  " + manager->GetColumnCaption(column, FALSE);
            const CString shown = valueText.IsEmpty() ? value : valueText;
            if (!label.IsEmpty())
            {
                item = list->InsertItem(list->GetItemCount(), label.GetString());
                list->SetItemText(item, 1, shown.GetString());
            }
        }
        else if (item >= 0)
            list->SetItemText(item, static_cast<int>(i) + 1, value.GetString());
    }
}
