#include "VantrelDlg.h"

#include "DialogScroller.h"
#include "DocumentOpener.h"
#include "FramelessWindow.h"
#include "KBDocumentLink.h"
#include "PreferenceDefaults.h"
#include "Screen.h"
#include "ThreadHelpers.h"

#include <QtGui/QPixmap>

#include "AppLog.h"
#include "AppWndLink.h"
#include "CCmdUI.h"
#include "CDC.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "ClipboardFormats.h"
#include "Clock.h"
#include "CopyOptions.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "IOwnedList.h"
#include "KnowledgeBaseLink.h"
#include "LocalFileHelpers.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NonClientMessages.h"
#include "PendingSnapshot.h"
#include "Screen.h"
#include "UiIds.h"
#include "UiResourceIds.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>

#include <atomic>
#include <memory>

IMPLEMENT_DYNAMIC(CVantrelDlg, CDialogEx)

BEGIN_MESSAGE_MAP(CVantrelDlg, CDialogEx)
ON_WM_SIZE()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_MOUSEWHEEL()
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_WM_GETMINMAXINFO()
ON_WM_ENTERSIZEMOVE()
ON_WM_EXITSIZEMOVE()
ON_WM_CTLCOLOR()
ON_WM_ACTIVATE()
ON_WM_CONTEXTMENU()
ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSizeMsg)
ON_MESSAGE(WM_VANTREL_DEFERRED_INIT, OnDeferredInit)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinished)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwningFrameMsg)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
ON_MESSAGE(WM_VANTREL_SESSION_SNAPSHOT, OnSessionSnapshotMsg)
ON_BN_CLICKED(ID_MESSAGE_BAR_YES, OnMessageBarYes)
ON_BN_CLICKED(ID_MESSAGE_BAR_NO, OnMessageBarNo)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyAsHTMLCommand)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_UPDATE_COMMAND_UI(ID_SAVE_TO_KB, OnUpdateSaveToKB)
ON_COMMAND(ID_TOGGLE_MAXIMIZE, OnToggleMaximize)
ON_COMMAND(ID_VANTREL_HELP, OnHelp)
END_MESSAGE_MAP()

namespace
{
constexpr int kScrollMargin = 150;
constexpr int kCaptionInset = 16;
// More matching bookmarks than this go into a submenu of their own.
constexpr int kBookmarkPopupThreshold = 5;
constexpr const char* kDlgInterfaceInUse = "Interface already in use.";

std::function<void(CVantrelDlg::ProgramKey)> g_programKeyHandler;

COLORREF MessageBarColor(const CString& text, int kind)
{
    return text.IsEmpty() ? g_crWindow : MessageBarKindColor(kind);
}
} // namespace

void CVantrelDlg::SetKnowledgeBaseAvailable(bool available)
{
    ::SetKnowledgeBaseAvailable(available);
}
bool CVantrelDlg::IsKnowledgeBaseAvailable()
{
    return ::IsKnowledgeBaseAvailable();
}
void CVantrelDlg::SetProgramKeyHandler(std::function<void(ProgramKey)> handler)
{
    g_programKeyHandler = std::move(handler);
}

CVantrelDlg::CVantrelDlg(UINT templateId, CWnd* parent) : CVantrelDlg(templateId, CString(), parent, FALSE) {}

CVantrelDlg::CVantrelDlg(UINT templateId, const CString& systemName, CWnd* parent, BOOL hidden)
    : CDialogEx(templateId, parent), CVantrelResizer(this, 0), m_strSystemName(systemName), m_nTemplateID(templateId),
      m_bHidden(hidden)
{
    m_nViewKind = kViewDialog;
    if (parent && parent->GetSafeHwnd())
        m_hWndParent = parent->GetSafeHwnd();
}

CVantrelDlg::~CVantrelDlg()
{
    RemoveScroller();
    delete m_pMessageBar;
}

CString CVantrelDlg::GetViewInfo(CString& strSecond)
{
    strSecond.Empty();
    return CString();
}

CMainFrameLink* CVantrelDlg::GetMainFrame()
{
    CWnd* parent = m_pParentWnd && m_pParentWnd->GetSafeHwnd() ? m_pParentWnd : nullptr;
    if (auto* window = dynamic_cast<IVantrelWindow*>(parent); window && GetSafeHwnd())
        return GetOwningMainFrame(window);
    return CVantrelView::GetMainFrame();
}

