// The legend's row texts, tips, current field and selected names.
#include "VantrelLegendView.h"

#include "CComboBox.h"
#include "ColumnDescriptions.h"
#include "GraphViewHost.h"
#include "LegendRules.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

#include <cstdlib>

namespace
{
template <typename T>
const T* At(const std::vector<T>& items, int index)
{
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<size_t>(index)] : nullptr;
}

// The index of the n-th drawn field of an axis list: fields without data or hidden are
// not drawn.
int DrawnFieldIndex(const std::vector<CGraphField>& fields, int row)
{
    for (int i = 0; i < static_cast<int>(fields.size()); ++i)
    {
        const CGraphField& field = fields[static_cast<size_t>(i)];
        if (!legend_rules::IsDrawnAxisField(field.m_bHasData != 0, field.m_bHidden))
            continue;
        if (row-- == 0)
            return i;
    }
    return -1;
}
} // namespace

CString CVantrelLegendView::GetXRowText(int index)
{
    const CGraphField* field = m_pGraphDef ? At(m_pGraphDef->m_vecXFields, index) : nullptr;
    if (!field)
        return CString();
    CString text = legend_rules::FieldRowText(field->m_strDesc, field->m_strName, m_iHeadingType);
    if (text.Find("<<") >= 0 && m_pQueryDef)
        text = m_pQueryDef->FormatTitle(text, nullptr);
    if (m_pQueryDef)
        text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), field->m_strName);
    return text;
}

CString CVantrelLegendView::GetY1RowText(int index)
{
    const CGraphField* field = m_pGraphDef ? At(m_pGraphDef->m_vecY1Fields, index) : nullptr;
    if (!field)
        return CString();
    const CString flat = legend_rules::FlatPrefix(field->m_strFlatValue, field->m_strFlatText);
    CString description = flat.IsEmpty() ? field->m_strDesc : flat;
    if (description.Find("<<") >= 0 && m_pQueryDef)
        description = m_pQueryDef->FormatTitle(description, nullptr);
    const CString name = field->m_strFlatField.IsEmpty() ? field->m_strName : field->m_strFlatField;
    CString text;
    if (!description.IsEmpty() && m_iHeadingType != 0)
        text = legend_rules::FieldRowText(description, name, m_iHeadingType);
    else
        text = flat.IsEmpty() ? name : "[" + field->m_strFlatValue + "] " + name;
    if (m_pQueryDef)
        text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), field->m_strName);
    if (legend_rules::IsTimeField(name))
        text = "  * " + text;
    return text;
}

CString CVantrelLegendView::GetY2RowText(int index)
{
    const CGraphField* field = m_pGraphDef ? At(m_pGraphDef->m_vecY2Fields, index) : nullptr;
    if (!field)
        return CString();
    CString description = field->m_strDesc;
    if (description.IsEmpty() && !field->m_strName.IsEmpty() && m_pGraphDef->m_vecY2Fields.size() == 1)
        description = m_pGraphDef->m_strY2Title;
    const CString flat = legend_rules::FlatPrefix(field->m_strFlatValue, field->m_strFlatText);
    if (!flat.IsEmpty())
        description = flat;
    const CString name = field->m_strFlatField.IsEmpty() ? field->m_strName : field->m_strFlatField;
    CString text = !description.IsEmpty() && m_iHeadingType != 0
                       ? legend_rules::FieldRowText(description, name, m_iHeadingType)
                       : name;
    if (text.Find("<<") >= 0 && m_pQueryDef)
        text = m_pQueryDef->FormatTitle(text, nullptr);
    if (!text.IsEmpty() && m_pQueryDef)
        text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), field->m_strName);
    return text;
}

CString CVantrelLegendView::GetFlyoverRowText(int index)
{
    const CGraphField* field = m_pGraphDef ? At(m_pGraphDef->m_vecFlyoverFields, index) : nullptr;
    if (!field)
        return CString();
    CString text = legend_rules::FieldRowText(field->m_strDesc, field->m_strName, m_iHeadingType);
    if (m_pQueryDef)
        text += legend_rules::FilterMark(m_pQueryDef->GetFilters(), field->m_strName);
    return text;
}

CString CVantrelLegendView::GetTipText(CPoint point)
{
    IGraphViewHost* host = Host();
    if (m_cyRow == 0 || !host || !m_pGraphDef)
        return CString();
    const int y = point.y + GetScrollPosition().y;
    const auto rowIn = [&](int top, int rows) { return legend_rules::SectionRow(y, top, rows, m_cyRow); };

    std::map<CString, CSituationRecord> situations;
    if (const int row = rowIn(m_ySituations, m_nSituationRows); row >= 0 && host->GetSituations(situations))
    {
        int i = 0;
        for (const auto& [key, record] : situations)
            if (i++ == row)
                return "Situation " + (key.GetLength() > 2 ? key.Mid(2) : IntToString(row));
    }
    if (const int row = rowIn(m_yX, m_nXRows); row >= 0)
        return row < static_cast<int>(m_pGraphDef->m_vecXFields.size()) ? GetXRowText(row) : CString();
    if (const int row = rowIn(m_yY1, m_nY1Rows); row >= 0)
        return GetY1RowText(DrawnFieldIndex(m_pGraphDef->m_vecY1Fields, row));
    if (const int row = rowIn(m_yY2, m_nY2Rows); row >= 0)
        return GetY2RowText(DrawnFieldIndex(m_pGraphDef->m_vecY2Fields, row));
    if (const int row = rowIn(m_yFlyover, m_nFlyoverRows); row >= 0)
        return GetFlyoverRowText(row);
    if (const int row = rowIn(m_yAvail, m_nAvailRows); row >= 0)
        return "Available field " + IntToString(row);
    return CString();
}

