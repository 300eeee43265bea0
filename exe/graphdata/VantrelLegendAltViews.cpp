// The legend's alternate views: the menu of the report's other catalogue graphs, the
// alternate-views pane's two choice boxes filled from it, and the switch to one of them.
#include "VantrelLegendView.h"

#include "AltViewsMenuModel.h"
#include "CComboBox.h"
#include "CMenu.h"
#include "GraphViewHost.h"
#include "GraphViewLinks.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelGraphDataManager.h"
#include "VantrelGraphDefinition.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPane.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

namespace
{
constexpr const char* kSharedLegendRefusal =
    "This option is not available when multiple graphs are sharing a single graph legend.";

void FillMenu(CMenu& menu, const CAltViewsMenuModel& model)
{
    for (size_t i = 0; i < model.vecItems.size(); ++i)
    {
        const CAltViewMenuItem& item = model.vecItems[i];
        if (item.bSeparator)
            menu.AppendMenu(MF_SEPARATOR);
        else if (item.vecItems.empty())
            menu.AppendMenu(MF_STRING, item.nCommand, item.strText.GetString());
        else
        {
            CMenu group;
            group.CreatePopupMenu();
            for (const CAltViewMenuItem& sub : item.vecItems)
                group.AppendMenu(MF_STRING, sub.nCommand, sub.strText.GetString());
            if (item.iDefault >= 0)
                group.SetMenuDefaultItem(static_cast<UINT>(item.iDefault), TRUE);
            menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(&group), item.strText.GetString());
        }
    }
    if (model.iDefault >= 0)
        menu.SetMenuDefaultItem(static_cast<UINT>(model.iDefault), TRUE);
}

CString MenuText(const CMenu& menu, int position)
{
    CString text;
    menu.GetMenuString(static_cast<UINT>(position), text, MF_BYPOSITION);
    text.Trim();
    return text;
}

void AddOnce(CComboBox* box, const CString& text, UINT command)
{
    if (text.IsEmpty() || box->FindStringExact(-1, text.GetString()) != CB_ERR)
        return;
    const int index = box->AddString(text.GetString());
    box->SetItemData(index, static_cast<DWORD_PTR>(command));
}
} // namespace

CReportCatalogListPtr CVantrelLegendView::GetAltViewCatalog()
{
    IGraphViewHost* host = Host();
    CVantrelQueryDefinition* definition = host ? host->GetQueryDefinition() : nullptr;
    if (!definition)
        return nullptr;
    CReportCatalogFilter filter = definition->GetReportCatalogFilter();
    filter.m_strSubType.Empty();
    filter.m_strReportID = definition->m_ReportRecord.m_strReportID;
    // The graph lookup: its entries carry the graph and alternate ids and their statements.
    return GetGraphCatalog(filter);
}

bool CVantrelLegendView::IsAltViewCommand(UINT commandId)
{
    if (commandId < kAltViewFirstCommand || commandId > kAltViewLastCommand)
        return false;
    const CReportCatalogListPtr list = GetAltViewCatalog();
    return list && CReportCatalog::FindReportCatalogEntryByGraph(
                       IntToString(static_cast<int>(commandId - kAltViewFirstCommand)), list.get(), CString());
}

UINT CVantrelLegendView::GetResetCommandId() const
{
    const CVantrelGraphDefinition* graph = m_pQueryDef ? m_pQueryDef->m_pGraphDefinition : nullptr;
    if (!graph)
        return 0;
    return kAltViewFirstCommand + static_cast<UINT>(graph->m_lGraphID + graph->m_lAltID);
}

void CVantrelLegendView::BuildAltViewsMenu(CMenu* menu, CMenu* contextMenu)
{
    if (!m_bInitialized || !GetSafeHwnd() || !menu || !GetGraphView())
        return;
    if (SharedHosts().size() >= 2 || m_strComponent == "DE")
        return;
    IGraphViewHost* host = Host();
    if (CReportCatalogListPtr list = GetAltViewCatalog(); list && !list->empty())
    {
        std::vector<const CReportCatalogEntry*> entries;
        for (const auto& entry : *list)
            entries.push_back(entry.get());
        CVantrelGraphDefinition* graph = host ? host->GetGraphDefinition() : nullptr;
        CVantrelQueryDefinition* definition = host ? host->GetQueryDefinition() : nullptr;
        CVirtualDataManager* manager = host ? host->GetGraphDataManager() : nullptr;
        const auto format = [definition, manager](const CString& title)
        { return definition ? definition->FormatTitle(title, manager) : title; };
        FillMenu(*menu, BuildAltViewsModel(entries, graph ? graph->m_strGraphDesc : CString(), format));
    }
    if (!contextMenu)
        return;
    CMenu* first = contextMenu->GetSubMenu(0);
    if (!first)
        return;
    if (menu->GetMenuItemCount() > 1)
        first->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(menu), "Alternate views");
    first->InsertMenu(0, MF_BYPOSITION | MF_STRING, GetResetCommandId(), "Reset");
}

void CVantrelLegendView::BuildAltViewsPopup()
{
    if (!m_pAltViewsMenu)
    {
        m_pAltViewsMenu = new CMenu;
        m_pAltViewsMenu->CreatePopupMenu();
    }
    // Built afresh: the graph may have switched since.
    while (m_pAltViewsMenu->GetMenuItemCount() > 0)
        m_pAltViewsMenu->DeleteMenu(0, MF_BYPOSITION);
    BuildAltViewsMenu(m_pAltViewsMenu, nullptr);
}

