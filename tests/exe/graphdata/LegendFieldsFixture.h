#pragma once
// A painted legend over the CPU-by-interval graph with three extra report columns, for
// the tests of the field commands, clicks, keys and drops.
#include "LegendViewFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace legend_fields
{
inline std::vector<std::string> Names(const std::vector<CGraphField>& fields)
{
    std::vector<std::string> names;
    for (const CGraphField& field : fields)
        names.push_back(field.m_strName.ToStdString());
    return names;
}

inline CGraphField DataField(const CString& name)
{
    CGraphField field = CVantrelGraphDefinition::MakeGraphField(name, name + " text");
    field.m_bHasData = 1;
    return field;
}

// The Available row of the column after the last paint, -1 when it has none.
inline int AvailRow(CVantrelLegendView* legend, const CString& column)
{
    for (size_t row = 0; row < legend->m_arrAvailFieldDefs.size(); ++row)
        if (legend->m_pQueryDef->GetFieldName(static_cast<int>(legend->m_arrAvailFieldDefs[row])) == column)
            return static_cast<int>(row);
    return -1;
}

} // namespace legend_fields

using namespace legend_fields;

class LegendFieldsTest : public LegendViewFixture
{
protected:
    // A painted legend over a graph of the type; the report gains the extra columns.
    CVantrelLegendView* Legend(const CString& type = "VBAR", const std::function<void(LegendGraph&)>& setup = {})
    {
        m_graphs.push_back(MakeGraph(type));
        LegendGraph& graph = *m_graphs.back();
        for (const char* column : {"AVAIL1", "AVAIL2", "AVAIL3"})
            graph.report->AddFieldDef(CFieldDefCriteria(column, CString(column) + " caption"));
        if (setup)
            setup(graph);
        m_view = AddView(graph);
        CVantrelLegendView* legend = AddLegend();
        Paint(legend);
        return legend;
    }
    CString LastShown()
    {
        const auto shown = m_appWnd.ShownTexts();
        return shown.empty() ? CString() : shown.back().text;
    }
    LegendTestGraphView* m_view = nullptr;
};

