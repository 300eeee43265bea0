// The main frame's message map: the private messages workers post to it, its side of
// SetError with the question asked in the message bar, and the status bar's texts.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "FramePaneIds.h"
#include "FramesIds.h"
#include "FramesResourceIds.h"
#include "MessageRouting.h"
#include "ModuleTexts.h"
#include "ReportWindowClasses.h"
#include "SheetViewIds.h"
#include "VantrelDataViewerEditBoxButton.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "VantrelView.h"
#include "ViewRecords.h"
#include "WindowRouting.h"
#include "WindowsManagerIds.h"

#include "ApplicationActivation.h"
#include "CControlBar.h"
#include "CMenu.h"
#include "CView.h"
#include "Cursor.h"
#include "MessageCore.h"
#include "NonClientMessages.h"

#include <QtCore/QRegularExpression>

#include <memory>
#include <mutex>

BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_WM_ACTIVATEAPP()
ON_WM_ACTIVATE()
ON_WM_TIMER()
ON_WM_GETMINMAXINFO()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_CONTEXTMENU()
ON_WM_SIZE()
ON_COMMAND(ID_FRAME_TILE_HORZ, OnTilehorz)
ON_COMMAND(ID_FRAME_CLOSE_VIEWER, OnCloseViewer)
ON_COMMAND(ID_FRAME_TILE_VERT, OnTilevert)
ON_COMMAND(ID_FRAME_CASCADE, OnCascade)
ON_COMMAND(ID_FRAME_NEXT_TAB, OnMdiGoToNextTab)
ON_COMMAND(ID_FRAME_PREV_TAB, OnMdiGoToPrevTab)
ON_COMMAND(ID_FRAME_MOVE_TO_NEXT_GROUP, OnMdiMoveToNextGroup)
ON_COMMAND(ID_FRAME_MOVE_TO_PREV_GROUP, OnMdiMoveToPrevGroup)
ON_COMMAND(ID_FRAME_MERGE_GROUPS, OnMergeGroups)
ON_COMMAND(ID_FRAME_NEW_HORZ_GROUP, OnNewHorzTabGroup)
ON_COMMAND(ID_FRAME_NEW_VERT_GROUP, OnNewVertTabGroup)
ON_COMMAND(ID_FRAME_CLOSE_ACTIVE, OnCloseActiveWindow)
ON_COMMAND(ID_TOGGLE_MAXIMIZE, OnToggleFrameMaximized)
ON_COMMAND(ID_FRAME_SYNC_SCROLLING, OnSyncScrolling)
ON_COMMAND(ID_FRAME_SYNC_Y1, OnSyncY1)
ON_COMMAND(ID_FRAME_SYNC_Y2, OnSyncY2)
ON_MESSAGE(WM_NCHITTEST, OnNcHitTestMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBox)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnConnectionProgress)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnSQLErrorPosition)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetOwnerClassName)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwnerFrame)
ON_MESSAGE(WM_VANTREL_OPEN_REPORT, OnOpenReportMsg)
ON_MESSAGE(WM_VANTREL_END_BATCHED_REDRAW, OnEndBatchedRedraw)
ON_BN_CLICKED(ID_MESSAGE_BAR_YES, OnMessageBarYes)
ON_BN_CLICKED(ID_MESSAGE_BAR_NO, OnMessageBarNo)
ON_COMMAND(ID_FRAME_CHOOSE_FONT, OnChooseFontCommand)
// Report windows.
ON_COMMAND(ID_FRAME_NEW_SQL_VIEW, OnCreateSQLView)
ON_COMMAND(ID_FRAME_JOIN_HORZ, OnJoinHorz)
ON_COMMAND(ID_FRAME_JOIN_VERT, OnJoinVert)
ON_COMMAND(ID_FRAME_NEW_DV_COPY, OnMdiNewDVCopy)
ON_COMMAND(ID_FRAME_NEW_DV_MOVE, OnMdiNewDVMove)
// The windows manager, compare mode and copies or moves into numbered data viewers.
ON_COMMAND(ID_FRAME_WINDOWS, OnWindowsManagerCommand)
ON_COMMAND(ID_FRAME_WINDOWS_TOGGLE, OnWindowsManagerCommand)
ON_COMMAND(ID_FRAME_COMPARE_MODE, OnCompareMode)
ON_COMMAND_RANGE(ID_MOVE_SHEET_FIRST, ID_COPY_MOVE_LAST, OnCopyMoveToDataViewer)
// The HTML and PDF report of the windows.
ON_COMMAND_RANGE(ID_REPORT_HTML_ALL, ID_REPORT_HTML_ALL, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_HTML_ALL_FULL, ID_REPORT_HTML_ALL_FULL, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_HTML_ACTIVE, ID_REPORT_HTML_ACTIVE, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_HTML_ACTIVE_FULL, ID_REPORT_HTML_ACTIVE_FULL, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_PDF_ALL, ID_REPORT_PDF_ALL, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_PDF_ALL_FULL, ID_REPORT_PDF_ALL_FULL, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_PDF_ACTIVE, ID_REPORT_PDF_ACTIVE, OnReportCommand)
ON_COMMAND_RANGE(ID_REPORT_PDF_ACTIVE_FULL, ID_REPORT_PDF_ACTIVE_FULL, OnReportCommand)
// The frame panes.
ON_COMMAND(ID_FRAME_VIEW_FIND, OnViewFind)
ON_COMMAND(ID_FRAME_VIEW_WRKACTJOB, OnViewWRKACTJOB)
ON_COMMAND(ID_FRAME_ALT_VIEWS, OnViewALTVIEW)
ON_COMMAND(ID_FRAME_FIND_NEXT, FindNext)
ON_COMMAND(ID_FRAME_FIND_PREVIOUS, FindPrevious)
ON_UPDATE_COMMAND_UI(ID_FRAME_FIND_NEXT, OnUpdateFindNext)
ON_UPDATE_COMMAND_UI(ID_FRAME_FIND_PREVIOUS, OnUpdateFindNext)
// Menu prompts and the Window menu.
ON_WM_MENUSELECT()
ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopupMsg)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kConnectingText =
    "Connecting to Halvos, please wait.  If connection has been LOST, it may take a "
    "minute to reestablish connection.";

