#include "VantrelView.h"

#include "FindPaneLink.h"
#include "Hook.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "CListCtrl.h"
#include "CView.h"
#include "CWnd.h"
#include "ChildFrameViews.h"
#include "Clock.h"
#include "Globals.h"
#include "MessageRouting.h"
#include "ScreenCapture.h"
#include "UiIds.h"
#include "Util.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "ViewRecords.h"
#include "WinApp.h"
#include "WindowRouting.h"

#include <memory>

namespace
{
IVantrelWindow* AsVantrelWindow(CWnd* pWnd)
{
    return dynamic_cast<IVantrelWindow*>(pWnd);
}

bool IsKind(CWnd* pWnd, WindowKind kind)
{
    const IVantrelWindow* window = AsVantrelWindow(pWnd);
    return window && window->IsWindowKind(kind);
}

bool IsLive(CWnd* pWnd)
{
    return pWnd && pWnd->GetSafeHwnd() && IsWindow(pWnd->GetSafeHwnd());
}

// The process-wide main-window pair, filled on the first creation.
CWndPair g_mainWindow;
bool g_bMainWindowFilled = false;
} // namespace

void CVantrelView::SetOwnWnd(CWnd* pWnd)
{
    m_own.Set(pWnd);
}

CWnd* CVantrelView::GetOwnWnd() const
{
    return m_own.Get();
}

BOOL CVantrelView::IsValid() const
{
    return m_own.Handle() && IsWindow(m_own.Handle());
}

namespace
{
platform::Hook<IFindPane*(CMainFrameLink*, BOOL)> g_findPaneSource;

void PointFindPane(IFindPane* pane, int kind)
{
    pane->Reset();
    pane->SetSearchText(CString());
    pane->SetSearchedWindow(kind, CString());
}
} // namespace

void SetFindPaneSource(FindPaneSource source)
{
    g_findPaneSource.Set(std::move(source));
}

IFindPane* GetFrameFindPane(CMainFrameLink* frame, BOOL bCreate)
{
    const FindPaneSource source = g_findPaneSource.Get();
    return frame && source ? source(frame, bCreate) : nullptr;
}

int CVantrelView::ResetFindPane()
{
    IFindPane* pane = GetFrameFindPane(GetMainFrame(), FALSE);
    if (pane && pane->IsPaneVisible())
        PointFindPane(pane, m_nViewKind);
    return 0;
}

void CVantrelView::AttachFindPane()
{
    if (IFindPane* pane = GetFrameFindPane(GetMainFrame(), TRUE))
        PointFindPane(pane, m_nViewKind);
}

CMainFrameLink* CVantrelView::GetMainFrame()
{
    CWnd* frame = m_mainFrame.Get();
    if (!frame && platform::IsMainThread())
        return GetAppWnd();
    return dynamic_cast<CMainFrameLink*>(frame);
}

void CVantrelView::SetMainFramePointer(CWnd* pFrame)
{
    if (IsLive(pFrame))
        m_mainFrame.Set(pFrame);
    else
        m_mainFrame.Clear();
}

BOOL CVantrelView::SetFramePointers(CWnd* pFrame)
{
    if (IsKind(pFrame, WindowKind::MDIChildWndEx))
    {
        m_mdiChild.Set(pFrame);
        auto* views = dynamic_cast<IChildFrameViews*>(pFrame);
        SetMainFramePointer(views ? views->GetChildMainFrame() : nullptr);
        if (CWndPair* pair = ChildFramePair(AsVantrelWindow(pFrame)->GetWindowKind()))
        {
            pair->Set(pFrame);
            return TRUE;
        }
        VANTREL_LOG("CVantrelView::SetFramePointers(CWnd* pWnd) failed - unexpected pWnd type", LOG_ERROR,
                    "CVantrelView::SetFramePointers");
        return FALSE;
    }
    if (dynamic_cast<CMainFrameLink*>(pFrame))
    {
        SetMainFramePointer(pFrame);
        return TRUE;
    }
    VANTREL_LOG("CVantrelView::SetFramePointers(CWnd* pWnd) failed - pWnd !CMainFrame and !CVantrelMDIChildWndEx",
                LOG_ERROR, "CVantrelView::SetFramePointers");
    return FALSE;
}

