// The frame's report windows: a report definition, a CSV graph document, an SQL editor
// or a hosted wizard sheet becomes an MDI child window; and the look-ups of child
// windows by title, by view class, of submenus by text, and the frame's modeless dialogs.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CMFCTabCtrl.h"
#include "CMenu.h"
#include "CSVGraphDocLink.h"
#include "CView.h"
#include "ComponentTypes.h"
#include "ConnectionInfo.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "ReportDefinitionLink.h"
#include "ReportWindowClasses.h"
#include "StatementClauses.h"
#include "TabbedChildWalk.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WinApp.h"
#include "WindowRouting.h"

namespace
{
constexpr DWORD kReportChildStyle = 0x41CF0000; // WS_CHILD | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW
constexpr UINT kReportGraphIcon = 4698;
constexpr UINT kReportTreeTableIcon = 4838;
constexpr UINT kReportSQLListIcon = 4830;
constexpr UINT kReportSQLEditorIcon = 4829;
constexpr UINT kReportWizSheetIcon = 6352;
constexpr UINT kReportAppChildResource = 4870;
constexpr UINT kReportViewerChildResource = 4867;

bool ReportFramesEnding()
{
    return g_bMainWndClosing || g_bAppShuttingDown || !AfxGetApp();
}

class ReportWaitCursorScope
{
public:
    explicit ReportWaitCursorScope(CCmdTarget& target) : m_target(target) { m_target.BeginWaitCursor(); }
    ~ReportWaitCursorScope() { m_target.EndWaitCursor(); }
    ReportWaitCursorScope(const ReportWaitCursorScope&) = delete;
    ReportWaitCursorScope& operator=(const ReportWaitCursorScope&) = delete;

private:
    CCmdTarget& m_target;
};

// A child frame object that was never loaded, or whose loading failed.
void DiscardUnloadedReportChild(CVantrelMDIChildWndEx* child)
{
    if (!child)
        return;
    child->m_bDeleteWithWindow = FALSE;
    if (IsWindow(child->GetSafeHwnd()))
        child->DestroyWindow();
    delete child;
}

// The child's own title: loading gives it the resource's text.
void KeepReportTitle(CVantrelMDIChildWndEx& child, const CString& title)
{
    child.SetTitle(title.GetString());
    child.SetWindowText(title.GetString());
}

CString ReportGraphIdsText(const CVantrelGraphDefinition* graph)
{
    if (!graph)
        return CString();
    CGraphDefinitionIds ids;
    if (std::shared_ptr<GraphDefinitionLink> link = GetGraphDefinitionLink())
        ids = link->GetIds(graph);
    CString text;
    text.Format("%d %d %d ", ids.graphID, ids.alternateGraphID, ids.alternateReportID);
    return text;
}

// The frame of a made report child over its document, with its title, active view and
// first update; false when the frame could not be loaded. A failed first update or a
// graph window without its graph definition is shown and the child is gone: null then.
struct ReportChildLoad
{
    bool loaded = false;
    CVantrelMDIChildWndEx* child = nullptr;
};
ReportChildLoad LoadReportChild(CMainFrame& frame, CVantrelMDIChildWndEx* child, const CReportWindowClass& windowClass,
                                const CReportWindowRequest& request, CDocument* document, UINT resource,
                                const CString& formatted, UINT icon, bool graph, const CString& identity)
{
    const CString title = OneLineTitle(formatted);
    CCreateContext context;
    context.m_pNewViewClass = windowClass.pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pCurrentFrame = &frame;
    if (!child->LoadFrame(resource, kReportChildStyle, &frame, &context, title, static_cast<int>(icon)))
    {
        DiscardUnloadedReportChild(child);
        return {};
    }
    child->m_bDeleteWithWindow = TRUE;
    KeepReportTitle(*child, title);
    if (windowClass.activeView)
        if (CView* view = windowClass.activeView(*child, request))
            child->SetActiveView(view);
    BOOL updated = TRUE;
    if (windowClass.initialUpdate)
        updated = windowClass.initialUpdate(*child, request);
    else
        child->InitialUpdateFrame(document, TRUE);
    if (!updated || !IsWindow(child->GetSafeHwnd()))
    {
        frame.SetError("Unable to create " + identity + ": InitialUpdateFrame() failed.", 0, 0, 0, FALSE, TRUE);
        if (IsWindow(child->GetSafeHwnd()))
            child->DestroyWindow();
        return {true, nullptr};
    }
    if (graph && windowClass.hasGraphDefinition && !windowClass.hasGraphDefinition(*child))
    {
        frame.SetError("Unable to create " + identity + ": graph definition is NULL.", 0, 0, 0, FALSE, TRUE);
        child->DestroyWindow();
        return {true, nullptr};
    }
    return {true, child};
}
} // namespace