BOOL CVantrelDlg::IsBusy() const
{
    if (!GetSafeHwnd())
        return FALSE;
    return CVantrelView::IsBusy();
}

BOOL CVantrelDlg::IsSQLRunning()
{
    IDialogDataSource* data = GetDataManager();
    return data && (data->IsRunning() || data->IsCanceling());
}

BOOL CVantrelDlg::CancelRunningSQL()
{
    if (!IsSQLRunning())
        return FALSE;
    IDialogDataSource* data = GetDataManager();
    if (!data->IsCanceling())
        data->CancelSQL();
    return TRUE;
}

BOOL CVantrelDlg::OnInitDialog()
{
    ModifyStyle(WS_CAPTION, 0);
    // The caption bar is the dialog's caption: the frameless window draws none beside it.
    platform::SetFramelessMetrics(this, platform::kFramelessBorder, 0);
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    CDialogEx::OnInitDialog();
    SetOwnWnd(this);
    if (!GetSafeHwnd())
    {
        m_bInitDone = TRUE;
        SetError("Unable to initialize dialog", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    if (!m_wndCaptionBar.Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, this, ID_CAPTION_BAR, -1, FALSE))
        return FALSE;
    // The dialog's own small icon replaces the program's.
    if (HICON icon = GetIcon(FALSE))
        m_wndCaptionBar.SetIcon(icon, CMFCCaptionBar::ALIGN_LEFT);
    if (m_bModal)
        m_wndCaptionBar.m_clrBarBackground = g_crHighlight;
    m_wndCaptionBar.SetCaptionButton(0, "   ", IDCANCEL, CMFCCaptionBar::ALIGN_RIGHT);
    int element = 1;
    if (GetStyle() & WS_MAXIMIZEBOX)
        m_wndCaptionBar.SetCaptionButton(element++, "   ", ID_TOGGLE_MAXIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    if (GetStyle() & WS_MINIMIZEBOX)
        m_wndCaptionBar.SetCaptionButton(element, "   ", ID_TOGGLE_MINIMIZE, CMFCCaptionBar::ALIGN_RIGHT);
    CString title;
    GetWindowText(title);
    SetTitleWithSystem(title);
    m_wndCaptionBar.RecalcLayout();
    InitResizer();
    if (m_pModalFrame)
    {
        m_hRegistered = GetSafeHwnd();
        m_pModalFrame->RegisterModalDialog(m_hRegistered, this);
    }
    PostMessage(WM_VANTREL_DEFERRED_INIT);
    return TRUE;
}

LRESULT CVantrelDlg::OnDeferredInit(WPARAM, LPARAM)
{
    if (!DoInitStart())
        return 0;
    RepositionControls(TRUE);
    if (DoInit())
        DoInitEnd();
    return 0;
}

BOOL CVantrelDlg::DoInit()
{
    if (platform::IsMainThread())
        SetCursor(LoadCursor(nullptr, IDC_WAIT));
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    // A dialog taller or wider than the desktop, less a margin, scrolls over a virtual size.
    RemoveScroller();
    m_pScroller = new CDialogScroller(FALSE);
    m_pScroller->Attach(this);
    const CSize display = CDialogScroller::OversizeDisplaySize(
        CSize(window.Width(), window.Height()), CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
    if (display.cx > 0)
        m_pScroller->SetDisplaySize(display.cx, display.cy);
    const int captionHeight = m_wndCaptionBar.CalcFixedLayout(FALSE, TRUE).cy;
    m_wndCaptionBar.SetWindowPos(nullptr, 0, 0, window.Width() - kCaptionInset, captionHeight,
                                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CVantrelFont* font = GetResizerFont())
        ApplyFont(font);
    if (m_pScroller && GetSafeHwnd())
        m_pScroller->UpdateScrollInfo();
    UpdateData(FALSE);
    // A modal dialog whose OnInitDialog still waits on the host is shown by DoModal once it
    // returns, and only if it did not end itself there.
    if (!m_bHidden && !(IsModal() && m_bInInitDialog))
        ShowWindow(SW_SHOW);
    // The caption bar and the message bar under it lie over the template's client area,
    // which stays whole below them: a message never covers a control.
    MoveControlsBelowBar(captionHeight + m_nLineHeight);
    GetClientRect(&client);
    if (!m_pMessageBar)
        m_pMessageBar = new CVantrelCStatic;
    if (!m_pMessageBar->GetSafeHwnd() &&
        m_pMessageBar->Create("Static", "", WS_CHILD | SS_LEFT | SS_NOPREFIX,
                              CRect(kMessageBarLeft, captionHeight, client.Width(), captionHeight + m_nLineHeight),
                              this, ID_MESSAGE_BAR))
    {
        m_pMessageBar->SetBkColor(g_crGrey);
        m_pMessageBar->SetTextColor(g_crBlack);
        m_pMessageBar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        SetMessageBar(m_pMessageBar);
    }
    if (!m_bHidden)
        RestoreWindowPosition();
    return TRUE;
}

BOOL CVantrelDlg::DoInitEnd()
{
    if (!GetSafeHwnd())
    {
        VANTREL_LOG("CVantrelDlg::DoInitEnd failed - invalid HWND", LOG_DEBUG, "CVantrelDlg::DoInitEnd");
        return FALSE;
    }
    m_bInitDone = TRUE;
    RepositionControls(TRUE);
    if (platform::IsMainThread())
        SetError("", 0, 0, 0, FALSE, FALSE);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    if (!m_strPendingMessage.IsEmpty())
    {
        const CString pending = m_strPendingMessage;
        m_strPendingMessage.Empty();
        SetError(pending, 0, 0, 0, FALSE, FALSE);
    }
    Invalidate(TRUE);
    UpdateWindow();
    LogMsg("DoInitEnd completed");
    return TRUE;
}

void CVantrelDlg::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelResizer::InitResizeLayout(bFirstPass);
}

void CVantrelDlg::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (!pFont || !GetSafeHwnd())
        return;
    SetFont(pFont, FALSE);
    for (CWnd* child : GetChildren())
        if (child != m_pMessageBar)
            child->SetFont(pFont, FALSE);
    InitResizeLayout(FALSE);
    RepositionControls(TRUE);
    RefreshList();
    Invalidate(TRUE);
}

void CVantrelDlg::SetTitleWithSystem(const CString& text)
{
    CString title = text;
    if (title.IsEmpty())
    {
        GetWindowText(title);
        title = AppendSystemName(title);
    }
    SetWindowText(title);
    if (m_wndCaptionBar.GetSafeHwnd())
        m_wndCaptionBar.SetText(title);
}

void CVantrelDlg::LogMsg(const CString& what)
{
    CString title;
    if (GetSafeHwnd())
        GetWindowText(title);
    if (title.IsEmpty())
        return;
    VANTREL_LOG(title + " - " + what, LOG_DEBUG, "CVantrelDlg::LogMsg");
}

void CVantrelDlg::ClearLoadingMessage()
{
    if (m_bShowingLoadingText)
        SetError("", 1, 0, 0, FALSE, FALSE);
    m_bShowingLoadingText = FALSE;
}

int CVantrelDlg::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    if (m_bSuppressErrors)
        return 0;
    if (!m_bInitDone && (text.IsEmpty() || kind == 1))
        return 0;
    CMainFrameLink* frame = GetMainFrame();
    if (!IsSignonDialog() && !platform::IsMainThread())
    {
        if (frame)
            PostMessageBarText(text, frame->GetWindowHandle(), kind);
        return 0;
    }
    if (!m_bInitDone || !GetSafeHwnd())
    {
        if (frame && frame->IsFrameReady())
            frame->SetError(text, kind, value, type, FALSE, FALSE);
        return 0;
    }
    CString shown = text;
    shown.Replace("\r\n", " ");
    CVantrelCStatic* bar = dynamic_cast<CVantrelCStatic*>(GetMessageBar());
    // The same text again leaves the line, and the frame's history, as they are.
    const bool repeated = bar && !shown.IsEmpty() && bar->IsWindowVisible() && bar->GetText() == shown &&
                          kind == m_nErrorKind && value == m_nErrorCode && !IsYesNoQuestion(type);
    if (repeated)
        return 0;
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    if (!bar)
    {
        m_strPendingMessage = text;
        return 0;
    }
    bar->SetWindowText(shown);
    FitMessageBar(*bar, shown);
    bar->SetBkColor(MessageBarColor(shown, kind));
    bar->SetTextColor(g_crBlack);
    bar->ShowWindow(shown.IsEmpty() ? SW_HIDE : SW_SHOW);
    if (!shown.IsEmpty())
        bar->BringWindowToTop();
    if (value != 0)
        Highlight(value);
    else if (m_nHighlightID != 0)
        Highlight(0);
    // A question keeps its buttons whatever icon it names.
    if (IsYesNoQuestion(type))
        return CreateYesNoButtons(this, wait);
    return 0;
}

