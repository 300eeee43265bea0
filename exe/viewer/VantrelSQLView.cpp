#include "VantrelSQLView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CPrintInfo.h"
#include "ChildFrameViews.h"
#include "ClipboardFormats.h"
#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "CopyOptions.h"
#include "EditContextMenu.h"
#include "JobHelpers.h"
#include "ListCommandIds.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ModuleTexts.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "SQLErrorRules.h"
#include "SQLNamingRules.h"
#include "SQLStatementRules.h"
#include "SheetFactories.h"
#include "SqlMessages.h"
#include "SystemCache.h"
#include "UiIds.h"
#include "Util.h"
#include "VantrelClipboard.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelDataView.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"
#include "ViewerCommandIds.h"
#include "ViewerDialogIds.h"
#include "WindowRouting.h"

#include <QtWidgets/QAbstractScrollArea>

#include <algorithm>
#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CVantrelSQLView, CView)

BEGIN_MESSAGE_MAP(CVantrelSQLView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnViewRefresh)
ON_COMMAND(ID_LIST_REFRESH, OnViewRefresh)
ON_COMMAND(ID_LIST_RECONNECT, OnViewReconnect)
ON_UPDATE_COMMAND_UI(ID_LIST_RECONNECT, OnUpdateViewReconnect)
ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
ON_COMMAND(ID_LIST_JOB_CALL_STACK_ALT, OnLiveJobProperties)
ON_COMMAND(ID_LIST_JOB_DETAILS, OnLiveJobDetails)
ON_COMMAND(ID_LIST_JOB_LOCKS, OnLiveJobLocks)
ON_COMMAND(ID_LIST_JOB_OPEN_FILES, OnLiveJobOpenFiles)
ON_COMMAND(ID_LIST_JOB_SQL, OnLiveJobSQL)
ON_COMMAND(ID_DATAVIEW_VIEW_SQL, OnViewSQL)
ON_COMMAND(ID_SQL_CONVERT_TO_SYSTEM_NAMING, OnConvertNaming)
ON_COMMAND(ID_SQL_CONVERT_TO_SQL_NAMING, OnConvertNaming2)
ON_COMMAND(ID_SQL_CREATE_TABLE, OnCreateTable)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyWindow)
ON_COMMAND(ID_SQL_DISPLAY_JOB_LOG, OnDisplayJobLog)
ON_MESSAGE(WM_VANTREL_SQL_ERROR_POSITION, OnSQLErrorPosition)
ON_COMMAND(ID_SQL_EXECUTE_SELECTED, OnExecuteSelected)
ON_COMMAND(ID_LIST_JOB_CALL_STACK, OnLiveJobProperties)
ON_COMMAND(ID_SQL_BATCH_EXECUTE, OnBatchExecuteSQL)
ON_COMMAND(ID_SQL_BATCH_EXECUTE_SELECTED, OnBatchSelExecuteSQL)
END_MESSAGE_MAP()

namespace
{
constexpr DWORD kEditorStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
} // namespace

int CVantrelSQLView::OnCreate(LPCREATESTRUCT create)
{
    if (CView::OnCreate(create) == -1)
        return -1;
    CRect client;
    GetClientRect(client);
    if (!m_wndEditor.Create(nullptr, "", kEditorStyle, client, this, kEditorId))
        return -1;
    m_wndEditor.SetContextMenuHook([this](CPoint point) { ShowContextMenu(point); });
    m_wndEditor.SetMouseMoveHook([this] { KeepEditable(); });
    // Moves without a button pressed reach the guard too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(m_wndEditor.GetWidget()))
        area->viewport()->setMouseTracking(true);
    m_wndEditor.SetReadOnly(FALSE);
    return 0;
}

void CVantrelSQLView::OnSize(UINT, int cx, int cy)
{
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.MoveWindow(0, 0, cx, cy);
}

void CVantrelSQLView::OnSetFocus(CWnd*)
{
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetFocus();
}

void CVantrelSQLView::OnInitialUpdate()
{
    if (CVantrelQueryDefinition* definition = GetDefinition())
        SetSQLText(definition->m_strSQL);
}

namespace
{
// Over a graph the graph view runs the editor's statement; over a table, the table.
CWnd* RunningView(CView& editor)
{
    CWnd* frame = editor.GetParentFrame();
    if (auto* window = dynamic_cast<CVantrelSQLChildWnd*>(frame))
        return window->GetDataView();
    auto* views = dynamic_cast<IChildFrameViews*>(frame);
    return views ? views->GetFrameView(FrameViewRole::GraphView) : nullptr;
}
} // namespace

