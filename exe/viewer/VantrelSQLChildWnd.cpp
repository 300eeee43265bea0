#include "VantrelSQLChildWnd.h"

#include "AppLog.h"
#include "CCreateContext.h"
#include "ChildFrameView.h"
#include "FramesIds.h"
#include "MainFrm.h"
#include "MessageRouting.h"
#include "ReportWindowClasses.h"
#include "VantrelChildWnd.h"
#include "VantrelDataView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLView.h"
#include "VirtualDataManager.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CVantrelSQLChildWnd, CVantrelMDIChildWndEx)

BEGIN_MESSAGE_MAP(CVantrelSQLChildWnd, CVantrelMDIChildWndEx)
ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kSQLChildPaneStyle = WS_CHILD | WS_VISIBLE;
constexpr int kEditorRow = 0;
constexpr int kTableRow = 1;

const CRuntimeClass*& TreeTableViewClass()
{
    static const CRuntimeClass* viewClass = nullptr;
    return viewClass;
}
} // namespace

void RegisterTreeTableViewClass(const CRuntimeClass* viewClass)
{
    TreeTableViewClass() = viewClass;
    // A merged window's joined tree tables take the class too.
    if (const CReportWindowClass* registered = FindReportWindowClass(kSQLChildWndClass))
    {
        CReportWindowClass windowClass = *registered;
        windowClass.pTreeTableView = viewClass;
        RegisterReportWindowClass(kSQLChildWndClass, windowClass);
    }
}

const CRuntimeClass* GetTreeTableViewClass()
{
    return TreeTableViewClass();
}

CVantrelSQLChildWnd::CVantrelSQLChildWnd(BOOL editPane, BOOL treeTable)
    : m_bEditorShown(editPane), m_bTreeTable(treeTable && TreeTableViewClass() ? TRUE : FALSE)
{
}

CVantrelSQLChildWnd::~CVantrelSQLChildWnd()
{
    // The views went with the window; the definition they showed goes now.
    DisposeReportDefinition(m_pDefinition);
}

void CVantrelSQLChildWnd::TakeDefinition(CVantrelQueryDefinition* definition)
{
    if (definition == m_pDefinition)
        return;
    DisposeReportDefinition(m_pDefinition);
    m_pDefinition = definition;
}