CWndPair* CVantrelView::ChildFramePair(WindowKind kind)
{
    switch (kind)
    {
    case WindowKind::ChildWnd:
        return &m_childWnd;
    case WindowKind::SQLChildWnd:
        return &m_sqlChildWnd;
    case WindowKind::GraphWnd:
        return &m_graphWnd;
    case WindowKind::CSVGraphWnd:
        return &m_csvGraphWnd;
    case WindowKind::SplitterChildWnd:
        return &m_splitterChildWnd;
    case WindowKind::MergedWnd:
        return &m_mergedWnd;
    case WindowKind::SessionHistoryWnd:
        return &m_sessionHistoryWnd;
    default:
        return nullptr;
    }
}

CWnd* CVantrelView::GetChildFrame(WindowKind kind) const
{
    CWndPair* pair = const_cast<CVantrelView*>(this)->ChildFramePair(kind);
    return pair ? pair->Get() : nullptr;
}

BOOL CVantrelView::OnCreateHelper(CWnd*, CWnd* pWnd)
{
    m_own.Set(pWnd);
    if (!g_bMainWindowFilled && AfxGetApp())
    {
        g_bMainWindowFilled = true;
        g_mainWindow.Set(dynamic_cast<CWnd*>(GetAppWnd()));
    }
    BOOL ok = FALSE;
    if (pWnd)
    {
        CWnd* parent = pWnd->GetParent();
        const auto sheetOf = [this](CWnd* page, bool wizard)
        {
            CWnd* sheet = page ? page->GetParent() : nullptr;
            CWnd* frame = sheet ? sheet->GetParentFrame() : nullptr;
            const WindowKind kind = wizard ? WindowKind::WizardSheet : WindowKind::PropertySheet;
            if (!IsKind(sheet, kind) || !IsLive(sheet) || !frame)
                return FALSE;
            (wizard ? m_wizardSheet : m_propertySheet).Set(sheet);
            return SetFramePointers(frame);
        };
        if (dynamic_cast<CView*>(pWnd))
        {
            CWnd* frame = pWnd->GetParentFrame();
            ok = IsKind(frame, WindowKind::MDIChildWndEx) ? SetFramePointers(frame) : FALSE;
        }
        else if (IsKind(pWnd, WindowKind::Dialog))
        {
            m_dialog.Set(pWnd);
            ok = TRUE;
        }
        else
        {
            if (IsKind(parent, WindowKind::Dialog))
            {
                m_dialog.Set(parent);
                ok = TRUE;
            }
            else if (dynamic_cast<CMainFrameLink*>(parent) && IsKind(pWnd, WindowKind::Pane))
            {
                SetMainFramePointer(parent);
                ok = TRUE;
            }
            else if (IsKind(parent, WindowKind::PropertyPage))
                ok = sheetOf(parent, false);
            else if (IsKind(parent, WindowKind::WizardPage))
                ok = sheetOf(parent, true);

            if (IsKind(pWnd, WindowKind::PropertySheet) || IsKind(pWnd, WindowKind::WizardSheet))
            {
                const bool wizard = IsKind(pWnd, WindowKind::WizardSheet);
                (wizard ? m_wizardSheet : m_propertySheet).Set(pWnd);
                pWnd->GetWindowText(m_strCaption);
                CWnd* frame = pWnd->GetParentFrame();
                ok = frame ? SetFramePointers(frame) : FALSE;
            }
            else if (IsKind(pWnd, WindowKind::PropertyPage))
                ok = sheetOf(pWnd, false);
            else if (IsKind(pWnd, WindowKind::WizardPage))
                ok = sheetOf(pWnd, true);
            else if (IsKind(pWnd, WindowKind::VirtualListCtrl))
            {
                SetVirtualListCtrl(pWnd);
                ok = TRUE;
            }
        }
        if (ok && m_strCaption.IsEmpty() && IsKind(pWnd, WindowKind::Dialog))
            pWnd->GetWindowText(m_strCaption);
    }
    if (!ok)
    {
        VANTREL_LOG("CVantrelView::OnCreateHelper failed!", LOG_ERROR, "CVantrelView::OnCreateHelper");
        return FALSE;
    }
    if (!m_strCaption.IsEmpty())
        VANTREL_LOG("Creating " + m_strCaption, LOG_DEBUG, "CVantrelView::OnCreateHelper");
    return TRUE;
}

