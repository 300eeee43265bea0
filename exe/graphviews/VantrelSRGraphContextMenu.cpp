// The graph's context menu: the menu resource, the drill-down reports of the clicked bar,
// "Duplicate" and "Properties", the menu's own selection, copy and sheet commands, and the
// clicked record's property sheet.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "BusyGuard.h"
#include "CMenu.h"
#include "GraphCommandIds.h"
#include "MainFrameLink.h"
#include "NumberReleaseText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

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
        CVantrelQueryDefinition* definition = GetReportDefinition();
        if (!definition)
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
        if (m_bPointSelected && manager)
        {
            std::vector<int> rows;
            manager->GetSelectedRows(rows);
            definition->SetSelectedRows(&rows);
            definition->SetJobGroupType(m_strSelJobGroupType);
            BuildPointMenu(*definition, menu->GetSafeHmenu(), manager);
            definition->SetOwnerWnd(this);
        }
        if (g_bGeneratingReports.load())
        {
            m_hMenu = nullptr;
            return;
        }
        if (!CMenu::FromHandle(m_hMenu))
        {
            LogMsg("CVantrelSRGraphView::OnContextMenu m_hMenu invalid", 2);
            m_hMenu = nullptr;
            return;
        }
        definition->AddDuplicateMenu(menu->GetSafeHmenu());
        definition->AddPropertiesMenu(menu->GetSafeHmenu());
        if (GetZoomCount() > 0)
            menu->InsertMenu(0, MF_BYPOSITION | MF_STRING, ID_GRAPH_ZOOMOUT, "Zoom Out");
        // The command runs once the menu and the busy mark are gone.
        chosen = TrackMenuAtCursor(*menu);
        m_hMenu = nullptr;
    }
    SendChosenCommand(chosen);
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
    if (sheet && !sheet->OpenPropertySheet(CWnd::FromHandle(frame->GetWindowHandle()), &m_mapSheets) &&
        !sheet->GetSafeHwnd())
        delete sheet;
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