void CVantrelDlg::Highlight(int id)
{
    if (id == 0)
    {
        m_nEndedHighlightID = m_nHighlightID;
        m_nHighlightID = 0;
        if (CWnd* ended = GetDlgItem(m_nEndedHighlightID))
            ended->Invalidate(TRUE);
        return;
    }
    m_nHighlightID = id;
    if (CWnd* control = GetDlgItem(id))
    {
        control->SetFocus();
        control->Invalidate(TRUE);
    }
}

HBRUSH CVantrelDlg::OnCtlColor(CDC* dc, CWnd* control, UINT)
{
    const int id = control ? control->GetDlgCtrlID() : 0;
    if (id != 0 && id == m_nHighlightID)
    {
        dc->SetBkColor(g_crHighlight);
        return g_brHighlight;
    }
    if (id != 0 && id == m_nEndedHighlightID)
    {
        m_nEndedHighlightID = 0;
        dc->SetBkColor(g_crWindow);
        return g_brWindow;
    }
    if (!m_vecFindMatches.empty() && m_nCurrentFindMatch >= 0 &&
        m_nCurrentFindMatch < static_cast<int>(m_vecFindMatches.size()))
    {
        const bool editTarget = m_nFindTargetKind == kFindEdit || m_nFindTargetKind == kFindRichEdit;
        if (editTarget)
        {
            if (id == m_nFindTargetID)
            {
                dc->SetBkColor(g_crYellow);
                return g_brYellow;
            }
        }
        else
        {
            for (size_t i = 0; i < m_vecFindMatches.size(); ++i)
            {
                if (m_vecFindMatches[i].first != id)
                    continue;
                if (static_cast<int>(i) == m_nCurrentFindMatch)
                {
                    dc->SetBkColor(g_crOrange);
                    return g_brOrange;
                }
                dc->SetBkColor(g_crYellow);
                return g_brYellow;
            }
        }
    }
    return reinterpret_cast<HBRUSH>(Default());
}