// Menu captions come with their mnemonic marks: the bar shows them as a label would.
CString BarShownText(const CString& text)
{
    CString shown = text;
    shown.Replace("&&", "\x01");
    shown.Replace("&", "");
    shown.Replace("\x01", "&");
    return shown;
}

// The program's timing and tracing lines: a line that begins, or after its system's " - "
// goes on, with a class's member name ("CODBCDataManager::..."), "... took 27 ms", "... SQL
// finished in 22 ms". They are the log's, not the user's. A refusal that only ends with the
// member's name ("Interface already in use.CVantrel...::OnX") is still the user's.
bool IsDeveloperText(const CString& text)
{
    static const QRegularExpression developer(QStringLiteral(
        R"((^|\s-\s)C[A-Z]\w*::\w|\btook \(?\d+( ms)?\)?|\bSQL finished in \d+ ms\b)"));
    return developer.match(text.Q()).hasMatch();
}

} // namespace

// A posted message box that no frame takes any more is freed with the message, and a
// report definition that no window takes is deleted.
void CMainFrame::InstallPostedMsgBoxDeleter()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       platform::RegisterPayloadDeleter(WM_VANTREL_POSTED_MSGBOX, [](LPARAM lParam)
                                                        { delete reinterpret_cast<CPostedMsgBox*>(lParam); });
                       SetReportDefinitionDisposer([](CVantrelQueryDefinition* definition) { delete definition; });
                   });
}

LRESULT CMainFrame::OnPostedMsgBox(WPARAM, LPARAM lParam)
{
    std::unique_ptr<CPostedMsgBox> record(reinterpret_cast<CPostedMsgBox*>(lParam));
    if (!record || !IsValidFrame())
        return -1;
    SetError(record->m_strText, record->m_nKind, record->m_nValue, record->m_nType,
             IsYesNoQuestion(record->m_nType) && record->m_bFlag, TRUE);
    return 0;
}

LRESULT CMainFrame::OnMessageBarTextMsg(WPARAM, LPARAM lParam)
{
    return OnMessageBarText(lParam);
}