void CVantrelView::SetViewPointers()
{
    CWnd* own = m_own.Get();
    if (m_mergedWnd.IsSet() && own)
    {
        if (IsKind(own, WindowKind::SQLView))
            m_sqlView.Set(own);
        else if (IsKind(own, WindowKind::DataView))
            SetDataView(own);
        else if (IsKind(own, WindowKind::VirtualListView))
            SetListView(own);
        else if (IsKind(own, WindowKind::GraphView))
            m_graphView.Set(own);
        else if (IsKind(own, WindowKind::LegendView))
            m_legendView.Set(own);
        return;
    }
    const auto view = [](const CWndPair& frame, FrameViewRole role) -> CWnd*
    {
        auto* views = dynamic_cast<IChildFrameViews*>(frame.Get());
        return views ? views->GetFrameView(role) : nullptr;
    };
    if (m_childWnd.Get())
        m_propertySheet.Set(view(m_childWnd, FrameViewRole::HostedSheet));
    else if (m_sqlChildWnd.Get())
    {
        m_sqlView.Set(view(m_sqlChildWnd, FrameViewRole::SQLView));
        SetDataView(view(m_sqlChildWnd, FrameViewRole::DataView));
        m_treeDataView.Set(view(m_sqlChildWnd, FrameViewRole::TreeDataView));
    }
    else if (m_graphWnd.Get())
    {
        m_graphView.Set(view(m_graphWnd, FrameViewRole::GraphView));
        m_legendView.Set(view(m_graphWnd, FrameViewRole::LegendView));
        CWnd* cache = view(m_graphWnd, FrameViewRole::CachePane);
        SetGraphCacheView(cache);
        SetListView(cache);
    }
    else if (m_splitterChildWnd.Get())
    {
        SetSplitterPaneA(view(m_splitterChildWnd, FrameViewRole::SplitterPaneA));
        CWnd* paneB = view(m_splitterChildWnd, FrameViewRole::SplitterPaneB);
        SetSplitterPaneB(paneB);
        if (IsKind(paneB, WindowKind::VirtualListView))
            SetListView(paneB);
    }
    if (own && IsKind(own, WindowKind::VirtualListView))
        SetListView(own);
    else if (own && IsKind(own, WindowKind::TreeDataView))
        m_treeDataView.Set(own);
}

void CVantrelView::NotifyActiveViewKind()
{
    CMainFrameLink* frame = GetMainFrame();
    if (frame && frame->IsValidFrame())
        frame->NotifyActiveViewKind(m_nViewKind);
}

void CVantrelView::SetListView(CWnd* pWnd)
{
    if (IsLive(pWnd) && IsKind(pWnd, WindowKind::VirtualListView))
        m_listView.Set(pWnd);
    else
        m_listView.Clear();
}

void CVantrelView::SetVirtualListCtrl(CWnd* pWnd)
{
    if (IsLive(pWnd) && IsKind(pWnd, WindowKind::VirtualListCtrl))
    {
        m_virtualListCtrl.Set(pWnd);
        SetListCtrl(pWnd);
    }
    else
        m_virtualListCtrl.Clear();
}

void CVantrelView::SetListCtrl(CWnd* pWnd)
{
    if (IsLive(pWnd) && dynamic_cast<CListCtrl*>(pWnd))
    {
        m_listCtrl.Set(pWnd);
        return;
    }
    m_listCtrl.Clear();
    m_listView.Clear();
    m_virtualListCtrl.Clear();
    m_dataView.Clear();
    m_treeDataView.Clear();
}

void CVantrelView::SetGraphCacheView(CWnd* pWnd)
{
    if (IsLive(pWnd) && IsKind(pWnd, WindowKind::GraphCacheView))
        m_graphCacheView.Set(pWnd);
    else
        m_graphCacheView.Clear();
    SetListView(m_graphCacheView.Get());
}

