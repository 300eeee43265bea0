// The graph's context menu: the menu resource, the drill-down reports of the clicked bar,
// "Duplicate" and "Properties", the menu's own selection, copy and sheet commands, and the
// clicked record's property sheet.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CMenu.h"
#include "ComponentTypes.h"
#include "FolderCollection.h"
#include "FolderMakers.h"
#include "GraphCommandIds.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "SystemCollectionDefinition.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"
#include "WindowRouting.h"

namespace
{
// The menu is the root or one of its submenus at any depth.
bool MenuHolds(HMENU root, HMENU menu)
{
    if (!root)
        return false;
    if (root == menu)
        return true;
    const CMenu* parent = CMenu::FromHandle(root);
    for (int i = 0; parent && i < parent->GetMenuItemCount(); ++i)
        if (const CMenu* sub = parent->GetSubMenu(i); sub && MenuHolds(sub->GetSafeHmenu(), menu))
            return true;
    return false;
}
} // namespace

UINT CVantrelSRGraphView::GetContextMenuID()
{
    return IDR_GRAPH_CONTEXT_MENU;
}

UINT CVantrelSRGraphView::TrackMenuAtCursor(CMenu& menu)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    return TrackContextMenuCommand(&menu, this, cursor.x, cursor.y, FALSE, FALSE);
}

void CVantrelSRGraphView::SendChosenCommand(UINT command)
{
    if (command && IsValid())
        SendMessage(WM_COMMAND, command, 0);
}

void CVantrelSRGraphView::EnablePointMenuItems(CMenu& menu)
{
    menu.EnableMenuItem(ID_GRAPH_QUICK_VIEW, MF_BYCOMMAND | (m_bPointSelected ? MF_ENABLED : MF_GRAYED));
}

void CVantrelSRGraphView::ShowGraphContextMenu(CPoint)
{
    OnContextMenu(this, CPoint(-1, -1));
}