LRESULT CMainFrame::OnConnectionProgress(WPARAM wParam, LPARAM lParam)
{
    if (!IsValidFrame())
        return -1;
    const auto position = static_cast<LONG_PTR>(lParam);
    if (position == -1 && platform::IsMainThread())
    {
        if (CView* view = GetActiveView())
            view->PostMessage(WM_VANTREL_PROGRESS, wParam, lParam);
        return 0;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    const HWND list = app ? app->GetConnectionListWindow() : nullptr;
    if (position < 0 || !IsWindow(list))
        return 0;
    const LRESULT count = ::SendMessage(list, WM_VANTREL_CONNECTION_COUNT, wParam, lParam);
    if (count == -1)
        return -1;
    if (wParam == 0)
        return 0;
    auto* record = new CProgressRecord{static_cast<int>(count), kConnectingText};
    if (!::PostMessage(list, WM_VANTREL_PROGRESS_RECORD, wParam, reinterpret_cast<LPARAM>(record)))
        delete record;
    return 0;
}

LRESULT CMainFrame::OnSQLErrorPosition(WPARAM wParam, LPARAM lParam)
{
    if (!IsValidFrame())
        return -1;
    CView* view = GetActiveView();
    if (!view || !view->PostMessage(WM_VANTREL_FORWARD_LINKED, wParam, lParam))
        delete reinterpret_cast<CLinkedRecord*>(lParam);
    return 0;
}

LRESULT CMainFrame::OnGetOwnerClassName(WPARAM, LPARAM lParam)
{
    if (!IsValidFrame() || !lParam)
        return -1;
    *reinterpret_cast<CString*>(lParam) = GetRuntimeClass()->m_lpszClassName;
    return 1;
}

LRESULT CMainFrame::OnGetOwnerFrame(WPARAM, LPARAM)
{
    return IsValidFrame() ? reinterpret_cast<LRESULT>(GetSafeHwnd()) : 0;
}

LRESULT CMainFrame::OnOpenReportMsg(WPARAM, LPARAM lParam)
{
    return OnOpenReport(lParam);
}

void CMainFrame::BeginBatchedRedraw()
{
    // One batch at a time in the whole program.
    if (m_bDisableSetRedraw)
        return;
    m_bDisableSetRedraw = TRUE;
    SuspendRedraw(this);
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        child->SetViewsRedraw(TRUE);
}

void CMainFrame::EndBatchedRedraw()
{
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        if (IsWindow(child->GetSafeHwnd()))
            child->SetViewsRedraw(FALSE);
    PostMessage(WM_VANTREL_END_BATCHED_REDRAW, 0, 0);
}

LRESULT CMainFrame::OnEndBatchedRedraw(WPARAM, LPARAM)
{
    m_bDisableSetRedraw = FALSE;
    if (!IsValidFrame())
        return -1;
    RecalcLayout(TRUE);
    ResumeRedraw(this);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 0;
}

int CMainFrame::ShowMessageBox(HWND, const CString& text, UINT type, const CString&, int kind, int value, BOOL flag)
{
    return SetError(text, kind, value, type, IsYesNoQuestion(type) ? TRUE : flag, TRUE);
}

int CMainFrame::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    if (m_iFrameKind == 1 && !m_bMessagesEnabled)
        return 0;
    if (m_bSuppressErrors ||
        (text == m_strLastError && m_wndMsgBar.GetSafeHwnd() && text == m_wndMsgBar.GetMessageText()))
        return 0;
    if (!platform::IsMainThread())
    {
        SendMessageBarText(text, GetSafeHwnd(), kind);
        return 0;
    }
    if (!m_wndMsgBar.GetSafeHwnd())
        return 0;
    if (!text.IsEmpty() && !IsYesNoQuestion(type) && IsDeveloperText(text))
    {
        // Logged as a shown text would be: the senders of information lines log them.
        if (kind != 1 && kind != 2)
            VANTREL_LOG(text, LOG_DEBUG, "CMainFrame::SetError");
        // A run's end line ends its running text, which it used to replace.
        if (m_wndMsgBar.GetMessageText().Right(g_strRunningSql.GetLength()) == g_strRunningSql &&
            !m_bWaitingForAnswer)
        {
            m_wndMsgBar.SetInfoMode(FALSE, 0);
            m_wndMsgBar.SetMessage("", CMFCCaptionBar::ALIGN_LEFT, 1);
        }
        if (cursor && kind != 2)
            EndWaitCursorOnUIThread(this);
        return 0;
    }
    // A new text while a question waits replaces the question: its answer is No.
    if (m_bWaitingForAnswer && text != m_strQuestion)
    {
        m_bQuestionReplaced = true;
        EndWait();
    }
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    if (cursor)
    {
        if (kind == 2)
            BeginWaitCursorOnUIThread(this);
        else
            EndWaitCursorOnUIThread(this);
    }
    if (kind != 1 && m_wndClientArea.GetSafeHwnd())
        m_wndClientArea.Invalidate(TRUE);
    m_wndMsgBar.SetInfoMode(!text.IsEmpty() && (kind == 0 || kind == 2), static_cast<int>(type));
    m_wndMsgBar.SetMessage(BarShownText(text), CMFCCaptionBar::ALIGN_LEFT, kind);
    if (!text.IsEmpty() && kind != 1 && kind != 2)
        VANTREL_LOG(text, LOG_DEBUG, "CMainFrame::SetError");
    if (!text.IsEmpty())
        m_wndMsgBar.ShowWindow(SW_SHOW);
    if (!IsYesNoQuestion(type))
    {
        ClearYesNoButtons();
        return 0;
    }

    m_bWaitingForAnswer = 1;
    m_bYesPressed = 0;
    m_bNoPressed = 0;
    m_bQuestionReplaced = false;
    m_strQuestion = text;
    m_wndMsgBar.SetMessageButton(0, "Yes", ID_MESSAGE_BAR_YES, CMFCCaptionBar::ALIGN_LEFT);
    m_wndMsgBar.SetMessageButton(1, "No", ID_MESSAGE_BAR_NO, CMFCCaptionBar::ALIGN_LEFT);
    m_wndMsgBar.RecalcLayout();
    m_wndMsgBar.Invalidate();
    if (!wait)
        return 0;
    const HWND self = GetSafeHwnd();
    const int answer = WaitForAnswer(this);
    if (!IsWindow(self))
        return ID_MESSAGE_BAR_NO;
    const bool no = m_bNoPressed || m_bQuestionReplaced || answer != ID_MESSAGE_BAR_YES;
    m_strQuestion.Empty();
    m_bWaitingForAnswer = 0;
    m_bYesPressed = 0;
    m_bNoPressed = 0;
    if (!m_bQuestionReplaced)
    {
        m_wndMsgBar.SetMessage("", CMFCCaptionBar::ALIGN_LEFT, 1);
        m_wndMsgBar.SetInfoMode(FALSE, 0);
    }
    m_bQuestionReplaced = false;
    ClearYesNoButtons();
    ShowHeldMessageBarTexts();
    return no ? ID_MESSAGE_BAR_NO : ID_MESSAGE_BAR_YES;
}