void CVantrelDlg::SetFindMatches(std::vector<std::pair<int, int>> matches, int current, int targetKind, int targetID)
{
    m_vecFindMatches = std::move(matches);
    m_nCurrentFindMatch = current >= 0 && current < static_cast<int>(m_vecFindMatches.size()) ? current : -1;
    m_nFindTargetKind = targetKind;
    m_nFindTargetID = targetID;
    Invalidate(TRUE);
}

void CVantrelDlg::ClearFindMatches(BOOL bRedraw)
{
    const bool hadMatch = m_nCurrentFindMatch >= 0;
    if (m_nFindTargetKind == kFindList)
        if (auto* list = dynamic_cast<IOwnedList*>(GetControl(m_nFindTargetID)))
            list->ClearFind();
    m_vecFindMatches.clear();
    m_nCurrentFindMatch = -1;
    m_nFindTargetKind = kFindNone;
    m_nFindTargetID = 0;
    if (bRedraw && hadMatch && GetSafeHwnd())
        Invalidate(TRUE);
}

BOOL CVantrelDlg::IsBusyForClose()
{
    return CancelRunningSQL() || IsBusy();
}

void CVantrelDlg::RefuseClose(const char* function, int kind)
{
    if (kind == 0)
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, function);
        return;
    }
    VANTREL_LOG(CString(kDlgInterfaceInUse) + function, LOG_ERROR, function);
    SetError(CString(kDlgInterfaceInUse) + function, kind, 0, 0, FALSE, TRUE);
}