CMDIChildWnd* CMainFrame::CreateReportWindow(CVantrelQueryDefinition* definition)
{
    if (!IsValidFrame() || ReportFramesEnding())
        return nullptr;
    SetCompareMode(FALSE);
    if (!definition)
    {
        SetError("Unable to create new report, definition is NULL", 0, 0, 0, FALSE, TRUE);
        return nullptr;
    }
    ReportWaitCursorScope waitCursor(*this);
    CVantrelQueryDefinition& def = *definition;

    CString description = def.m_strDescription.IsEmpty() ? def.m_strReportDesc : def.m_strDescription;
    description.Replace("<<REPORTDESC>>", def.m_strReportDesc);
    description = def.FormatTitle(description, nullptr);
    const CString identity = description + " " + GetComponentCode(def.m_iComponentType) + " " +
                             def.m_strReportCategory + " " + def.m_strReportSubType + " ";
    CString creating = "Creating " + identity + ReportGraphIdsText(def.m_pGraphDefinition) + def.m_strReportID;
    def.m_bCreatingWindow = true;

    const int limit = ParseRowLimitSetting(CVantrelPreferences::GetString("RankingsN", "2000"));
    if (def.m_iDataSourceKind == 0 && def.m_iNumberOfRows == 0 && def.m_strReportRankings == "1" && limit > 0)
    {
        def.SetNumberOfRows(limit);
        bool limited = false;
        const CString sql = LimitStatementRows(def.m_strSQL, limit, &limited);
        if (limited)
        {
            def.SetSQL(sql);
            CString value;
            value.Format("%d", limit);
            creating += "  Limited to " + value + " rows.";
        }
    }
    m_strNotice = creating;
    SetError(creating, 0, 0, 0, FALSE, TRUE);

    const auto refuse = [&](const CString& text)
    {
        SetError(text, 0, 0, 0, FALSE, TRUE);
        DisposeReportDefinition(definition);
        return nullptr;
    };
    if (!def.PrepareDefinition())
        return refuse("Unable to create " + identity + ", PrepareDefinition() failed");

    const CString title = NextWindowNumber() + " " + def.m_strDescription;
    def.SetDataViewerKey(m_strDataViewerKey);

    const bool graph = def.m_bGraphMode;
    if (graph && !def.m_pGraphDefinition)
        return refuse("Graph definition for " + identity + " not set.");
    CReportWindowRequest request;
    request.pDefinition = definition;
    request.bTreeTable = !graph && def.m_bTreeTable;
    request.bEditMode = def.m_bIsEditMode;
    request.bEditPane = !graph && (def.m_bIsEditMode || def.m_strSQL.IsEmpty());
    const CReportWindowClass* windowClass = FindReportWindowClass(graph ? kGraphWndClass : kSQLChildWndClass);

    const int sequence = NextWindowSequenceNumber();
    CVantrelMDIChildWndEx* child = windowClass ? windowClass->makeFrame(request) : nullptr;
    if (child)
        child->m_nWindowNumber = sequence;
    if (!IsValidFrame() || ReportFramesEnding())
    {
        DiscardUnloadedReportChild(child);
        DisposeReportDefinition(definition);
        return nullptr;
    }
    const UINT icon = graph ? kReportGraphIcon : (request.bTreeTable ? kReportTreeTableIcon : kReportSQLListIcon);
    if (!child)
        return refuse("Unable to create " + identity + ": LoadFrame() failed.");
    child->m_bDeleteWithWindow = FALSE;
    const ReportChildLoad load = LoadReportChild(
        *this, child, *windowClass, request, definition,
        m_iFrameKind == 1 ? kReportAppChildResource : kReportViewerChildResource, title, icon, graph, identity);
    if (!load.loaded)
        return refuse("Unable to create " + identity + ": LoadFrame() failed.");
    if (!load.child)
        return nullptr;
    def.m_bCreatingWindow = false;
    NotifyWindowOpened(child);
    return child;
}