bool CMainFrame::IsQuestionWaiting() const
{
    return m_bWaitingForAnswer && !m_strQuestion.IsEmpty();
}

void CMainFrame::ClearYesNoButtons()
{
    m_wndMsgBar.SetMessageButton(0, "History...", ID_MESSAGE_HISTORY, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndMsgBar.SetMessageButton(1, "", 0, CMFCCaptionBar::ALIGN_RIGHT);
    m_wndMsgBar.RecalcLayout();
    m_wndMsgBar.Invalidate();
}

void CMainFrame::OnMessageBarYes()
{
    OnYes();
}

void CMainFrame::OnMessageBarNo()
{
    OnNo();
}

BOOL CMainFrame::IsWaitingForAnswer() const
{
    if (m_bWaitingForAnswer)
        return TRUE;
    return const_cast<CMainFrame*>(this)->AnyChild([](CVantrelMDIChildWndEx& child)
                                                   { return child.IsWaitingForAnswer(); });
}

bool CMainFrame::ShowsMessageBarText(const CString& text) const
{
    return m_wndMsgBar.GetSafeHwnd() && !IsWaitingForAnswer() && m_wndMsgBar.GetMessageText() == BarShownText(text);
}

BOOL CMainFrame::ResetMessageBar()
{
    BOOL reset = FALSE;
    if (m_bWaitingForAnswer)
    {
        m_bNoPressed = 1;
        EndWait();
        reset = TRUE;
    }
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (CVantrelMDIChildWndEx* child : children)
        reset = child->ResetMessageBar() || reset;
    return reset;
}

void CMainFrame::SetStatusBarText(const CString& text, int pane, BOOL redraw)
{
    if (!IsValidFrame() || !m_wndStatusBar.GetSafeHwnd() || pane < 0 || pane >= kStatusPaneCount)
        return;
    if (pane == 0)
    {
        if (text.IsEmpty() && m_strPaneText[0].IsEmpty())
            return;
        if (auto* view = dynamic_cast<CVantrelView*>(GetActiveView()))
            view->SetStatusText(text);
    }
    ShowPaneText(pane, text, redraw);
}

void CMainFrame::ShowViewStatusText(CView* view)
{
    if (!IsValidFrame() || !m_wndStatusBar.GetSafeHwnd())
        return;
    auto* mixin = dynamic_cast<CVantrelView*>(view);
    const CString text = mixin ? mixin->GetStatusText() : CString();
    if (text != m_strPaneText[0])
        ShowPaneText(0, text, TRUE);
}

void CMainFrame::ShowPaneText(int pane, const CString& text, BOOL redraw)
{
    m_strPaneText[pane] = text;
    m_wndStatusBar.SetPaneText(pane, text.GetString(), redraw);
    if (redraw)
    {
        CRect rect;
        m_wndStatusBar.GetItemRect(pane, &rect);
        m_wndStatusBar.InvalidateRect(&rect);
        m_wndStatusBar.UpdateWindow();
    }
}

void CMainFrame::SetRecPositionText(const CString& text)
{
    if (!m_wndStatusBar.GetSafeHwnd() || !m_wndToolBar.GetSafeHwnd() || !m_bHasRecPositionBox)
        return;
    if (auto* box = dynamic_cast<CVantrelDataViewerEditBoxButton*>(m_wndToolBar.GetButton(m_nRecPositionButton)))
        box->SetContents(text);
}

CString CMainFrame::GetRecPositionText()
{
    if (!m_wndStatusBar.GetSafeHwnd() || !m_wndToolBar.GetSafeHwnd() || !m_bHasRecPositionBox)
        return CString();
    if (!dynamic_cast<CVantrelDataViewerEditBoxButton*>(m_wndToolBar.GetButton(m_nRecPositionButton)))
        return CString();
    return CMFCToolBarEditBoxButton::GetContentsAll(ID_FRAME_RECORD_POSITION);
}

BOOL CMainFrame::Reconnect(const CString& strSystem)
{
    VANTREL_LOG("Reconnecting to " + strSystem + ". Please wait...", LOG_ERROR, "CMainFrame::Reconnect");
    std::vector<CVantrelMDIChildWndEx*> children;
    GetChildWnds(&children);
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (IsWindow((*it)->GetSafeHwnd()) && !(*it)->Reconnect(strSystem))
            return FALSE;
    // Then the modeless sheets that run over this frame.
    for (CAppPropertySheet* sheet : CAppPropertySheet::GetModelessSheets())
        if (sheet->GetMainFrame() == static_cast<CMainFrameLink*>(this) && !sheet->Reconnect(strSystem))
            return FALSE;
    return TRUE;
}

void CMainFrame::OnLButtonDown(UINT flags, CPoint point)
{
    ResetMessageBar();
    CMDIFrameWndEx::OnLButtonDown(flags, point);
}

void CMainFrame::OnRButtonDown(UINT flags, CPoint point)
{
    ResetMessageBar();
    CMDIFrameWndEx::OnRButtonDown(flags, point);
}

void CMainFrame::OnContextMenu(CWnd* pWnd, CPoint point)
{
    if (CMenu::IsPopupMenuActive() || !pWnd)
        return;
    // The frame's own child the click is in: the frame itself, or a bar or pane.
    CWnd* top = pWnd;
    while (top && top != this && top->GetParent() != this)
        top = top->GetParent();
    if (!top || (top != this && !dynamic_cast<CControlBar*>(top)))
        return;
    if (point.x == -1 && point.y == -1)
    {
        POINT cursor{};
        GetCursorPos(&cursor);
        point = cursor;
    }
    if (SendMessage(AFX_WM_TOOLBARMENU, reinterpret_cast<WPARAM>(pWnd->GetSafeHwnd()), MAKELPARAM(point.x, point.y)))
        m_dockManager.OnPaneContextMenu(point);
}