void CVantrelDlg::EndDialogOrDestroy(int result)
{
    m_bDestroying = TRUE;
    if (m_bModal)
    {
        if (result == IDOK)
            CDialogEx::OnOK();
        else
            CDialogEx::OnCancel();
    }
    else
    {
        DestroyWindow();
    }
}

void CVantrelDlg::OnOK()
{
    const int lastKind = m_nErrorKind;
    if (m_bInitDone)
        SetError("", 0, 0, 0, FALSE, FALSE);
    if (IsBusyForClose() || lastKind == 2)
    {
        RefuseClose("CVantrelDlg::OnOK", 0);
        return;
    }
    SaveWindowPosition();
    LogMsg("OnOK");
    EndDialogOrDestroy(IDOK);
}

void CVantrelDlg::OnCancel()
{
    if (IsBusyForClose())
    {
        RefuseClose("CVantrelDlg::OnCancel", 0);
        return;
    }
    if (m_nErrorKind == 2)
    {
        RefuseClose("CVantrelDlg::OnCancel", 2);
        return;
    }
    m_bCancelled = TRUE;
    SaveWindowPosition();
    LogMsg("OnCancel");
    EndDialogOrDestroy(IDCANCEL);
}

void CVantrelDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    if (m_bInitDone)
        SetError("", 0, 0, 0, FALSE, FALSE);
    SaveWindowPosition();
    LogMsg("OnSysCommand");
    if ((nID & 0xFFF0) != SC_CLOSE)
    {
        CDialogEx::OnSysCommand(nID, lParam);
        return;
    }
    if (IsBusyForClose())
    {
        RefuseClose("CVantrelDlg::OnSysCommand", 0);
        return;
    }
    if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
        frame->SetError("Ready", 1, 0, 0, FALSE, FALSE);
    m_bCancelled = TRUE;
    EndDialogOrDestroy(IDCANCEL);
}

void CVantrelDlg::OnDestroy()
{
    m_bDestroying = TRUE;
    Default();
}

void CVantrelDlg::PostNcDestroy()
{
    RemoveScroller();
    m_bInitialised = FALSE;
    CDialogEx::PostNcDestroy();
}

void CVantrelDlg::OnSize(UINT, int, int)
{
    if (IsSizing())
    {
        // A drag lays the controls out at most once per redraw rate (every move at 0); the
        // snapshot covers them until the first such layout.
        const int rate = CVantrelResizer::GetRedrawRate();
        if (!IsInitialised() || (rate > 0 && m_sizingLayoutClock.elapsed() < rate))
        {
            if (m_pSnapshotView)
            {
                CRect client;
                GetClientRect(&client);
                m_pSnapshotView->resize(client.Width(), client.Height());
            }
            return;
        }
        m_sizingLayoutClock.restart();
        if (m_pSnapshotView)
        {
            delete m_pSnapshotView;
            DeleteSnapshot();
            for (CWnd* child : GetChildren())
                child->SetRedraw(TRUE);
        }
    }
    else if (!IsInitialised())
        return;
    RepositionControls(TRUE);
    if (m_pScroller)
        m_pScroller->OnSize(0, 0, 0);
    if (m_wndCaptionBar.GetSafeHwnd())
    {
        CRect window;
        GetWindowRect(&window);
        m_wndCaptionBar.SetWindowPos(nullptr, 0, 0, window.Width() - kCaptionInset,
                                     m_wndCaptionBar.CalcFixedLayout(FALSE, TRUE).cy,
                                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CVantrelDlg::OnHScroll(UINT nCode, UINT nPos, CWnd*)
{
    Default();
    if (m_pScroller)
        m_pScroller->OnHScroll(nCode, nPos, nullptr);
}

void CVantrelDlg::OnVScroll(UINT nCode, UINT nPos, CWnd*)
{
    Default();
    if (m_pScroller)
        m_pScroller->OnVScroll(nCode, nPos, nullptr);
}

BOOL CVantrelDlg::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    const BOOL handled = static_cast<BOOL>(Default());
    return m_pScroller && m_pScroller->OnMouseWheel(nFlags, zDelta, point) ? TRUE : handled;
}

void CVantrelDlg::RemoveScroller()
{
    delete m_pScroller;
    m_pScroller = nullptr;
}

void CVantrelDlg::OnHelp()
{
    OpenHelpTopic(GetHelpTopicID());
}

void CVantrelDlg::OnContextMenu(CWnd*, CPoint)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_DIALOG_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    CString second;
    const CString viewInfo = GetViewInfo(second);
    CUtil util;
    util.AddBookmarksMenu(popup, viewInfo, second, kBookmarkPopupThreshold);
    POINT cursor;
    GetCursorPos(&cursor);
    const UINT command = TrackContextMenuCommand(popup, this, cursor.x, cursor.y, FALSE, FALSE);
    SendContextMenuCommand(this, GetMainFrame(), command);
}

void CVantrelDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    GetMinTrackSize(info);
}