CMDIChildWnd* CMainFrame::CreateCSVGraphWindow(CCSVGraphDocLink* document)
{
    if (!IsValidFrame() || ReportFramesEnding())
        return nullptr;
    SetCompareMode(FALSE);
    if (!document)
    {
        SetError("Unable to create new report, definition is NULL", 0, 0, 0, FALSE, TRUE);
        return nullptr;
    }
    ReportWaitCursorScope waitCursor(*this);
    CCSVGraphDocLink& doc = *document;
    const CString description = doc.FormatTitle(doc.m_strTitleText);
    const CString identity = description + " " + GetComponentCode(doc.GetComponentType()) + " " + doc.m_strCategory +
                             " " + doc.m_strSubType + " ";
    m_strNotice = "Creating " + identity + ReportGraphIdsText(doc.m_pGraphDefinition) + doc.m_strReportID;
    doc.m_bCreatingWindow = true;
    SetError(m_strNotice, 0, 0, 0, FALSE, TRUE);

    const auto refuse = [&](const CString& text)
    {
        SetError(text, 0, 0, 0, FALSE, TRUE);
        delete document;
        return nullptr;
    };
    const CString title = NextWindowNumber() + " " + description;
    if (!doc.m_pGraphDefinition)
        return refuse("Graph definition for " + identity + " not set.");
    CReportWindowRequest request;
    request.pCSVDocument = document;
    const CReportWindowClass* windowClass = FindReportWindowClass(kCSVGraphWndClass);
    const int sequence = NextWindowSequenceNumber();
    CVantrelMDIChildWndEx* child = windowClass ? windowClass->makeFrame(request) : nullptr;
    if (child)
    {
        child->m_nWindowNumber = sequence;
        child->m_bDeleteWithWindow = FALSE;
    }
    if (!IsValidFrame() || ReportFramesEnding())
    {
        DiscardUnloadedReportChild(child);
        delete document;
        return nullptr;
    }
    if (!child)
        return refuse("Unable to create " + identity + ": LoadFrame() failed.");
    const ReportChildLoad load =
        LoadReportChild(*this, child, *windowClass, request, document,
                        m_iFrameKind == 1 ? kReportAppChildResource : kReportViewerChildResource, title,
                        kReportGraphIcon, true, identity);
    if (!load.loaded)
        return refuse("Unable to create " + identity + ": LoadFrame() failed.");
    if (!load.child)
        return nullptr;
    doc.m_bCreatingWindow = false;
    NotifyWindowOpened(child);
    return child;
}

void CMainFrame::OnCreateSQLView()
{
    CreateSQLView();
}

CVantrelMDIChildWndEx* CMainFrame::CreateSQLView()
{
    if (!AfxGetApp() || !IsValidFrame())
        return nullptr;
    SetCompareMode(FALSE);
    CString system = m_strSystem;
    if (system.IsEmpty() || CVantrelPreferences::GetInt("PromptSystemForSQLEditor", 1) != 0)
    {
        const SystemSelectionPrompt& prompt = GetSystemSelectionPrompt();
        // Without the selection dialog the frame's own system is the only choice.
        if (prompt)
        {
            if (!prompt(this, system, "Select the desired system to run SQL statements over.", "New SQL Editor", 0,
                        "Halvos"))
                return nullptr;
        }
        else if (system.IsEmpty())
            return nullptr;
        if (system.GetLength() >= 2 && system.Right(2) == ", ")
            system = system.Left(system.GetLength() - 2);
    }
    if (system.Find("NOTES_") < 0 && system.Find("LOCAL_") < 0)
    {
        CVantrelAppWndLink* app = GetAppWnd();
        ConnectionInfoPtr info = app ? app->GetConnectionInfo(m_strSystem) : nullptr;
        if (!info)
        {
            SetError("No connection", 0, 0, 0, FALSE, TRUE);
            return nullptr;
        }
        CString user = info->m_strUserID;
        CString password = info->m_strPassword;
        if (!app->CheckConnectionForWindow(static_cast<CMainFrameLink*>(this), system, user, password, FALSE, FALSE,
                                           -1))
            return nullptr;
    }
    const CString windowText = CVantrelPreferences::GetInt("ExcludeSystemNames", 0) != 0 ? CString("SQL Query View")
                                                                                         : system + ": SQL Query View";
    const CString title = NextWindowNumber() + " " + windowText;
    auto* definition = new CVantrelQueryDefinition(static_cast<CMainFrameLink*>(this));
    definition->m_strSystemName = system;
    definition->m_strDescription = windowText;
    definition->m_bInteractiveSQL = true;
    definition->SetDataViewerKey(m_strDataViewerKey);
    definition->m_iComponentType = 11;

    CReportWindowRequest request;
    request.pDefinition = definition;
    request.bEditPane = TRUE;
    const CReportWindowClass* windowClass = FindReportWindowClass(kSQLChildWndClass);
    const int sequence = NextWindowSequenceNumber();
    CVantrelMDIChildWndEx* child = windowClass ? windowClass->makeFrame(request) : nullptr;
    CCreateContext context;
    context.m_pNewViewClass = windowClass ? windowClass->pViewClass : nullptr;
    context.m_pCurrentDoc = definition;
    context.m_pCurrentFrame = this;
    if (child)
    {
        child->m_nWindowNumber = sequence;
        child->m_bDeleteWithWindow = FALSE;
    }
    if (!child || !child->LoadFrame(kReportViewerChildResource, kReportChildStyle, this, &context, title,
                                    static_cast<int>(kReportSQLEditorIcon)))
    {
        DiscardUnloadedReportChild(child);
        CVantrelLog::AddToLog("Unable to build interface", 3, "MainFrm", __LINE__, "CMainFrame::CreateSQLView");
        delete definition;
        return nullptr;
    }
    child->m_bDeleteWithWindow = TRUE;
    KeepReportTitle(*child, title);
    if (windowClass->activeView)
        if (CView* view = windowClass->activeView(*child, request))
            child->SetActiveView(view);
    if (windowClass->initialUpdate)
        windowClass->initialUpdate(*child, request);
    else
        child->InitialUpdateFrame(definition, TRUE);
    if (!IsWindow(child->GetSafeHwnd()))
        return nullptr;
    NotifyWindowOpened(child);
    ShowReadyMessage(static_cast<CMainFrameLink*>(this));
    return child;
}