BOOL CVantrelSQLView::IsValid() const
{
    return GetSafeHwnd() && IsWindow(GetSafeHwnd()) && m_wndEditor.GetSafeHwnd() ? TRUE : FALSE;
}

void CVantrelSQLView::SetError(const CString& text)
{
    auto* views = dynamic_cast<IChildFrameViews*>(GetParentFrame());
    if (auto* frame = dynamic_cast<CMainFrameLink*>(views ? views->GetChildMainFrame() : nullptr))
        frame->SetError(text, 0, 0, 0, FALSE, TRUE);
}

bool CVantrelSQLView::MayRun(const char* handler)
{
    if (!IsValid())
        return false;
    if (!m_bBusy)
        return true;
    const CString text = CString("Interface already in use.") + handler;
    SetError(text);
    VANTREL_LOG(text, LOG_ERROR, handler);
    return false;
}

CODBCDataManager* CVantrelSQLView::GetDataManager() const
{
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelDataView* table = window ? window->GetDataView() : nullptr;
    return table ? table->GetManager() : nullptr;
}

void CVantrelSQLView::RunText(const CString&)
{
    if (CWnd* view = RunningView(*this); view && IsWindow(view->GetSafeHwnd()))
        view->SendMessage(WM_COMMAND, ID_LIST_VIEW_REFRESH, 0);
}

