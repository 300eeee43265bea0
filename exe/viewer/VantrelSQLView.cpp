#include "VantrelSQLView.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "AppWndLink.h"
#include "ChildFrameViews.h"
#include "ClipboardFormats.h"
#include "ComponentTypes.h"
#include "ControlMessages.h"
#include "CopyOptions.h"
#include "JobHelpers.h"
#include "ListCommandIds.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "RemoteDBCommand.h"
#include "SQLErrorRules.h"
#include "SQLNamingRules.h"
#include "SQLStatementRules.h"
#include "SheetFactories.h"
#include "SqlMessages.h"
#include "SystemCache.h"
#include "UiIds.h"
#include "VantrelClipboard.h"
#include "VantrelCreateTableDlg.h"
#include "VantrelDataView.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSQLChildWnd.h"
#include "ViewerCommandIds.h"
#include "WindowRouting.h"

#include <iterator>
#include <memory>

IMPLEMENT_DYNCREATE(CVantrelSQLView, CView)

BEGIN_MESSAGE_MAP(CVantrelSQLView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_COMMAND(ID_LIST_VIEW_REFRESH, OnRefresh)
ON_COMMAND(ID_LIST_REFRESH, OnRefresh)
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
    m_wndEditor.SetOwnerMenuItems({{ID_SQL_EXECUTE_SELECTED, "Execute selected"},
                                   {ID_SQL_BATCH_EXECUTE, "Batch execute"},
                                   {ID_SQL_BATCH_EXECUTE_SELECTED, "Batch execute selected"},
                                   {ID_SQL_CONVERT_TO_SYSTEM_NAMING, "Convert to system naming (/)"},
                                   {ID_SQL_CONVERT_TO_SQL_NAMING, "Convert to SQL naming (.)"},
                                   {ID_SQL_CREATE_TABLE, "Create table from query..."},
                                   {ID_COPY_AS_HTML, "Copy window"},
                                   {ID_SQL_DISPLAY_JOB_LOG, "Display job log"},
                                   {ID_LIST_JOB_ACTION_1, "Job log report"},
                                   {ID_LIST_JOB_ACTION_3, "Job log requests report"},
                                   {ID_LIST_JOB_ACTION_4, "Job log errors report"},
                                   {ID_LIST_JOB_ACTION_5, "Work with active job"},
                                   {ID_LIST_JOB_ACTION_6, "Work with job (all)"},
                                   {ID_LIST_JOB_CALL_STACK, "Live job properties"}});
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

void CVantrelSQLView::OnRefresh()
{
    if (CWnd* view = RunningView(*this); view && IsWindow(view->GetSafeHwnd()))
        view->SendMessage(WM_COMMAND, ID_LIST_VIEW_REFRESH, 0);
}

BOOL CVantrelSQLView::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYUP && message->wParam == VK_F4 && m_wndEditor.GetSafeHwnd() &&
        message->hwnd == m_wndEditor.GetSafeHwnd())
        OnRefresh();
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
    QueueStatements(GetSQLText());
}

void CVantrelSQLView::OnBatchSelExecuteSQL()
{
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
    CVantrelCreateTableDlg dialog(this, definition->m_strSystemName, CString(), CString(), CString());
    if (dialog.DoModal() != IDOK || !IsWindow(self))
        return;
    const BOOL keep = dialog.m_bShowStatement;
    m_wndEditor.SetWindowText(CreateTableStatement(dialog.m_strLibrary, dialog.m_strTable, query));
    // The report's sort belongs to its query: a CREATE TABLE takes no ORDER BY.
    definition->ClearSorts();
    OnRefresh();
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