void CVantrelDlg::OnEnterSizeMove()
{
    m_bSizing = TRUE;
    m_sizingLayoutClock.start();
    DeleteSnapshot();
    Default();
    // The drag shows the picture of the window as it was, unscaled, while the controls
    // stay where they are and do not repaint; the layout follows once at the end.
    if (!TakeSnapshot() || !GetWidget())
        return;
    delete m_pSnapshotView;
    m_pSnapshotView = new QLabel(GetWidget());
    m_pSnapshotView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pSnapshotView->setAutoFillBackground(true);
    m_pSnapshotView->setPixmap(QPixmap::fromImage(GetSnapshot()));
    CRect client;
    GetClientRect(&client);
    m_pSnapshotView->setGeometry(0, 0, client.Width(), client.Height());
    m_pSnapshotView->show();
    m_pSnapshotView->raise();
    for (CWnd* child : GetChildren())
        child->SetRedraw(FALSE);
}

void CVantrelDlg::OnExitSizeMove()
{
    m_bSizing = FALSE;
    Default();
    delete m_pSnapshotView;
    DeleteSnapshot();
    for (CWnd* child : GetChildren())
        child->SetRedraw(TRUE);
    PeekAndPump();
    // The layout skipped while sizing catches up once, and everything shows it at once.
    if (IsInitialised())
        RepositionControls(TRUE);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void CVantrelDlg::OnActivate(UINT nState, CWnd* pOther, BOOL bMinimized)
{
    if (m_wndCaptionBar.GetSafeHwnd())
    {
        m_wndCaptionBar.m_clrBarBackground = nState == WA_INACTIVE ? g_crWindow : g_crHighlight;
        m_wndCaptionBar.Invalidate();
    }
    CDialogEx::OnActivate(nState, pOther, bMinimized);
}

LRESULT CVantrelDlg::OnNcCalcSizeMsg(WPARAM, LPARAM lParam)
{
    if (!m_bNcAdjusted && lParam)
    {
        reinterpret_cast<RECT*>(lParam)->top -= kNcCaptionAdjust;
        m_bNcAdjusted = TRUE;
    }
    return Default();
}

INT_PTR CVantrelDlg::DoModal()
{
    CMainFrameLink* frame = GetMainFrame();
    auto* parentDialog = dynamic_cast<CVantrelDlg*>(m_pParentWnd);
    m_bModal = TRUE;
    if (parentDialog)
    {
        const HWND parent = parentDialog->GetSafeHwnd();
        const bool dim = !IsSignonDialog() && parent;
        if (dim)
            parentDialog->m_dimPanel.Show(parentDialog, this);
        const INT_PTR result = CDialogEx::DoModal();
        if (dim && IsWindow(parent))
            parentDialog->m_dimPanel.Hide();
        return result;
    }
    if (!frame || !frame->IsValidFrame())
        return CDialogEx::DoModal();
    const HWND frameHandle = frame->GetWindowHandle();
    CWnd* frameWnd = CWnd::FromHandle(frameHandle);
    // The frame dims itself when it has a panel of its own; else the dialog dims it.
    CDimmingPanel frameDim;
    bool frameDims = false;
    if (!IsSignonDialog() && frameWnd)
    {
        frameDims = frame->ShowDimmingPanel(this) != FALSE;
        if (!frameDims)
            frameDim.Show(frameWnd, this);
    }
    // OnInitDialog lists the dialog with the frame once its handle exists.
    m_pModalFrame = frame;
    m_hRegistered = nullptr;
    const INT_PTR result = CDialogEx::DoModal();
    const bool frameAlive = IsWindow(frameHandle) != FALSE;
    if (frameAlive && m_hRegistered)
        frame->UnregisterModalDialog(m_hRegistered);
    m_pModalFrame = nullptr;
    m_hRegistered = nullptr;
    if (frameDims && frameAlive)
        frame->HideDimmingPanel();
    frameDim.Hide();
    return result;
}

BOOL CVantrelDlg::DoModeless(OpenedDialogMap* ownerMap)
{
    m_bModal = FALSE;
    m_bCancelled = FALSE;
    const BOOL created = Create(m_nTemplateID, m_pParentWnd);
    const BOOL open = created && !m_bCancelled && GetSafeHwnd();
    if (open && ownerMap)
        (*ownerMap)[GetSafeHwnd()] = this;
    return open;
}

void CVantrelDlg::RefreshList()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    if (IsSQLRunning())
        return;
    if (auto* list = dynamic_cast<IOwnedList*>(GetOwnedList()))
        list->Refresh();
}