BOOL CVantrelSQLChildWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context)
{
    if (!m_wndSplitter.CreateStatic(this, 2, 1, kSQLChildPaneStyle, AFX_IDW_PANE_FIRST))
        return FALSE;
    if (!m_wndSplitter.CreateView(kEditorRow, 0, RUNTIME_CLASS(CVantrelSQLView), CSize(100, kEditorHeight), context) ||
        !m_wndSplitter.CreateView(kTableRow, 0, m_bTreeTable ? TreeTableViewClass() : RUNTIME_CLASS(CVantrelDataView),
                                  CSize(100, 100), context))
    {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    ShowSQLPane(m_bEditorShown);
    return TRUE;
}

CVantrelSQLView* CVantrelSQLChildWnd::GetSQLView()
{
    return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<CVantrelSQLView*>(m_wndSplitter.GetPane(kEditorRow, 0))
                                       : nullptr;
}

CVantrelDataView* CVantrelSQLChildWnd::GetDataView()
{
    return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<CVantrelDataView*>(m_wndSplitter.GetPane(kTableRow, 0))
                                       : nullptr;
}

CView* CVantrelSQLChildWnd::GetTableView()
{
    return m_wndSplitter.GetSafeHwnd() ? dynamic_cast<CView*>(m_wndSplitter.GetPane(kTableRow, 0)) : nullptr;
}

CString CVantrelSQLChildWnd::GetEditorText()
{
    CVantrelSQLView* editor = GetSQLView();
    return editor ? editor->GetSQLText() : CString();
}

CWnd* CVantrelSQLChildWnd::GetFrameView(FrameViewRole role)
{
    if (role == FrameViewRole::SQLView)
        return GetSQLView();
    if (role == FrameViewRole::DataView)
        return GetDataView();
    if (role == FrameViewRole::TreeDataView)
        return m_bTreeTable ? GetTableView() : nullptr;
    return nullptr;
}

void CVantrelSQLChildWnd::ShowSQLPane(BOOL show)
{
    m_bEditorShown = show;
    if (!m_wndSplitter.GetSafeHwnd())
        return;
    // A row below its minimum collapses: the hidden editor takes no room.
    m_wndSplitter.SetRowInfo(kEditorRow, show ? kEditorHeight : 0, show ? 0 : 1);
    m_wndSplitter.RecalcLayout();
}

void CVantrelSQLChildWnd::HighlightErrorPosition(int position, int length)
{
    CVantrelSQLView* editor = GetSQLView();
    if (!editor || position < 0)
        return;
    if (!m_bEditorShown)
        ShowSQLPane(TRUE);
    editor->SelectRange(position, position + (length > 0 ? length : 1));
}

void CVantrelSQLChildWnd::OnClose()
{
    constexpr const char* kFunction = "CVantrelSQLChildWnd::OnClose";
    if (!AfxGetApp())
        return;
    // The editor is judged by the table below it.
    CView* judged = GetActiveView();
    if (judged && judged == GetSQLView())
    {
        judged = GetTableView();
        if (!judged)
        {
            VANTREL_LOG("CVantrelSQLChildWnd::OnClose() - table view is NULL", LOG_ERROR, kFunction);
            return;
        }
    }
    auto* part = dynamic_cast<IChildFrameView*>(judged);
    CWnd* cancelTarget = nullptr;
    CVirtualDataManager* manager = part ? part->GetCloseDataManager(cancelTarget) : nullptr;
    if (!manager)
    {
        CVantrelMDIChildWndEx::OnClose();
        return;
    }
    if (manager->m_dwSignature != CVirtualDataManager::kSignature)
    {
        VANTREL_LOG("CVantrelSQLChildWnd::OnClose() - bad pointer", LOG_ERROR, kFunction);
        return;
    }
    if (manager->IsCanceling())
    {
        VANTREL_LOG("CVantrelSQLChildWnd::OnClose() - abort - already canceling", LOG_ERROR, kFunction);
        return;
    }
    if (manager->IsRunning())
    {
        VANTREL_LOG("CVantrelSQLChildWnd::OnClose() - PostMessage  WM_CANCELSQL", LOG_DEBUG, kFunction);
        if (CWnd* target = cancelTarget ? cancelTarget : judged; target && target->GetSafeHwnd())
            target->PostMessage(WM_VANTREL_CANCEL_SQL, 0, 0);
        return;
    }
    // Fetching rows: the close waits for the fetch to end.
    if (manager->IsBusy())
        return;
    CVantrelMDIChildWndEx::OnClose();
    VANTREL_LOG("CVantrelSQLChildWnd::OnClose() end", LOG_INFO, kFunction);
}

BOOL CVantrelSQLChildWnd::Reconnect(CString system)
{
    CVantrelDataView* view = GetDataView();
    if (!view || !view->IsValid())
        return FALSE;
    view->SetSystem(system);
    return TRUE;
}

BOOL CVantrelSQLChildWnd::OwnsView(CView* view)
{
    CWnd* window = view;
    return window && (window == GetSQLView() || window == GetTableView());
}

void CVantrelSQLChildWnd::RefreshViews()
{
    if (CView* view = GetTableView())
        view->Invalidate();
}

void CVantrelSQLChildWnd::ApplyTitleFormat()
{
    if (!m_pDefinition || !m_pDefinition->IsValid() || m_pDefinition->m_strParameterizedTitle.IsEmpty())
        return;
    const CString title = m_pDefinition->FormatTitle(m_pDefinition->m_strParameterizedTitle, nullptr);
    CString caption;
    GetWindowText(caption);
    // The window's number stays in front of the new title.
    const int space = caption.Find(' ');
    const CString number = space > 0 ? caption.Left(space + 1) : CString();
    SetWindowTitle((number + title).GetString());
}

void CVantrelSQLChildWnd::GetBookmarkPlaceholders(CString& system, CString& library, CString& collection)
{
    if (!m_pDefinition)
        return;
    system = m_pDefinition->m_strSystemName;
    library = m_pDefinition->GetLibraryName();
    collection = m_pDefinition->GetCollectionName();
}

void RegisterSQLChildWindowClass()
{
    CReportWindowClass windowClass;
    windowClass.makeFrame = [](const CReportWindowRequest& request) -> CVantrelMDIChildWndEx*
    { return new CVantrelSQLChildWnd(request.bEditPane, request.bTreeTable); };
    windowClass.pViewClass = RUNTIME_CLASS(CVantrelDataView);
    windowClass.activeView = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest&) -> CView*
    { return dynamic_cast<CVantrelSQLChildWnd&>(frame).GetTableView(); };
    windowClass.initialUpdate = [](CVantrelMDIChildWndEx& frame, const CReportWindowRequest& request) -> BOOL
    {
        auto& child = dynamic_cast<CVantrelSQLChildWnd&>(frame);
        child.TakeDefinition(request.pDefinition);
        CView* table = child.GetTableView();
        if (!table)
            return FALSE;
        if (CVantrelSQLView* editor = child.GetSQLView())
            editor->OnInitialUpdate();
        child.SetActiveView(table, FALSE);
        child.InitialUpdateFrame(request.pDefinition, TRUE);
        return IsWindow(child.GetSafeHwnd());
    };
    windowClass.isWindowOfClass = [](CWnd* window) -> BOOL
    { return dynamic_cast<CVantrelSQLChildWnd*>(window) != nullptr; };
    windowClass.pEditorView = RUNTIME_CLASS(CVantrelSQLView);
    windowClass.pTableView = RUNTIME_CLASS(CVantrelDataView);
    windowClass.pTreeTableView = TreeTableViewClass();
    windowClass.showsTreeTable = [](CVantrelMDIChildWndEx& frame) -> BOOL
    { return dynamic_cast<CVantrelSQLChildWnd&>(frame).IsTreeTable(); };
    windowClass.shownDefinition = [](CVantrelMDIChildWndEx& frame) -> CVantrelQueryDefinition*
    { return dynamic_cast<CVantrelSQLChildWnd&>(frame).GetDefinition(); };
    windowClass.dataBusy = [](CVantrelMDIChildWndEx& frame) -> BOOL
    {
        CVantrelDataView* view = dynamic_cast<CVantrelSQLChildWnd&>(frame).GetDataView();
        return view && view->IsListBusy();
    };
    windowClass.reportConnectionInUse = [](CVantrelMDIChildWndEx& frame, const CString& operation)
    {
        if (CVantrelDataView* view = dynamic_cast<CVantrelSQLChildWnd&>(frame).GetDataView())
            view->ReportConnectionInUse(operation);
    };
    windowClass.setCompareOptions = [](CVantrelMDIChildWndEx& frame, BOOL compare, BOOL scroll, BOOL, BOOL)
    {
        if (CVantrelDataView* view = dynamic_cast<CVantrelSQLChildWnd&>(frame).GetDataView())
        {
            view->SetCompared(compare);
            view->SetSyncScroll(scroll);
        }
    };
    windowClass.viewRecord = [](CView& view) -> long
    {
        auto* table = dynamic_cast<CVantrelDataView*>(&view);
        return table ? table->GetRecPosition() : 0;
    };
    windowClass.syncViewRecord = [](CView& view, long record)
    {
        if (auto* table = dynamic_cast<CVantrelDataView*>(&view))
            table->SetRecPosition(record, true);
    };
    RegisterReportWindowClass(kSQLChildWndClass, windowClass);
}

CString CVantrelSQLChildWnd::GetWindowSetBlock()
{
    CVantrelDataView* view = GetDataView();
    return WindowSetBlockOf(view ? view->GetDefinition() : nullptr);
}