void CVantrelSRGraphView::OnContextMenu(CWnd*, CPoint)
{
    constexpr const char* kMethod = "CVantrelSRGraphView::OnContextMenu";
    if (!IsValid() || RefuseWhenBusy(kMethod))
        return;
    UINT chosen = 0;
    {
        CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
        m_hMenu = nullptr;
        m_hOwnReportsMenu = nullptr;
        m_hRelatedMenus.fill(nullptr);
        // The menu is built on the last run's copy: the clicked point's bucket, groups and
        // times never reach the report itself.
        CVantrelQueryDefinition* report = GetReportDefinition();
        CVantrelQueryDefinition* definition = GetLastRunDefinition();
        if (!report || !definition)
            return;
        CMenu resource;
        CMenu* menu = resource.LoadMenu(GetContextMenuID()) ? resource.GetSubMenu(0) : nullptr;
        if (!menu)
            return;
        m_hMenu = menu->GetSafeHmenu();
        CWaitCursorOnUIThread wait(this);
        if (!m_strSelMinTime.IsEmpty())
        {
            definition->SetCurTimeStart(m_strSelMinTime);
            definition->SetCurTimeEnd(m_strSelMaxTime);
        }
        EnablePointMenuItems(*menu);
        CVantrelGraphNewDataManager* manager = GetDataManager();
        // Entries put at the top of the menu: the own reports' submenu and the related ones.
        int top = 0;
        if (m_bPointSelected && manager)
        {
            const CString category = report->m_strReportCategory;
            const bool ownSubmenu = graphview::NeedsOwnReportsMenu(definition->m_iComponentType, m_related, category);
            CMenu ownResource;
            CMenu* target = menu;
            if (ownSubmenu)
            {
                target = ownResource.LoadMenu(IDR_GRAPH_COMPONENT_MENU) ? ownResource.GetSubMenu(0) : nullptr;
                if (!target)
                {
                    m_hMenu = nullptr;
                    return;
                }
            }
            std::vector<int> rows;
            manager->GetSelectedRows(rows);
            definition->SetSelectedRows(&rows);
            PrepareForPoint(*definition);
            BuildPointMenu(*definition, target->GetSafeHmenu(), manager);
            definition->SetOwnerWnd(this);
            if (ownSubmenu)
            {
                const CReportCatalogEntry& preferred = definition->m_DefaultDrillDown;
                if (definition->m_bMenuItemsAdded && !preferred.m_strTitle.IsEmpty() &&
                    TextToInt(preferred.m_strReportID) > 0)
                    menu->InsertMenu(static_cast<UINT>(top++), MF_BYPOSITION | MF_STRING,
                                     static_cast<UINT_PTR>(TextToInt(preferred.m_strReportID)),
                                     preferred.m_strTitle.GetString());
                const CString title = graphview::OwnReportsCode(definition->m_iComponentType, m_related, category) +
                                      ": " + report->GetLibraryName() + "/" + report->GetCollectionName();
                menu->InsertMenu(static_cast<UINT>(top), MF_BYPOSITION | MF_POPUP,
                                 reinterpret_cast<UINT_PTR>(target), title.GetString());
                m_hOwnReportsMenu = menu->GetSubMenu(top++)->GetSafeHmenu();
            }
            AddRelatedMenus(*menu, *definition, manager, top);
        }
        bool shown = false;
        if (!g_bGeneratingReports.load())
        {
            if (!CMenu::FromHandle(m_hMenu))
            {
                LogMsg("CVantrelSRGraphView::OnContextMenu m_hMenu invalid", 2);
                m_hMenu = nullptr;
                m_hOwnReportsMenu = nullptr;
                m_hRelatedMenus.fill(nullptr);
                return;
            }
            if (auto* list = m_bPointSelected ? dynamic_cast<CVirtualList*>(GetGraphDataView()) : nullptr)
            {
                CPoint cursor;
                GetCursorPos(&cursor);
                list->AddSearchMenuItems(menu, cursor.x, cursor.y);
            }
            definition->AddDuplicateMenu(menu->GetSafeHmenu());
            definition->AddPropertiesMenu(menu->GetSafeHmenu());
            if (GetZoomCount() > 0)
                menu->InsertMenu(static_cast<UINT>(top), MF_BYPOSITION | MF_STRING, ID_GRAPH_ZOOMOUT, "Zoom Out");
            // The report's own reports unless a related submenu is chosen from.
            m_strMenuComponent.Empty();
            m_hLastSelectMenu = nullptr;
            shown = true;
        }
        // The command runs once the menu and the busy mark are gone.
        if (shown)
            chosen = TrackMenuAtCursor(*menu);
        if (GetReportDefinition() == report && GetLastRunDefinition() == definition)
            report->CopyDrillDownState(definition);
        m_hMenu = nullptr;
        m_hOwnReportsMenu = nullptr;
        m_hRelatedMenus.fill(nullptr);
    }
    SendChosenCommand(chosen);
}

void CVantrelSRGraphView::AddRelatedMenus(CMenu& menu, CVantrelQueryDefinition& definition,
                                          CVantrelGraphNewDataManager* manager, int& top)
{
    for (size_t k = 0; k < m_related.size(); ++k)
    {
        const graphview::RelatedCollection& related = m_related[k];
        m_relatedDefinitions[k].reset();
        if (!related.present)
            continue;
        const CString code = graphview::RelatedComponentCode(static_cast<int>(k));
        // The component's own collection folder makes and parameterises its definition.
        FolderMakeArgs args;
        args.system = definition.m_strSystemName;
        args.library = related.library;
        args.collection = related.collection;
        std::unique_ptr<CFolder> made(CFolderMakers::Make(FolderRole::CollectionFolder, code, args));
        auto* folder = dynamic_cast<CFolderCollection*>(made.get());
        if (!folder)
            continue;
        if (!related.release.IsEmpty())
            folder->m_strVRM = related.release;
        if (!related.flags.IsEmpty())
            folder->m_strFlagsText = related.flags;
        std::unique_ptr<CVantrelQueryDefinition> component(folder->CreateDefinition());
        if (!component)
            continue;
        // A graph-history report's system collection is drilled into as graph history too.
        if (auto* system = dynamic_cast<ISystemCollectionDefinition*>(component.get());
            system && k == 0 && IsGraphHistoryDefinition(definition))
            system->SetGraphHistory(TRUE);
        if (!m_strSelMinTime.IsEmpty())
        {
            component->SetCurTimeStart(m_strSelMinTime);
            component->SetCurTimeEnd(m_strSelMaxTime);
        }
        CMenu resource;
        CMenu* submenu = resource.LoadMenu(IDR_GRAPH_COMPONENT_MENU) ? resource.GetSubMenu(0) : nullptr;
        if (!submenu)
            continue;
        component->m_strReportCategory = "SUM";
        component->m_ReportRecord.m_strReportCategory = "SUM";
        std::vector<int> rows;
        manager->GetSelectedRows(rows);
        component->SetSelectedRows(&rows);
        component->SetReportDesc(definition.m_strReportDesc);
        PrepareForPoint(*component);
        int position = 0;
        component->BuildReportMenu(submenu->GetSafeHmenu(), manager, position);
        component->SetOwnerWnd(this);
        if (submenu->GetMenuItemCount() == 0)
            continue;
        const CString title = code + ": " + related.library + "/" + related.collection;
        menu.InsertMenu(static_cast<UINT>(top), MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu),
                        title.GetString());
        m_hRelatedMenus[k] = menu.GetSubMenu(top++)->GetSafeHmenu();
        m_relatedDefinitions[k] = std::move(component);
    }
}