CListCtrl* CVantrelDlg::GetOwnedList() const
{
    for (const CResizeControl* control : m_vecControls)
    {
        CWnd* window = control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr;
        if (auto* list = dynamic_cast<CListCtrl*>(window); list && (list->GetStyle() & LVS_OWNERDATA))
            return list;
    }
    return nullptr;
}

LRESULT CVantrelDlg::OnRunSQLThreadFinished(WPARAM, LPARAM)
{
    IDialogDataSource* data = GetDataManager();
    CListCtrl* list = GetOwnedList();
    if (data && list)
    {
        const auto syncCount = [data, list]
        {
            if (list->GetItemCount() != data->GetRowCount())
                list->SetItemCountEx(data->GetRowCount(), LVSICF_NOINVALIDATEALL);
        };
        syncCount();
        if (!data->IsReSort())
            data->SetUpColumns(list);
        data->PrepareCache(list->GetTopIndex(), list->GetCountPerPage());
        syncCount();
        const bool redraw = data->IsRedraw();
        data->EndRun();
        if (redraw)
            Invalidate(TRUE);
        data->FinishFill(list);
        const ULONGLONG now = GetTickCount64();
        const int ms = m_nStartTick ? static_cast<int>(now - m_nStartTick) : 0;
        CString text;
        text.Format("%s - %s SQL finished in %d ms", data->GetName().GetString(), "CVantrelDlg", ms);
        if (CMainFrameLink* frame = GetMainFrame(); frame && frame->IsFrameReady())
            frame->SetError(text, 1, 0, 0, FALSE, FALSE);
        else
            SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_DEBUG, "CVantrelDlg::OnRunSQLThreadFinished");
    }
    m_nStartTick = 0;
    return 0;
}

void CVantrelDlg::SetRedraw(BOOL bRedraw)
{
    CDialogEx::SetRedraw(bRedraw);
    for (const CResizeControl* control : m_vecControls)
        if (CWnd* window = control->m_hCtrlWnd ? CWnd::FromHandle(control->m_hCtrlWnd) : nullptr;
            window && window->IsWindowVisible())
            window->SetRedraw(bRedraw);
}

void CVantrelDlg::SyncRadioGroups()
{
    UpdateData(TRUE);
    for (int group = 0; group < 3; ++group)
        for (size_t i = 0; i < m_vecRadioIDs[group].size(); ++i)
            if (GetDlgItem(m_vecRadioIDs[group][i]))
                CheckDlgButton(m_vecRadioIDs[group][i], static_cast<int>(i) == m_nRadioSel[group] ? 1 : 0);
}

void CVantrelDlg::UpdateRadioGroups()
{
    UpdateData(TRUE);
    SyncRadioGroups();
    UpdateData(FALSE);
}

void CVantrelDlg::CopyAsHTML()
{
    const BOOL thousands = CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands);
    CVantrelPreferences::SetInt("Thousands", 0, FALSE);
    const CString text = GetDialogAsHTML(CF_TEXT);
    const CString html = GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName));
    CVantrelPreferences::SetInt("Thousands", thousands, FALSE);
    CopyToClipboardAllFormats(GetSafeHwnd(), text, html, CString());
}