void CVantrelSQLView::OnViewRefresh()
{
    if (!MayRun("CVantrelSQLView::OnViewRefresh"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    if (CODBCDataManager* manager = GetDataManager())
    {
        manager->ClearMessageLog();
        manager->SetCanceled(FALSE);
    }
    CString text = GetSQLText();
    text.Trim();
    RunText(text);
}

BOOL CVantrelSQLView::CanReconnect() const
{
    const CODBCDataManager* manager = GetDataManager();
    return manager && (!manager->HasConnection() || manager->m_strLastSQLState == "24000") ? TRUE : FALSE;
}

void CVantrelSQLView::OnUpdateViewReconnect(CCmdUI* cmd)
{
    cmd->Enable(IsValid() && !m_bBusy && CanReconnect());
}

void CVantrelSQLView::OnViewReconnect()
{
    if (!MayRun("CVantrelSQLView::OnViewReconnect"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    CODBCDataManager* manager = GetDataManager();
    if (!manager || !CanReconnect())
        return;
    manager->Reset();
    manager->ReconnectIfLost();
    manager->ClearMessageLog();
    manager->SetCanceled(FALSE);
    CString text = GetSQLText();
    text.Trim();
    RunText(text);
}

void CVantrelSQLView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject)
{
    auto* definition = dynamic_cast<CVantrelQueryDefinition*>(hintObject);
    if (!definition)
        definition = GetDefinition();
    if (definition)
    {
        if ((hint == 0 ? 1 : hint) != 1)
            return;
        CString text = definition->m_strSQL;
        text.Replace(" \r\n ", "\r\n");
        // A text put in anew shows its error again; the same text keeps its selection.
        if (m_wndEditor.GetSafeHwnd() && !text.IsEmpty() && text != GetSQLText())
        {
            SetSQLText(text);
            if (definition->m_iSQLErrorPosition != -1)
                MarkErrorToken(definition->m_iSQLErrorPosition, definition->m_strSQLErrorText);
        }
    }
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetReadOnly(FALSE);
    CView::OnUpdate(sender, hint, hintObject);
}

BOOL CVantrelSQLView::OnPreparePrinting(CPrintInfo* info)
{
    if (!DoPreparePrinting(info))
        return FALSE;
    const DEVMODE* mode = info->m_pPD ? info->m_pPD->GetDevMode() : nullptr;
    if (mode && mode->dmOrientation == DMORIENT_LANDSCAPE)
    {
        MsgBox(dynamic_cast<IVantrelWindow*>(GetParentFrame()), "Print functionality not supported for landscape mode.",
               MB_ICONINFORMATION, g_strProductTitle);
        return FALSE;
    }
    return TRUE;
}

void CVantrelSQLView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.PrintRange(dc, info, kPrintMargins);
}

void CVantrelSQLView::KeepEditable()
{
    if (!m_wndEditor.GetSafeHwnd() || !(m_wndEditor.GetStyle() & ES_READONLY))
        return;
    const HWND self = GetSafeHwnd();
    MsgBox(dynamic_cast<IVantrelWindow*>(GetParentFrame()),
           "Read only status detected (shouldn't happen), attempting to set back to editable.  Contact " +
               CVantrelPreferences::GetString(g_pszSupportEmailSetting, g_pszSupportEmailDefault) +
               " if you get this message.  You may need to close down and reopen a new Data Viewer if this problem "
               "persists.",
           MB_ICONINFORMATION, g_strProductTitle);
    if (IsWindow(self) && m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetReadOnly(FALSE);
}

void CVantrelSQLView::OnEditPaste()
{
    if (!MayRun("CVantrelSQLView::OnEditPaste"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    if (m_wndEditor.GetSafeHwnd() && m_wndEditor.CanPaste(CF_TEXT))
        m_wndEditor.PasteSpecial(CF_TEXT);
    else
        SetError("Paste failed: RichEdit not ready or invalid.");
}

void CVantrelSQLView::OnUpdateEditPaste(CCmdUI* cmd)
{
    if (!IsValid())
        return;
    // A click into the editor leaves the frame's active view as it was: any view of the
    // editor's own window counts.
    auto* frame = dynamic_cast<CVantrelMDIChildWndEx*>(GetParentFrame());
    CView* activeView = frame ? frame->GetActiveView() : nullptr;
    const bool active = activeView && (activeView == this || frame->OwnsView(activeView));
    cmd->Enable(!m_bBusy && active && m_wndEditor.CanPaste(CF_TEXT));
}

namespace
{
// The data viewer's table commands that go to the window's table while the editor has
// the focus, as ranges (first, last).
constexpr std::pair<UINT, UINT> kForwardedCommands[] = {
    {32845, 32845}, {32848, 32848}, {32851, 32852}, {32860, 32860}, {32896, 32896}, {32898, 32898},
    {32904, 32904}, {32940, 32940}, {32977, 32978}, {32982, 32982}, {33073, 33074}, {33108, 33112},
    {33115, 33115}, {33117, 33117}, {33122, 33130}, {33133, 33133}, {33149, 33149}, {33163, 33170},
    {33172, 33173}, {33187, 33187}, {33191, 33191}, {33198, 33199}, {33219, 33219}, {33239, 33239},
    {33349, 33349}, {33379, 33381}, {33664, 33673}, {33744, 33744}, {37001, 37001}, {37010, 37012},
    {37014, 37014}, {37152, 37152}, {37191, 37192}, {37229, 37236}, {37293, 37296}, {37571, 37572},
    {37710, 37712}, {37776, 37780}, {37863, 37863}, {37892, 37892}, {37920, 37920}, {37923, 37923},
    {37926, 37926}, {37929, 37930}, {37933, 37933}, {37935, 37941}, {37951, 37954}, {37959, 37968},
    {37975, 37976}, {37978, 37978}, {37982, 37982}, {37984, 37984}, {37989, 37991}, {37994, 38002},
    {38004, 38012}, {38016, 38023}, {38038, 38041}, {38043, 38044}, {38046, 38048}};
// Served by the table's update only (status panes and a command the editor has no handler of).
constexpr UINT kUpdateOnlyCommands[] = {100, 235, 33089, 33828, 33829};
// Forwarded, but their update stays the editor's.
constexpr UINT kCommandOnly[] = {33129, 37235};
} // namespace

bool CVantrelSQLView::IsForwardedCommand(UINT id)
{
    return std::any_of(std::begin(kForwardedCommands), std::end(kForwardedCommands),
                       [id](const auto& range) { return id >= range.first && id <= range.second; });
}

bool CVantrelSQLView::IsForwardedCommandUpdate(UINT id)
{
    if (std::find(std::begin(kUpdateOnlyCommands), std::end(kUpdateOnlyCommands), id) != std::end(kUpdateOnlyCommands))
        return true;
    return IsForwardedCommand(id) &&
           std::find(std::begin(kCommandOnly), std::end(kCommandOnly), id) == std::end(kCommandOnly);
}

BOOL CVantrelSQLView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    CWnd* table = RunningView(*this);
    if (table && IsWindow(table->GetSafeHwnd()))
    {
        if (code == CN_COMMAND && IsForwardedCommand(id))
        {
            if (!handlerInfo)
                table->SendMessage(WM_COMMAND, id, 0);
            return TRUE;
        }
        if (code == CN_UPDATE_COMMAND_UI && IsForwardedCommandUpdate(id))
            return table->OnCmdMsg(id, code, extra, handlerInfo);
    }
    return CView::OnCmdMsg(id, code, extra, handlerInfo);
}

CString CVantrelSQLView::GetBookmarkInfo(CString& title) const
{
    title = "SQL Editor";
    return "type=CVantrelSQLView";
}

BOOL CVantrelSQLView::IsSQLPaneShown() const
{
    if (!IsValid() || m_bBusy || !IsWindowVisible())
        return FALSE;
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    return window && window->IsSQLPaneShown() ? TRUE : FALSE;
}

BOOL CVantrelSQLView::GenerateReportHelper(BOOL bPDF, CString& error, int, CString& html)
{
    if (!IsValid())
        return FALSE;
    if (!MayRun("CVantrelSQLView::GenerateReportHelper"))
        return FALSE;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    const CString caption = bPDF ? "Create PDF" : "Create HTML";
    if (!IsValid())
    {
        error.Format("%s: SQL editor view invalid", caption.GetString());
        return FALSE;
    }
    SetFocus();
    CString text = GetSQLText();
    text.Trim();
    text.Replace("\r\n", "<BR>");
    html += "<div class = \"capture\" style=\"zoom:65%\">\r\n" + text + "</div><BR>";
    return TRUE;
}

void CVantrelSQLView::ShowContextMenu(CPoint point)
{
    CMenu menu;
    if (!m_wndEditor.GetSafeHwnd() || !menu.LoadMenu(IDR_SQL_EDITOR_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    int start = 0;
    int end = 0;
    m_wndEditor.GetSel(start, end);
    const auto disable = [popup](UINT id) { popup->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED); };
    if (start == end)
    {
        disable(ID_EDIT_CUT);
        disable(ID_EDIT_COPY);
    }
    if (!m_wndEditor.CanPaste(CF_TEXT))
        disable(ID_EDIT_PASTE);
    if (m_wndEditor.GetWindowTextLength() == 0)
    {
        disable(ID_EDIT_CLEAR_ALL);
        disable(ID_EDIT_SELECT_ALL);
    }
    if (!CanReconnect())
        disable(ID_LIST_RECONNECT);
    CString title;
    const CString bookmark = GetBookmarkInfo(title);
    CUtil util;
    util.AddBookmarksMenu(popup, bookmark, title, 0);
    if (point.x == -1 && point.y == -1)
    {
        POINT origin{0, 0};
        m_wndEditor.ClientToScreen(&origin);
        point = CPoint(origin.x, origin.y);
    }
    const HWND self = GetSafeHwnd();
    m_wndEditor.SetFocus();
    const UINT chosen = TrackContextMenuCommand(popup, this, point.x, point.y, FALSE, FALSE);
    menu.DestroyMenu();
    if (chosen == 0 || !IsWindow(self) || !m_wndEditor.GetSafeHwnd())
        return;
    LRESULT result = 0;
    if (chosen == ID_EDIT_CLEAR_ALL)
    {
        m_wndEditor.SetSel(0, -1);
        m_wndEditor.Clear();
    }
    else if (chosen == ID_EDIT_PASTE || !ForwardEditCommand(m_wndEditor, chosen, result))
    {
        auto* views = dynamic_cast<IChildFrameViews*>(GetParentFrame());
        SendContextMenuCommand(this, dynamic_cast<CMainFrameLink*>(views ? views->GetChildMainFrame() : nullptr),
                               chosen);
    }
}

BOOL CVantrelSQLView::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYUP && message->wParam == VK_F4 && m_wndEditor.GetSafeHwnd() &&
        message->hwnd == m_wndEditor.GetSafeHwnd())
        OnViewRefresh();
    return CView::PreTranslateMessage(message);
}

void CVantrelSQLView::OnViewSQL()
{
    if (CWnd* view = RunningView(*this); view && IsWindow(view->GetSafeHwnd()))
        view->SendMessage(WM_COMMAND, ID_DATAVIEW_VIEW_SQL, 0);
}

CVantrelQueryDefinition* CVantrelSQLView::GetDefinition() const
{
    return dynamic_cast<CVantrelQueryDefinition*>(GetDocument());
}

CString CVantrelSQLView::GetSQLText() const
{
    if (!m_wndEditor.GetSafeHwnd())
        return CString();
    CString text;
    m_wndEditor.GetWindowText(text);
    return text;
}

void CVantrelSQLView::SetSQLText(const CString& text)
{
    m_strShownSQL = text;
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetWindowText(text);
}

BOOL CVantrelSQLView::IsSQLChanged() const
{
    return !m_bRunningPart && GetSQLText() != m_strShownSQL;
}

CString CVantrelSQLView::SelectedStatement() const
{
    if (!m_wndEditor.GetSafeHwnd())
        return CString();
    // The selection and the text count a line break alike (as two characters).
    const CString text = GetSQLText();
    int start = 0;
    int end = 0;
    m_wndEditor.GetSel(start, end);
    int from = 0;
    int to = 0;
    SelectedStatementRange(text, start, end, from, to);
    return text.Mid(from, to - from);
}

void CVantrelSQLView::OnExecuteSelected()
{
    if (!MayRun("CVantrelSQLView::OnExecuteSelected"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    CString statement = SelectedStatement();
    statement.Trim();
    CVantrelQueryDefinition* definition = GetDefinition();
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelDataView* results = window ? window->GetDataView() : nullptr;
    if (statement.IsEmpty() || !definition || !results || !results->GetSafeHwnd())
        return;
    // The report's sort is of its own statement's columns, not of this one.
    definition->ResetSQL();
    definition->ClearSorts();
    definition->SetSQL(statement);
    definition->SetSQLErrorPosition(-1, CString());
    // The table runs the definition's statement, not the editor's whole text.
    m_bRunningPart = true;
    results->SendMessage(WM_COMMAND, ID_LIST_VIEW_REFRESH, 0);
    m_bRunningPart = false;
}

void CVantrelSQLView::QueueStatements(const CString& text)
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition)
        return;
    const std::vector<CString> statements = BatchStatements(text);
    for (const CString& statement : statements)
        CRemoteDBCommand::AddCommand(definition->m_strSystemName, statement, "Statement executed successfully", 0,
                                     FALSE);
    if (!statements.empty())
        CRemoteDBCommand::StartThread();
}

void CVantrelSQLView::OnBatchExecuteSQL()
{
    if (!MayRun("CVantrelSQLView::OnBatchExecuteSQL"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    QueueStatements(GetSQLText());
}

void CVantrelSQLView::OnBatchSelExecuteSQL()
{
    if (!MayRun("CVantrelSQLView::OnBatchSelExecuteSQL"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    QueueStatements(SelectedStatement());
}

LRESULT CVantrelSQLView::OnSQLErrorPosition(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<CSQLErrorRecord> record(reinterpret_cast<CSQLErrorRecord*>(lParam));
    if (record)
        MarkErrorToken(record->m_iOffset, record->m_strText);
    return 0;
}

void CVantrelSQLView::MarkErrorToken(int position, const CString& message)
{
    if (!m_wndEditor.GetSafeHwnd())
        return;
    const CString text = GetSQLText();
    const CString token = GetErrorToken(message).Trim();
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelDataView* results = window ? window->GetDataView() : nullptr;
    CODBCDataManager* manager = results ? results->GetManager() : nullptr;
    // The statement's own position: the script's statement that ran starts further on.
    int at = position > 0 ? position - 1 : 0;
    if (manager && position > 0)
        at += manager->m_iScriptOffset;
    int start = 0;
    int end = 0;
    if (position == 0)
        end = std::min(1, text.GetLength());
    else if (position < 0 || !ErrorWordAt(text, at, start, end))
        start = end = -1;
    if (start >= 0)
        m_wndEditor.SetSel(start, end);
    CString selected = start >= 0 ? text.Mid(start, end - start) : CString();
    selected.MakeUpper();
    if (token.IsEmpty() || selected.Trim() == token)
        return;
    // The token near the position; from up to 100 characters before it, as a position can
    // lie past what it names.
    FINDTEXTEX find;
    find.chrg.cpMin = std::max(0, at - 100);
    find.chrg.cpMax = -1;
    const QByteArray wanted = token.Q().toLocal8Bit();
    find.lpstrText = wanted.constData();
    if (m_wndEditor.FindText(FR_DOWN, &find) >= 0)
    {
        m_wndEditor.SetSel(find.chrgText.cpMin, find.chrgText.cpMax);
        m_wndEditor.SetFocus();
    }
}

void CVantrelSQLView::SelectRange(int start, int end)
{
    if (m_wndEditor.GetSafeHwnd())
        m_wndEditor.SetSel(start, end);
}

void CVantrelSQLView::ConvertNaming(BOOL bToSQLNaming)
{
    if (!MayRun(bToSQLNaming ? "CVantrelSQLView::OnConvertNaming2" : "CVantrelSQLView::OnConvertNaming"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_wndEditor.GetSafeHwnd())
        return;
    const CString converted = ConvertSQLNaming(GetSQLText(), definition->GetLibraryName(), bToSQLNaming != FALSE);
    if (converted != GetSQLText())
        m_wndEditor.SetWindowText(converted);
}

void CVantrelSQLView::OnCreateTable()
{
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || !m_wndEditor.GetSafeHwnd())
        return;
    if (!MayRun("CVantrelSQLView::OnCreateTable"))
        return;
    const CString query = GetSQLText();
    if (query.Find(';') >= 0)
    {
        MsgBox(dynamic_cast<IVantrelWindow*>(GetParentFrame()),
               "This option is not supported with multiple SQL statements.  No semicolons can exist in the SQL "
               "editor when using this option.",
               MB_OK, "Multiple SQL statements not allowed");
        return;
    }
    const HWND self = GetSafeHwnd();
    BOOL keep = FALSE;
    {
        CBusyGuard<CVantrelSQLView> guard(this, FALSE);
        CVantrelCreateTableDlg dialog(this, definition->m_strSystemName, CString(), CString(), CString());
        if (dialog.DoModal() != IDOK || !IsWindow(self))
            return;
        keep = dialog.m_bShowStatement;
        m_wndEditor.SetWindowText(CreateTableStatement(dialog.m_strLibrary, dialog.m_strTable, query));
        // The report's sort belongs to its query: a CREATE TABLE takes no ORDER BY.
        definition->ClearSorts();
    }
    OnViewRefresh();
    if (!keep && IsWindow(self))
        m_wndEditor.SetWindowText(query);
}

CString CVantrelSQLView::BuildCopyText(UINT format) const
{
    if (!m_wndEditor.GetSafeHwnd())
        return CString();
    CString text = GetSQLText();
    text.Trim();
    CCopyOptions options;
    if (format == CF_TEXT)
    {
        if (CVantrelPreferences::GetInt("CopyCSV2", 0) == 1)
            CVantrelPreferences::GetCSVOutputFormat(options);
        else
            CVantrelPreferences::GetTextOutputFormat(options);
    }
    else if (format == RegisterClipboardFormat(kHtmlClipboardFormatName))
        CVantrelPreferences::GetHTMLOutputFormat(options);
    return options.m_strDocumentStart + text + options.m_strDocumentEnd;
}

void CVantrelSQLView::OnCopyWindow()
{
    if (!MayRun("CVantrelSQLView::OnCopyWindow"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    if (!m_wndEditor.GetSafeHwnd())
        return;
    CopyToClipboardAllFormats(GetSafeHwnd(), BuildCopyText(CF_TEXT),
                              BuildCopyText(RegisterClipboardFormat(kHtmlClipboardFormatName)), CString());
}

namespace
{
// The qualified job: name (10), user (10) and number (6).
constexpr int kQualifiedJobLength = 26;
constexpr const char* kNoJobText = "Unable to determine active job information";

// The job-action command ids, kinds 1 to 6 in order.
constexpr UINT kJobActionIds[] = {ID_LIST_JOB_ACTION_1, ID_LIST_JOB_ACTION_2, ID_LIST_JOB_ACTION_3,
                                  ID_LIST_JOB_ACTION_4, ID_LIST_JOB_ACTION_5, ID_LIST_JOB_ACTION_6};
} // namespace

CString CVantrelSQLView::ConnectionJob() const
{
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelDataView* table = window ? window->GetDataView() : nullptr;
    CODBCDataManager* manager = table ? table->GetManager() : nullptr;
    return manager ? manager->m_strJobName : CString();
}

BOOL CVantrelSQLView::GetJobInfo(CString& system, CString& job, CString& user, CString& number) const
{
    const CString qualified = ConnectionJob();
    CVantrelQueryDefinition* definition = GetDefinition();
    if (!definition || qualified.GetLength() != kQualifiedJobLength)
        return FALSE;
    system = definition->m_strSystemName;
    job = qualified.Left(10);
    job.Trim();
    job.MakeUpper();
    user = qualified.Mid(10, 10);
    user.Trim();
    user.MakeUpper();
    number = qualified.Right(6);
    return TRUE;
}

BOOL CVantrelSQLView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    for (int kind = 1; kind <= static_cast<int>(std::size(kJobActionIds)); ++kind)
        if (id == kJobActionIds[kind - 1])
        {
            ActionHelper(kind);
            return TRUE;
        }
    return CView::OnCommand(wParam, lParam);
}

void CVantrelSQLView::ActionHelper(int kind)
{
    if (!MayRun("CVantrelSQLView::ActionHelper"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    auto* owner = dynamic_cast<IVantrelWindow*>(GetParentFrame());
    CString system;
    CString job;
    CString user;
    CString number;
    if (!GetJobInfo(system, job, user, number))
    {
        MsgBox(owner, kNoJobText, MB_OK);
        return;
    }
    if (system.IsEmpty() || job.IsEmpty())
        return;
    CString error;
    if (!CVantrelRPCMgr::GetConnection(system, this, error, 0))
    {
        MsgBox(owner, "No connection", MB_OK);
        return;
    }
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    if (kind == 5 || kind == 6)
    {
        app->WorkWithJobs(job, user, number, kind == 5 ? "*ACTIVE" : "*ALL", system, 1);
        return;
    }
    CMainFrameLink* frame = app->GetDataViewerForReport(system, GetComponentType("SQ"), CString(), CString(),
                                                        CString(), 1);
    if (!frame)
        return;
    const CString report = kind == 3 ? "8" : kind == 4 ? "7" : "1";
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateCatalogReportDefinition(
        system, CSystemCache::GetOSVRMForSystem(system, owner), "SQ", "JLG", report, " AND (SQRYVER = 999)"));
    if (!definition)
        return;
    definition->m_iComponentType = GetComponentType("SQ");
    SetJobLogParameters(*definition, job, user, number);
    if (PostOpenReportWindow(frame->GetWindowHandle(), GetSafeHwnd(), definition.get()))
        definition.release(); // the frame owns it now
}

CVantrelSQLView::~CVantrelSQLView()
{
    CAppPropertySheet::CleanupMap(&m_mapSheets);
}

void CVantrelSQLView::ActiveJobPropertiesHelper(int page)
{
    if (!MayRun("CVantrelSQLView::ActiveJobPropertiesHelper"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    auto* owner = dynamic_cast<IVantrelWindow*>(GetParentFrame());
    SheetRequest request;
    if (!GetJobInfo(request.m_strSystem, request.m_strJobName, request.m_strJobUser, request.m_strJobNumber))
    {
        MsgBox(owner, kNoJobText, MB_OK);
        return;
    }
    auto* window = dynamic_cast<CVantrelSQLChildWnd*>(GetParentFrame());
    CVantrelDataView* results = window ? window->GetDataView() : nullptr;
    request.m_pDataManager = results ? results->GetManager() : nullptr;
    request.m_bRowFlag = TRUE;
    request.m_nStartPage = page;
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CVantrelSQLView::ActiveJobPropertiesHelper");
    const TypedSheetFactory factory = GetTypedSheetFactory("CActiveJobSheet");
    CAppPropertySheet* sheet = factory ? factory(this, request) : nullptr;
    auto* views = dynamic_cast<IChildFrameViews*>(GetParentFrame());
    if (!sheet || !sheet->OpenPropertySheet(views ? views->GetChildMainFrame() : nullptr, &m_mapSheets))
        MsgBox(owner, "Job properties not available", MB_OK);
}

void CVantrelSQLView::OnDisplayJobLog()
{
    if (!MayRun("CVantrelSQLView::OnDisplayJobLog"))
        return;
    CBusyGuard<CVantrelSQLView> guard(this, FALSE);
    auto* owner = dynamic_cast<IVantrelWindow*>(GetParentFrame());
    CVantrelQueryDefinition* definition = GetDefinition();
    const CString job = ConnectionJob();
    if (!definition || job.GetLength() != kQualifiedJobLength)
    {
        MsgBox(owner, kNoJobText, MB_OK);
        return;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(definition->m_strSystemName, this, error, 0);
    if (!session)
    {
        MsgBox(owner, "No connection", MB_OK);
        return;
    }
    DisplayJobLog(session, owner, job, "QPJOBLOG");
}
