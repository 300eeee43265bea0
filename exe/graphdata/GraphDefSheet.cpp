#include "GraphDefSheet.h"

#include "GraphDefPageRules.h"
#include "GraphWindowView.h"
#include "VantrelGraphDefinition.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CGraphDefSheet, CAppPropertySheet)

namespace
{
constexpr const char* kGraphDefCaption = "Graph Definition Properties";

IGraphWindowView* LiveGraphView(CWnd* view, HWND handle)
{
    if (!view || !handle || !IsWindow(handle) || CWnd::FromHandlePermanent(handle) != view)
        return nullptr;
    return dynamic_cast<IGraphWindowView*>(view);
}
} // namespace

CGraphDefSheet* GraphDefSheetOf(const CAppPropertyPage* page)
{
    return page ? dynamic_cast<CGraphDefSheet*>(page->GetPropertySheet()) : nullptr;
}

CGraphDefSheet::CGraphDefSheet(CWnd* opener, CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph,
                               CVirtualDataManager* manager, CReportCatalogEntry* entry)
    : CAppPropertySheet(kGraphDefCaption, opener, nullptr, 0, nullptr, CString(), nullptr),
      m_pageGen(definition, graph), m_pageX(definition, graph), m_pageY1(definition, graph),
      m_pageY2(definition, graph), m_pageTips(definition, graph), m_pageSQL(entry, definition), m_pQueryDef(definition),
      m_bReadOnly(!definition || definition->m_strSystemName.IsEmpty()), m_pGraphDataManager(manager),
      m_pGraphDef(graph), m_bOrigFlattened(graph && graph->m_bFlattened),
      m_strOrigStackedField(graph ? graph->m_strStackedField : CString()),
      m_strOrigStackedFilter(graph ? graph->m_strStackedFilter : CString())
{
    if (opener && opener->GetSafeHwnd() && dynamic_cast<IGraphWindowView*>(opener))
    {
        m_pGraphView = opener;
        m_hGraphView = opener->GetSafeHwnd();
    }
    AddPages();
    // A report without field definitions offers the graph's own fields, X fields first.
    if (definition && graph && definition->GetFieldDefs().empty())
        for (const std::vector<CGraphField>* fields :
             {&graph->m_vecXFields, &graph->m_vecY1Fields, &graph->m_vecY2Fields, &graph->m_vecFlyoverFields})
            for (const CGraphField& field : *fields)
                definition->AddFieldDef(CFieldDefCriteria(field.m_strName, field.m_strDesc));
}

CGraphDefSheet::~CGraphDefSheet()
{
    // The pages are members: they leave the sheet before either goes.
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        DestroyWindow();
    }
}

void CGraphDefSheet::AddPages()
{
    m_bPagesAdded = TRUE;
    const struct
    {
        CAppPropertyPage* page;
        const char* title;
    } pages[] = {{&m_pageGen, "General"},         {&m_pageX, "X-axis"},     {&m_pageY1, "Primary Y-axis"},
                 {&m_pageY2, "Secondary Y-axis"}, {&m_pageTips, "Flyover"}, {&m_pageSQL, "SQL"}};
    for (const auto& entry : pages)
        if (GetPageIndex(entry.page) < 0)
            AddPropertyPage(entry.page, 0, entry.title);
}

CWnd* CGraphDefSheet::GetGraphView() const
{
    return LiveGraphView(m_pGraphView, m_hGraphView) ? m_pGraphView : nullptr;
}

void CGraphDefSheet::ApplyAndClose()
{
    if (!SaveAllPages() || !GetSafeHwnd())
        return;
    IGraphWindowView* view = LiveGraphView(m_pGraphView, m_hGraphView);
    if (view && m_pGraphDef && !view->IsViewBusy())
    {
        const GraphDefinitionApply apply =
            ApplyAfterSheet(m_bOrigFlattened != FALSE, m_pGraphDef->m_bFlattened != FALSE, m_strOrigStackedField,
                            m_pGraphDef->m_strStackedField, m_strOrigStackedFilter, m_pGraphDef->m_strStackedFilter);
        if (apply == GraphDefinitionApply::Rerun)
            view->RefreshGraph();
        else
        {
            view->ShowPosition(1, 1, 1, 1, 0);
            if (!GetSafeHwnd())
                return;
            view->SetAxisTitles(m_pGraphDef->m_strXTitle, m_pGraphDef->m_strY1Title, m_pGraphDef->m_strY2Title);
            m_pGraphView->Invalidate();
        }
    }
    CAppPropertySheet::ApplyAndClose();
}