void CVantrelView::SetDataView(CWnd* pWnd)
{
    if (IsLive(pWnd) && IsKind(pWnd, WindowKind::DataView))
        m_dataView.Set(pWnd);
    else
        m_dataView.Clear();
    SetListView(m_dataView.Get());
}

void CVantrelView::SetTreeDataView(CWnd* pWnd)
{
    if (IsLive(pWnd) && IsKind(pWnd, WindowKind::TreeDataView))
        m_treeDataView.Set(pWnd);
    else
        m_treeDataView.Clear();
}

void CVantrelView::SetSplitterPaneA(CWnd* pWnd)
{
    m_splitterPaneA.Set(pWnd);
    SetListView(m_splitterPaneA.Get());
}

CWnd* CVantrelView::LiveSheet(const CWndPair& pair, BOOL bCheckThread) const
{
    CWnd* sheet = pair.Get(bCheckThread);
    const auto* view = dynamic_cast<CVantrelView*>(sheet);
    return sheet && !(view && view->IsBusy()) ? sheet : nullptr;
}

CWnd* CVantrelView::GetPropertySheet(BOOL bCheckThread) const
{
    return LiveSheet(m_propertySheet, bCheckThread);
}

CWnd* CVantrelView::GetWizardSheet(BOOL bCheckThread) const
{
    return LiveSheet(m_wizardSheet, bCheckThread);
}

CWnd* CVantrelView::GetListObject(BOOL bCheckThread) const
{
    if (CWnd* list = m_virtualListCtrl.Get(bCheckThread))
        return list;
    return m_listView.Get(bCheckThread);
}

void CVantrelView::SetFindIndex(int nIndex)
{
    m_nFindIndex = nIndex >= 0 && nIndex < static_cast<int>(m_vecFindHits.size()) ? nIndex : -1;
}

void CVantrelView::ClearFindState(BOOL, BOOL bKeepHits)
{
    if (g_bAppShuttingDown)
        return;
    m_nFindStart = -1;
    m_nFindEnd = -1;
    m_strFindText.Empty();
    m_findWnd.Clear();
    if (!bKeepHits)
    {
        m_nFindIndex = -1;
        m_vecFindHits.clear();
    }
}

CString CVantrelView::GetConnectionText()
{
    m_strConnectionText.Empty();
    CMainFrameLink* frame = GetMainFrame();
    const CString system = frame ? frame->GetSystemName() : CString();
    if (!system.IsEmpty())
        m_strConnectionText =
            CVantrelRPCMgr::GetConnectionText(system, 0) + "  " + CVantrelDBConnectionMap::GetConnectionText(system, 0);
    return m_strConnectionText;
}

void CVantrelView::AddTiming(const CString& text, BOOL bRestart)
{
    if (m_nTimingStart == 0)
        return;
    const ULONGLONG now = GetTickCount64();
    m_vecTimings.push_back({text, now <= m_nTimingStart ? 0 : now - m_nTimingStart});
    if (bRestart)
        m_nTimingStart = now;
}

CString CVantrelView::GetTimingText(BOOL bClear)
{
    CString text;
    for (const CTiming& timing : m_vecTimings)
        if (timing.m_nMilliseconds != 0)
        {
            CString entry;
            entry.Format("%s (%llu ms)  ", timing.m_strText.GetString(),
                         static_cast<unsigned long long>(timing.m_nMilliseconds));
            text += entry;
        }
    if (bClear)
        m_vecTimings.clear();
    return text;
}