bool CVantrelSRGraphView::IsGraphHistoryDefinition(CVantrelQueryDefinition& definition)
{
    if (definition.m_iComponentType != 5)
        return false;
    const auto* system = dynamic_cast<ISystemCollectionDefinition*>(&definition);
    return definition.m_strReportCategory == "CPS" || (system && system->IsGraphHistory());
}

void CVantrelSRGraphView::PrepareForPoint(CVantrelQueryDefinition& definition)
{
    // A graph-history report's drill-downs start at the first bucket. Each setter ignores an
    // empty text.
    const CString bucket = IsGraphHistoryDefinition(definition) ? CString("1") : m_strSelBucketID;
    if (!bucket.IsEmpty())
        definition.SetBucketID(bucket);
    definition.SetJobGroupType(m_strSelJobGroupType);
    definition.SetDiskGroupType(m_strSelDiskGroupType);
    definition.SetGroupValue(m_strSelObjectValues);
    definition.SetGroupName(m_strSelObjectNames);
    if (!m_strSelSeriesColumn.IsEmpty())
        definition.AddSeriesToken("<<" + m_strSelSeriesColumn + ">>");
}

CVantrelQueryDefinition* CVantrelSRGraphView::GetMenuDefinition()
{
    for (size_t k = 0; k < m_relatedDefinitions.size(); ++k)
        if (m_strMenuComponent == graphview::RelatedComponentCode(static_cast<int>(k)) && m_relatedDefinitions[k])
            return m_relatedDefinitions[k].get();
    return GetLastRunDefinition();
}

void CVantrelSRGraphView::OnMenuSelect(UINT id, UINT flags, HMENU menu)
{
    if (id != 0)
        if (CMainFrameLink* frame = GetMainFrame())
            if (CWnd* main = CWnd::FromHandle(frame->GetWindowHandle()))
                main->SendMessage(WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                                  reinterpret_cast<LPARAM>(menu));
    if (!menu || !m_hMenu || !HasRelatedCollection())
        return;
    // The menus that hold the hovered item's menu report the same item after it.
    const bool echoed = id == m_nLastSelectId && menu != m_hLastSelectMenu && MenuHolds(menu, m_hLastSelectMenu);
    if (!echoed)
    {
        m_nLastSelectId = id;
        m_hLastSelectMenu = menu;
    }
    if (echoed)
        return;
    // An item of a related submenu, at any depth, belongs to that component; any other
    // item of the menu to the report itself.
    for (size_t k = 0; k < m_hRelatedMenus.size(); ++k)
        if (MenuHolds(m_hRelatedMenus[k], menu))
        {
            m_strMenuComponent = graphview::RelatedComponentCode(static_cast<int>(k));
            return;
        }
    if (MenuHolds(m_hMenu, menu))
        m_strMenuComponent.Empty();
}