void CVantrelDlg::OnSaveToKB()
{
    if (IsSQLRunning() || m_vecControls.empty() || !IsKnowledgeBaseAvailable())
        return;
    if (m_bModal)
    {
        SetError("This option not available for Modal dialogs", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CopyAsHTML();
    // The copy waits on the clipboard for the new document's body.
    if (const KBDocumentOpener opener = GetKBDocumentOpener())
        opener(this, KBDocumentRecordFor(m_strSystemName, 11), 2);
}

void CVantrelDlg::OnUpdateSaveToKB(CCmdUI* cmdUI)
{
    cmdUI->Enable(IsKnowledgeBaseAvailable() ? TRUE : FALSE);
}

void CVantrelDlg::OnToggleMaximize()
{
    ShowWindow(IsZoomed() ? SW_RESTORE : SW_MAXIMIZE);
    RecordSessionSnapshot(CString());
}

BOOL CVantrelDlg::ShowWindowAndNotify(int nCmdShow)
{
    const BOOL wasVisible = ShowWindow(nCmdShow);
    switch (nCmdShow)
    {
    case SW_SHOWNORMAL:
    case SW_SHOWMAXIMIZED:
    case SW_SHOW:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        if (!m_bHidden)
            RecordSessionSnapshot(CString());
        break;
    default:
        break;
    }
    return wasVisible;
}

void CVantrelDlg::RecordSessionSnapshot(const CString& strSuffix)
{
    if (CVantrelPreferences::GetInt("IncludeDialogs", 0) != 1 || m_bNoTabPreview || !GetSafeHwnd() ||
        m_bSnapshotPending)
        return;
    PostPendingSnapshot(*this, WM_VANTREL_SESSION_SNAPSHOT, strSuffix, m_bSnapshotPending);
}

LRESULT CVantrelDlg::OnSessionSnapshotMsg(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CString> suffix = TakeSnapshotText(lParam);
    if (GetSafeHwnd() && IsWindowVisible() && suffix)
    {
        CString title;
        GetWindowText(title);
        if (!m_strSystemName.IsEmpty())
            title = m_strSystemName + "_" + title;
        SaveTabPreview(GetSafeHwnd(), title + *suffix, m_nViewKind);
    }
    m_bSnapshotPending = FALSE;
    return 0;
}

BOOL CVantrelDlg::PreTranslateMessage(MSG* message)
{
    if (m_bDestroying || !GetSafeHwnd())
        return FALSE;
    if (message->message == WM_LBUTTONDOWN && IsWindowVisible())
    {
        CWnd* clicked = CWnd::FromHandle(message->hwnd);
        const int id = clicked && IsOwnControl(clicked) ? clicked->GetDlgCtrlID() : 0;
        if (id != 0 && id != m_nLastClickedID)
        {
            ClearFindMatches(TRUE);
            const CString cls = clicked->GetWindowClassName();
            m_nFindTargetKind = cls == "SysListView32"      ? kFindList
                                : cls == "Edit"             ? kFindEdit
                                : cls.Left(8) == "RichEdit" ? kFindRichEdit
                                                            : kFindNone;
            m_nFindTargetID = m_nFindTargetKind == kFindNone ? 0 : id;
            m_nLastClickedID = id;
        }
    }
    if (message->message == WM_KEYDOWN)
    {
        const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
        const UINT key = static_cast<UINT>(message->wParam);
        const bool control = (modifiers & Qt::ControlModifier) != 0;
        if (control && (key == VK_ADD || key == VK_OEM_PLUS || key == '+'))
        {
            if (g_programKeyHandler)
                g_programKeyHandler(ProgramKey::FontLarger);
            return TRUE;
        }
        if (control && (key == VK_SUBTRACT || key == VK_OEM_MINUS || key == '-'))
        {
            if (g_programKeyHandler)
                g_programKeyHandler(ProgramKey::FontSmaller);
            return TRUE;
        }
        if (key == VK_F3)
        {
            if (g_programKeyHandler)
                g_programKeyHandler((modifiers & Qt::ShiftModifier) ? ProgramKey::FindPrevious : ProgramKey::FindNext);
            return TRUE;
        }
        if (key == VK_F11)
        {
            OnToggleMaximize();
            return TRUE;
        }
    }
    return CDialogEx::PreTranslateMessage(message);
}

CString CVantrelDlg::GetPositionName() const
{
    CString name;
    name.Format("%u", m_nTemplateID);
    return name;
}