CVantrelMDIChildWndEx* CMainFrame::CreateWizSheetView(CWnd* pSheet)
{
    if (!AfxGetApp() || !IsValidFrame())
        return nullptr;
    SetCompareMode(FALSE);
    const CReportWindowClass* windowClass = FindReportWindowClass(kWizSheetWndClass);
    if (!windowClass || !pSheet)
        return nullptr;
    const CString title =
        NextWindowNumber() + " " + (windowClass->sheetTitle ? windowClass->sheetTitle(pSheet) : CString());
    CReportWindowRequest request;
    request.pSheet = pSheet;
    const int sequence = NextWindowSequenceNumber();
    CVantrelMDIChildWndEx* child = windowClass->makeFrame(request);
    if (!child)
        return nullptr;
    child->m_nWindowNumber = sequence;
    child->m_bDeleteWithWindow = FALSE;
    CCreateContext context;
    context.m_pNewViewClass = windowClass->pViewClass;
    context.m_pCurrentFrame = this;
    if (!child->LoadFrame(kReportAppChildResource, kReportChildStyle, this, &context, title,
                          static_cast<int>(kReportWizSheetIcon)))
    {
        DiscardUnloadedReportChild(child);
        return nullptr;
    }
    child->m_bDeleteWithWindow = TRUE;
    KeepReportTitle(*child, title);
    if (windowClass->initialUpdate)
        windowClass->initialUpdate(*child, request);
    else
        child->InitialUpdateFrame(nullptr, TRUE);
    if (!IsWindow(child->GetSafeHwnd()))
        return nullptr;
    if (windowClass->sheetIcon)
        if (HICON icon = windowClass->sheetIcon(pSheet))
            child->SetIcon(icon, TRUE);
    child->BringWindowToTop();
    NotifyWindowOpened(child);
    return child;
}

CVantrelMDIChildWndEx* CMainFrame::FindChildWindow(const CString& title)
{
    SyncTabbedMDIMode();
    // Titles are unique within a frame: every child the client area lists is looked at,
    // also one whose tab a group does not show yet.
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
    {
        CString text;
        child->GetWindowText(text);
        if (text == title)
            return child;
    }
    return nullptr;
}

CVantrelMDIChildWndEx* CMainFrame::FindChildWithView(const CRuntimeClass* viewClass)
{
    if (!viewClass)
        return nullptr;
    SyncTabbedMDIMode();
    const auto matches = [viewClass](CWnd* tab) -> CVantrelMDIChildWndEx*
    {
        auto* child = dynamic_cast<CVantrelMDIChildWndEx*>(tab);
        if (!child || !IsWindow(child->GetSafeHwnd()))
            return nullptr;
        CView* view = child->GetActiveView();
        return view && IsWindow(view->GetSafeHwnd()) && view->IsKindOf(viewClass) ? child : nullptr;
    };
    return FirstTabbedChildWhere(m_wndClientArea, matches);
}

CMenu* CMainFrame::FindSubMenu(CMenu* menu, const CString& text)
{
    if (!menu)
        return nullptr;
    for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    {
        CString item;
        menu->GetMenuString(static_cast<UINT>(i), item, MF_BYPOSITION);
        if (item.Left(250) == text)
            return menu->GetSubMenu(i);
    }
    return nullptr;
}

BOOL CMainFrame::RegisterModelessDialog(CVantrelDlg* pDialog, BOOL bShow)
{
    if (!pDialog || !pDialog->DoModeless())
        return FALSE;
    if (bShow)
    {
        pDialog->ShowWindowAndNotify(SW_SHOW);
        m_mapOpenDialogs[pDialog->GetSafeHwnd()] = pDialog;
    }
    return TRUE;
}