namespace
{
const CFieldDefCriteria* AvailDefinition(const CVantrelQueryDefinition* report,
                                         const std::vector<unsigned int>& availDefs, int row)
{
    const unsigned int* index = report ? At(availDefs, row) : nullptr;
    return index ? report->FieldDefAt(static_cast<int>(*index)) : nullptr;
}
} // namespace

CString CVantrelLegendView::GetCurrentFieldName()
{
    return GetCurrentField().m_strName;
}

CGraphField CVantrelLegendView::GetCurrentField()
{
    if (!m_pGraphDef)
        return CGraphField();
    if (const CGraphField* field = m_iCurX != -1 ? At(m_pGraphDef->m_vecXFields, m_iCurX) : nullptr)
        return *field;
    const std::pair<const std::vector<int>*, const std::vector<CGraphField>*> axes[] = {
        {&m_vecSelY1, &m_pGraphDef->m_vecY1Fields},
        {&m_vecSelY2, &m_pGraphDef->m_vecY2Fields},
        {&m_vecSelFlyover, &m_pGraphDef->m_vecFlyoverFields}};
    for (const auto& [selection, fields] : axes)
        if (!selection->empty())
            if (const CGraphField* field = At(*fields, selection->back()))
                return *field;
    if (m_vecSelAvail.empty())
        return CGraphField();
    const CFieldDefCriteria* definition = AvailDefinition(m_pQueryDef, m_arrAvailFieldDefs, m_vecSelAvail.back());
    if (!definition || definition->m_strFieldName.IsEmpty() || !Host())
        return CGraphField();
    CGraphField field = CColumnDescriptions::LookupColumnDescription(definition->m_strFieldName, m_strComponent);
    if (field.m_strName.IsEmpty())
        field = CVantrelGraphDefinition::MakeGraphField(definition->m_strFieldName, definition->m_strDescription);
    if (field.m_strDesc.IsEmpty())
        field.m_strDesc = definition->m_strDescription;
    return field;
}

CString CVantrelLegendView::GetSelectedFieldNames()
{
    CString names;
    if (m_pGraphDef)
    {
        const std::pair<const std::vector<int>*, const std::vector<CGraphField>*> axes[] = {
            {&m_vecSelX, &m_pGraphDef->m_vecXFields},
            {&m_vecSelY1, &m_pGraphDef->m_vecY1Fields},
            {&m_vecSelY2, &m_pGraphDef->m_vecY2Fields},
            {&m_vecSelFlyover, &m_pGraphDef->m_vecFlyoverFields}};
        for (const auto& [selection, fields] : axes)
            for (int row : *selection)
                if (const CGraphField* field = At(*fields, row))
                    names += field->m_strName + ", ";
    }
    for (int row : m_vecSelAvail)
        if (const CFieldDefCriteria* definition = AvailDefinition(m_pQueryDef, m_arrAvailFieldDefs, row))
            names += definition->m_strFieldName + ", ";
    return names.IsEmpty() ? names : names.Left(names.GetLength() - 2);
}

BOOL CVantrelLegendView::FillFieldCombo(CComboBox* combo)
{
    if (!combo || !m_pGraphDef)
        return TRUE;
    const auto add = [combo](const CString& name, const CString& description, int data)
    {
        const CString text = !description.IsEmpty() && description.Find("<<") < 0 ? name + " - " + description
                                                                                  : name + " ";
        const int item = combo->AddString(text.ToStdString().c_str());
        combo->SetItemData(item, static_cast<DWORD_PTR>(static_cast<INT_PTR>(data)));
    };
    // The dialog reads a field definition index; a graph field's own index is its result
    // column (or, for fields the legend made, a definition index), so the name decides.
    const auto addField = [this, &add](const CGraphField& field)
    {
        int index = -1;
        if (m_pQueryDef)
            m_pQueryDef->FindFieldDef(field.m_strName, &index);
        add(field.m_strName, field.m_strDesc, index);
    };
    const auto addAll = [&addField](const std::vector<CGraphField>& fields)
    {
        for (const CGraphField& field : fields)
            addField(field);
    };
    addAll(m_pGraphDef->m_vecXFields);
    if (m_pGraphDef->m_bFlattened)
    {
        if (!m_pGraphDef->m_vecY1Fields.empty())
            addField(m_pGraphDef->m_vecY1Fields.front());
        addAll(m_pGraphDef->m_vecFlattenedY1Fields);
        addAll(m_pGraphDef->m_vecFlattenedY2Fields);
    }
    else
    {
        addAll(m_pGraphDef->m_vecY1Fields);
        addAll(m_pGraphDef->m_vecY2Fields);
    }
    addAll(m_pGraphDef->m_vecFlyoverFields);
    for (unsigned int index : m_arrAvailFieldDefs)
        if (const CFieldDefCriteria* definition = m_pQueryDef ? m_pQueryDef->FieldDefAt(static_cast<int>(index)) : nullptr)
            add(definition->m_strFieldName, definition->m_strDescription, static_cast<int>(index));
    return TRUE;
}
