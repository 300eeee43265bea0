#include "GraphDefPage.h"

#include "GraphDefSheet.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefPage, CAppPropertyPage)

CGraphDefPage::CGraphDefPage(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph, UINT templateId,
                             const CString& className)
    : CAppPropertyPage(nullptr, templateId, definition ? definition->m_strSystemName : CString(), className, "Halvos"),
      m_pQueryDef(definition), m_pGraphDef(graph)
{
}

void CGraphDefPage::PlaceCells(std::initializer_list<CGraphDefCell> cells, BOOL bFirstPass)
{
    const double row = m_dCurrentRow + 1;
    const double fraction = m_grid.m_dRowFraction;
    for (const CGraphDefCell& cell : cells)
    {
        const double top = (row + cell.top) * fraction;
        const double bottom = cell.height > 0 ? (row + cell.top + cell.height) * fraction : 1;
        PlaceControl(cell.id, cell.left, top, cell.right, bottom, bFirstPass, row + cell.top);
    }
}

BOOL CGraphDefPage::IsReadOnlySheet() const
{
    const CGraphDefSheet* sheet = GraphDefSheetOf(this);
    return sheet && sheet->IsReadOnly();
}