void CVantrelSRGraphView::OnGraphMenuCommand(UINT id)
{
    switch (id)
    {
    case ID_GRAPH_SELECT_SHOWN:
        OnSelectShown();
        break;
    case ID_GRAPH_COPY:
        if (!IsConnectionBusy() && GetMainFrame())
            SetError("Not yet available", 0);
        break;
    case ID_GRAPH_DEFINITION_GENERAL:
    case ID_GRAPH_DEFINITION_X:
    case ID_GRAPH_DEFINITION_Y1:
    case ID_GRAPH_DEFINITION_Y2:
    case ID_GRAPH_DEFINITION_FLYOVER:
    {
        const int page = id == ID_GRAPH_DEFINITION_GENERAL ? 0
                         : id == ID_GRAPH_DEFINITION_X     ? 1
                         : id == ID_GRAPH_DEFINITION_Y1    ? 2
                         : id == ID_GRAPH_DEFINITION_Y2    ? 3
                                                           : 4;
        if (!IsConnectionBusy() && GetMainFrame())
            DisplayGraphDefinition(page);
        break;
    }
    case ID_GRAPH_COLLECTION:
        OnCollectionProperties();
        break;
    case ID_GRAPH_NOT_YET:
        if (GetMainFrame())
            SetError("This function not yet implemented.", 0);
        break;
    default:
        break;
    }
}

void CVantrelSRGraphView::OnGraphSearchCommand(UINT id)
{
    // The searches of the clicked cell belong to the graph-data view's list.
    if (auto* list = dynamic_cast<CVirtualList*>(GetGraphDataView()))
        list->OnSearchCommand(id);
}

void CVantrelSRGraphView::OnCollectionProperties()
{
    if (!IsConnectionBusy() && GetMainFrame())
        SetError("This function not yet implemented.", 0);
}

void CVantrelSRGraphView::BuildPointMenu(CVantrelQueryDefinition& definition, HMENU menu,
                                         CVantrelGraphNewDataManager* manager)
{
    int position = 0;
    definition.BuildReportMenu(menu, manager, position);
}

void CVantrelSRGraphView::OnDisplayCallStack()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnDisplayCallStack"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    OpenRecordProperties("1", 0, CString());
}

void CVantrelSRGraphView::OpenRecordProperties(const CString& recordKey, int pageId, const CString& pageTitle)
{
    CMainFrameLink* frame = GetMainFrame();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (IsConnectionBusy() || !frame || !definition || !manager)
        return;
    CloseTooltip();
    CString member;
    manager->GetFieldValue("MBRNAME", member, GetSelectedRowOffset());
    member.Trim();
    if (member.IsEmpty() && definition->m_strMemberName.Find('/') >= 0)
        member = definition->m_strMemberName.Mid(definition->m_strMemberName.Find('/') + 1);
    if (!member.IsEmpty())
    {
        definition->m_strCurMember = member;
        definition->SetCollectionAndLibrary(member, definition->GetLibraryName());
    }
    std::vector<int> rows;
    manager->GetSelectedRows(rows);
    definition->SetSelectedRows(&rows);
    auto* sheet = dynamic_cast<CAppPropertySheet*>(definition->CreateReportPropSheet(
        this, manager, pageId, recordKey, &rows, pageTitle, frame->GetWindowHandle()));
    if (sheet)
        sheet->SetGraphPoint(GetSelectedFieldPosition(), m_iSelPoint, m_bPointSelected);
    if (sheet && !sheet->OpenPropertySheet(CWnd::FromHandle(frame->GetWindowHandle()), &m_mapSheets) &&
        !sheet->GetSafeHwnd())
        delete sheet;
}

int CVantrelSRGraphView::GetSelectedFieldPosition()
{
    // The pages preselect the series by its field's place in the graph definition.
    if (CVantrelGraphDefinition* graph = GetGraphDefinition())
        for (size_t i = 0; i < graph->m_vecY1Fields.size(); ++i)
            if (graph->m_vecY1Fields[i].m_nSeries + 1 == m_iSelSeries)
                return static_cast<int>(i) + 1;
    return m_iSelSeries;
}

void CVantrelSRGraphView::OnSelectShown()
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!manager || IsConnectionBusy())
        return;
    manager->ClearSelection(false);
    if (GetZoomCount() > 0 && m_iSelStart >= 0 && m_iSelEnd >= m_iSelStart)
        manager->SelectRange(m_iSelStart, m_iSelEnd);
    else
        manager->SelectRange(manager->m_iFirstRow - 1, manager->m_iLastRow - 1);
    SetStatusTexts();
    Invalidate(FALSE);
}