void CVantrelView::SetBusy(BOOL bBusy, BOOL bLog)
{
    m_bBusy = bBusy;
    if (!IsValid() || !GetMainFrame())
        return;
    if (bBusy && bLog)
    {
        CString text = "Loading";
        switch (m_nViewKind)
        {
        case kViewTable:
            text += " table";
            break;
        case kViewGraph:
            text += " graph";
            break;
        case kViewPage:
            text += " page";
            break;
        case kViewWizardPage:
            text += " wizard page";
            break;
        case kViewDialog:
            text += " dialog";
            break;
        case kViewTreeTable:
            text += " tree table";
            break;
        default:
            break;
        }
        VANTREL_LOG(text, LOG_DEBUG, "CVantrelView::SetBusy");
    }
    // The windows manager shows the state of the child frame that hosts the window.
    CWnd* own = GetOwnWnd();
    CWnd* frame = own ? own->GetParentFrame() : nullptr;
    if (IsKind(frame, WindowKind::MDIChildWndEx))
        GetMainFrame()->NotifyWindowStateChanged(frame->GetSafeHwnd(), bBusy ? "Busy" : "Ready");
}

LRESULT CVantrelView::OnPostedMsgBox(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CPostedMsgBox> record(reinterpret_cast<CPostedMsgBox*>(lParam));
    CWnd* own = GetOwnWnd();
    if (record && own)
        MsgBox(AsVantrelWindow(own), record->m_strText, record->m_nType, record->m_strCaption, record->m_nKind,
               record->m_nValue, record->m_bFlag);
    return 0;
}

LRESULT CVantrelView::OnProgress(WPARAM wParam, LPARAM lParam)
{
    const auto count = static_cast<LONG_PTR>(lParam);
    if (count == -1 && platform::IsMainThread())
    {
        SetListConnecting(wParam ? TRUE : FALSE);
        return 0;
    }
    const HWND main = GetAppWndHwnd();
    if (count < 0 || !main)
        return 0;
    auto* record = new CProgressRecord;
    record->m_nCount = static_cast<int>(count);
    record->m_strText = wParam ? "Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
                                 "minute to reestablish connection."
                               : "Working";
    if (!::PostMessage(main, WM_VANTREL_PROGRESS_RECORD, wParam, reinterpret_cast<LPARAM>(record)))
        delete record;
    return 0;
}

LRESULT CVantrelView::OnMessageBarText(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CMessageBarText> record = TakeMessageBarText(lParam);
    CWnd* own = GetOwnWnd();
    if (record && own)
    {
        CUtil util(AsVantrelWindow(own));
        util.SetError(AsVantrelWindow(own), record->m_strText, record->m_iKind);
    }
    return 0;
}

LRESULT CVantrelView::OnGetViewClassName(WPARAM, LPARAM lParam)
{
    auto* name = reinterpret_cast<CString*>(lParam);
    if (name && GetOwnWnd())
        *name = m_strName;
    return 1;
}

LRESULT CVantrelView::OnGetOwningFrameHwnd(WPARAM, LPARAM)
{
    CWnd* own = GetOwnWnd();
    if (!own)
        return 0;
    return reinterpret_cast<LRESULT>(GetOwningMainFrameHwnd(AsVantrelWindow(own)));
}

LRESULT CVantrelView::ForwardToLinkedWindow(WPARAM wParam, LPARAM lParam)
{
    std::unique_ptr<CLinkedRecord> record(reinterpret_cast<CLinkedRecord*>(lParam));
    CWnd* view = GetSQLView();
    if (record && view && view->IsWindowVisible() &&
        view->PostMessage(WM_VANTREL_FORWARD_LINKED, wParam, reinterpret_cast<LPARAM>(record.get())))
        record.release();
    return 0;
}

BOOL CVantrelView::OnCopyScreen(HWND hWnd, int bToFile, const CString& strFile)
{
    HWND target = hWnd && IsWindow(hWnd) ? hWnd : (IsValid() ? m_own.Handle() : nullptr);
    if (!target)
        return FALSE;
    return CScreenCapture::CopyScreen(target, bToFile ? TRUE : FALSE, strFile);
}

void CVantrelView::SetListConnecting(BOOL bConnecting)
{
    m_bListConnecting = bConnecting;
    if (CWnd* list = GetListObject(FALSE))
        list->Invalidate(TRUE);
}

void CVantrelView::RequestTabPreview(const CString& text)
{
    if (m_bNoTabPreview)
        return;
    if (auto* frame = dynamic_cast<IChildFrameViews*>(GetMDIChild()))
        frame->RequestTabPreview(text);
}