void CVantrelLegendView::FillAltViewCombos(CComboBox* graphs, CComboBox* groupings)
{
    if (!graphs || !groupings || !graphs->GetSafeHwnd() || !groupings->GetSafeHwnd())
        return;
    graphs->ResetContent();
    groupings->ResetContent();
    groupings->ShowWindow(SW_HIDE);
    IGraphViewHost* host = Host();
    CVantrelGraphDefinition* graph = host ? host->GetGraphDefinition() : nullptr;
    const CString title = graph ? graph->m_strTitle : CString();
    CMenu menu;
    menu.CreatePopupMenu();
    BuildAltViewsMenu(&menu, nullptr);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        const CString text = MenuText(menu, i);
        CMenu* group = menu.GetSubMenu(i);
        if (!group)
        {
            AddOnce(graphs, text, menu.GetMenuItemID(i));
            continue;
        }
        // A group stands in the graph box for its first item.
        AddOnce(graphs, text, group->GetMenuItemCount() > 0 ? group->GetMenuItemID(0) : 0);
        for (int j = 0; j < group->GetMenuItemCount(); ++j)
        {
            CString item = MenuText(*group, j);
            if (item.Find("by ") >= 0)
                groupings->ShowWindow(SW_SHOW);
            if (item == text)
                item.Empty();
            if (!text.IsEmpty() && title.Find(text) == 0)
                AddOnce(groupings, item, group->GetMenuItemID(j));
        }
    }
    const UINT selected = menu.GetMenuDefaultItem(MF_BYPOSITION);
    if (selected != static_cast<UINT>(-1))
        graphs->SetCurSel(static_cast<int>(selected));
}

void CVantrelLegendView::OnAlternateView(UINT commandId)
{
    IGraphViewHost* host = Host();
    CWnd* graphView = GetGraphView();
    CMainFrameLink* frame = CVantrelView::GetMainFrame();
    if (!host || !graphView || !frame || host->IsRunning())
        return;
    ResetFind(TRUE);
    if (SharedHosts().size() >= 2)
    {
        MsgBox(this, kSharedLegendRefusal, MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos");
        return;
    }
    CVantrelQueryDefinition* definition = host->GetQueryDefinition();
    CReportCatalogListPtr list = GetAltViewCatalog();
    if (!definition || !list || list->empty())
        return;
    const CReportCatalogEntry* found = CReportCatalog::FindReportCatalogEntryByGraph(
        IntToString(static_cast<int>(commandId - kAltViewFirstCommand)), list.get(), CString());
    if (!found)
        return;
    const CReportCatalogEntry entry = *found;

    const CString oldSQL = definition->m_strSQL;
    const CString oldTitle = definition->m_strParameterizedTitle;
    CWnd* window = GetGraphWindow();
    const CVantrelGraphDefinition* oldGraph = host->GetGraphDefinition();
    const BOOL hideBackground = oldGraph ? oldGraph->m_bHideBackground : FALSE;
    const int situation = oldGraph ? oldGraph->m_iSelectedSituation : -1;
    const int barsPerPage = oldGraph ? oldGraph->m_iBarsPerPage : -1;

    definition->SetBucketID(definition->GetBucketID());
    // The loader replaces (and frees) the old definition; a failed load leaves it and has said why.
    if (!definition->LoadGraphDefinition(this, &entry))
        return;
    m_pGraphDef = definition->m_pGraphDefinition;
    CVantrelGraphDefinition* graph = m_pGraphDef;
    if (!graph || !window)
        return;
    graph->m_bHideBackground = hideBackground;
    graph->m_iSelectedSituation = situation;
    if (barsPerPage >= 1 && barsPerPage <= 300)
        graph->m_iBarsPerPage = barsPerPage;
    definition->m_iParentJobGroupType = definition->m_iJobGroupType;
    graph->m_iTimeRangeGroupBy = definition->m_iTimeRangeID;

    CVantrelGraphDataManager* manager = host->GetGraphDataManager();
    const CString description = definition->FormatTitle(entry.m_strTitle, manager);
    graph->m_strGraphDesc = description;
    definition->m_strDescription = description;
    definition->SetReportDesc(description);
    const CString& graphTitle = definition->m_strParameterizedTitle2.IsEmpty() ? definition->m_strParameterizedTitle
                                                                               : definition->m_strParameterizedTitle2;
    graph->m_strTitle = definition->FormatTitle(graphTitle, manager);
    CString caption;
    window->GetWindowText(caption);
    // A comparison window keeps its caption.
    if (!(caption.GetLength() >= 15 && caption.Left(15) == "Comparison view"))
    {
        const CString windowTitle = definition->FormatTitle(oldTitle, manager);
        if (auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(window))
            child->SetWindowTitle(windowTitle.GetString());
        else
            window->SetWindowText(windowTitle.GetString());
    }

    CWaitCursorOnUIThread wait(this);
    const BOOL flattened = graph->m_bFlattened;
    definition->SetReportRecord(&entry);
    const CString sql = entry.m_strSQL;
    bool start = false;
    if (TextToInt(entry.m_strAltID) > 0 || sql.Find("<<N>>") >= 0 || flattened)
    {
        if (flattened && manager)
            manager->ClearSavedYFields();
        definition->SetSQL(sql);
        definition->PrepareDefinition();
        definition->ParameterizeSQL();
        if (definition->m_strSQL != oldSQL)
        {
            if (!definition->ResolveLibraries(0, this))
                return;
            definition->ApplyFilterAndSort(false);
            start = true;
        }
    }
    else
        start = sql.Find("AS ROW_NUM") >= 0;
    if (start && host->LoadFirstPage1())
        return;

    m_bXChanged = m_bY1Changed = m_bY2Changed = false;
    RefreshSharedGraphs(TRUE);
    if (auto* main = dynamic_cast<CMainFrame*>(frame))
        main->TellActiveViewPanes(graphView, host->GetGraphDataView());
}
