// Connection handles, lost connections, SQL error texts and the log of the data manager.
#include "ODBCDataManager.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "LostLink.h"
#include "MainFrameLink.h"
#include "MessageCore.h"
#include "MessageRouting.h"
#include "ODBCCaches.h"
#include "OptionalLock.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <functional>
#include <mutex>

namespace
{
std::mutex g_helpMutex;
MessageHelpSource g_helpSource;

// Until the host layer's message retrieval is registered, the help comes from the
// database server's message file view, on a statement of its own.
bool HelpFromDatabaseServer(CODBCDataManager* manager, const CString& messageId, CString& help)
{
    CODBCConnection* connection = manager->GetConnection();
    if (!connection || !connection->m_conHandle || messageId.GetLength() != 7 ||
        messageId.SpanIncluding("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") != messageId)
        return false;
    COptionalLock lock(&connection->m_csConnection, TRUE, "CODBCDataManager::GetSQLErrorText");
    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, connection->m_conHandle, &statement)))
        return false;
    const QByteArray sql = ("SELECT MESSAGE_SECOND_LEVEL_TEXT FROM QSYS2/MESSAGE_FILE_DATA WHERE MESSAGE_FILE_LIBRARY = "
                            "'QSYS' AND MESSAGE_FILE = 'QSQLMSG' AND MESSAGE_ID = '" +
                            messageId + "'")
                               .ToUtf8();
    bool found = false;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, (SQLCHAR*)sql.constData(), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement)))
    {
        char text[3001] = {};
        SQLLEN indicator = 0;
        if (SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, text, sizeof text, &indicator)) &&
            indicator != SQL_NULL_DATA)
        {
            help = CString(text);
            found = !help.IsEmpty();
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return found;
}
} // namespace

void SetMessageHelpSource(MessageHelpSource source)
{
    std::lock_guard<std::mutex> guard(g_helpMutex);
    g_helpSource = std::move(source);
}

CString CleanMessageHelp(CString help)
{
    help.Replace("&N", "");
    help.Replace("&P", " ");
    help.Replace("&B", " ");
    return help;
}

namespace
{
// 10 * (k + 1) for an owner in the k-th data viewer frame of the main window's list, else 1.
int DataViewerConnectionIndex(IVantrelWindow* owner)
{
    CVantrelAppWndLink* app = GetAppWnd();
    const HWND frame = GetOwningMainFrameHwnd(owner);
    if (!app || !frame)
        return 1;
    const std::vector<CMainFrameLink*> viewers = app->GetDataViewerFrames();
    for (size_t k = 0; k < viewers.size(); ++k)
        if (viewers[k] && viewers[k]->GetWindowHandle() == frame)
            return 10 * (static_cast<int>(k) + 1);
    return 1;
}
} // namespace

int CODBCDataManager::ChooseConnectionIndex()
{
    if (!IsHost() || !m_bAsynchronous)
        return 0;
    int index = 1;
    if (!m_pOwnerWnd)
        index = 5;
    else
    {
        switch (m_pOwnerWnd->GetWindowKind())
        {
        case WindowKind::VirtualListCtrl:
        case WindowKind::Dialog:
        case WindowKind::PropertyPage:
            index = 3;
            break;
        case WindowKind::PropertySheet:
            index = 4;
            break;
        default:
            index = DataViewerConnectionIndex(m_pOwnerWnd);
            break;
        }
    }
    if (m_pQueryDefinition && m_pQueryDefinition->m_vecSplitValues.size() >= 2 &&
        m_pQueryDefinition->m_iSplitNumber != -1)
        index = m_pQueryDefinition->m_iSplitNumber + 50000;
    for (int step = 0; step < 51 && CVantrelDBConnectionMap::IsConnectionBusy(m_strSystemName, index); ++step)
        index += 1000;
    return index;
}

BOOL CODBCDataManager::CreateConnectionHandles(BOOL force)
{
    DropReadAhead();
    if (m_dwSignature != kSignature)
        return FALSE;
    if (m_strSystemName.IsEmpty())
    {
        LogMsg("CODBCDataManager::CreateConnectionHandles - Failed - m_strSystemName is blank", 0);
        return FALSE;
    }
    const unsigned cancelsBefore = m_uCancelRequests.load();
    if (IsHost())
    {
        // Straight to the gate, so that a worker re-creating its handles after a lost
        // link is not refused as the window check refuses workers.
        if (CVantrelAppWndLink* app = GetAppWnd())
        {
            CString user;
            CString password;
            const HWND frame = m_hOwnerFrame && IsWindow(m_hOwnerFrame) ? m_hOwnerFrame : GetAppWndHwnd();
            const HWND notify = IsOwnerWindow() ? m_hOwnerWnd : GetAppWndHwnd();
            if (!app->IsConnectionAvailable(frame, notify, m_strSystemName, user, password, TRUE, TRUE, -1))
            {
                LogMsg("CODBCDataManager::CreateConnectionHandles - Failed - no connection - ", 0);
                return FALSE;
            }
        }
    }
    m_bCreatingHandles = true;
    // Earlier cancels are spent; one made while the connection was awaited stands.
    if (m_uCancelRequests.load() == cancelsBefore)
    {
        CancelSQL(FALSE);
        SetCanceled(FALSE);
    }
    if (IsOwnerWindow())
    {
        CString ownerText;
        SendMessage(m_hOwnerWnd, WM_VANTREL_SQL_OWNER_TEXT, 0, reinterpret_cast<LPARAM>(&ownerText));
        const HWND frame = reinterpret_cast<HWND>(SendMessage(m_hOwnerWnd, WM_VANTREL_SQL_OWNER_FRAME, 0, 0));
        if (frame && IsWindow(frame))
            m_hOwnerFrame = frame;
    }
    m_bIdleCheck = CVantrelPreferences::GetInt("KeepAlive2", 0);
    m_iIdleMinutes = TextToInt(CVantrelPreferences::GetString("KeepAlive2N", "60"));

    if (!m_pConnection && !force)
    {
        m_iConnectionIndex = 0;
        if (platform::IsMainThread() && (!m_hOwnerFrame || !IsWindow(m_hOwnerFrame)))
        {
            CMainFrameLink* frame = m_pOwnerWnd ? GetOwningMainFrame(m_pOwnerWnd) : GetAppWnd();
            const HWND handle = frame ? frame->GetWindowHandle() : nullptr;
            m_pOwnerFrame = handle && IsWindow(handle) ? frame : nullptr;
            m_hOwnerFrame = m_pOwnerFrame ? handle : nullptr;
        }
        m_iConnectionIndex = ChooseConnectionIndex();
        SetSystem(m_strSystemName);
    }
    if (force || !m_pConnection)
    {
        CString errorText;
        const CString connectionString =
            IsHost() && m_strSystemName.Left(4).CompareNoCase("DSN=") == 0 ? m_strSystemName : CString();
        m_pConnection = CVantrelDBConnectionMap::ODBCConnectMulti(m_hOwnerFrame, m_hOwnerWnd, m_strSystemName,
                                                                  errorText, m_iDataSourceKind, CString(), CString(),
                                                                  m_iConnectionIndex, connectionString, TRUE);
        if (!m_pConnection)
        {
            m_bCreatingHandles = false;
            return TRUE;
        }
    }
    if (!m_pConnection->IsConnected())
    {
        PostMessageBarText(m_pConnection->m_strLastError, GetAppWndHwnd(), 0);
        m_bCreatingHandles = false;
        return FALSE;
    }
    m_iConnectionIndex = m_pConnection->m_iConnection;
    SetSystem(m_strSystemName);
    JoinUserList(m_pConnection);
    if (!m_hOwnerFrame || !IsWindow(m_hOwnerFrame))
        m_hOwnerFrame = GetAppWndHwnd();
    FreeStatement();
    CString errorText;
    CVantrelDBConnectionMap::RunSetHandles(&m_stmtHandle, m_hOwnerFrame, m_hOwnerWnd, m_strSystemName, errorText,
                                           FALSE, CString(), CString(), m_iConnectionIndex, CString(), TRUE);
    m_driverCancel = DriverCancel::Find(m_pConnection->m_conHandle, m_stmtHandle);
    m_bScrollableFetch = m_pConnection->m_bScrollable.load();
    m_strJobName = m_pConnection->GetJobName();
    m_bConnected = m_stmtHandle != SQL_NULL_HSTMT;
    if (force)
    {
        m_bHandlesRecreated = true;
        NotifyOwner();
    }
    m_bCreatingHandles = false;
    return TRUE;
}

BOOL CODBCDataManager::IsConnectionLost()
{
    if (m_dwSignature != kSignature)
        return FALSE;
    if (CVantrelDBConnectionMap::HasConnection(m_strSystemName, m_iConnectionIndex))
        return FALSE;
    m_bConnected = false;
    return TRUE;
}

void CODBCDataManager::ReconnectIfLost(int)
{
    if (m_dwSignature != kSignature || m_bConnected || !IsHost() || m_bReconnecting)
        return;
    LogMsg("Connection lost, reconnecting.  This may take a minute...", 0);
    m_bReconnecting = true;
    CancelSQL(FALSE);
    SetCanceled(FALSE);
    NotifyOwner();
    CVantrelDBConnectionMap::Reconnect(m_strSystemName, m_iConnectionIndex);
    // The old record is gone with the map entry; the next handle creation takes the new one.
    m_pConnection = nullptr;
    m_bReconnecting = false;
    NotifyOwner();
}

void CODBCDataManager::ReleaseConnection()
{
    DropReadAhead();
    CVirtualDataManager::Reset();
    m_strJobName.Empty();
    FreeStatement();
    m_pConnection = nullptr;
    m_bCursorOpen = FALSE;
}

void CODBCDataManager::Reset()
{
    DropReadAhead();
    CVirtualDataManager::Reset();
    m_strJobName.Empty();
    PurgeSystemCaches(m_strSystemName);
    FreeStatement();
    LeaveUserList();
    m_pConnection = nullptr;
    m_vecResultHistory.clear();
    ClearMessageLog();
    FreeColumnBuffers();
    m_vecColumns.clear();
    m_mapColumnIndex.clear();
    m_vecColumnNames.clear();
    m_iRowsFetched = 0;
    m_lLastFetchPosition = 0;
    m_lRowsInBlock = 0;
    m_bCursorOpen = FALSE;
    m_pRPC = nullptr;
}

CConnectionLock CODBCDataManager::LockConnection(const char* caller)
{
    // Read once: a drop of the connection on another thread may clear the member.
    CODBCConnection* const connection = m_pConnection;
    if (!connection)
    {
        VANTREL_LOG(CString(caller) + " aborting; m_pConnection is NULL", LOG_ERROR, caller);
        AddMessage("Error: the statement has no connection");
    }
    return CConnectionLock(connection, IsHost(), caller);
}

void CODBCDataManager::CloseCursor()
{
    DropReadAhead();
    // An open cursor is closed also after the connected flag was cleared: the driver
    // manager refuses the next statement on the handle while it stays open.
    if (m_stmtHandle && (m_bConnected || m_bCursorOpen))
        if (const CConnectionLock statement(m_pConnection, IsHost(), "CODBCDataManager::CloseCursor"); statement)
            SQLCloseCursor(m_stmtHandle);
    m_bCursorOpen = FALSE;
}

CString CODBCDataManager::GetSQLErrorText(const CString& system)
{
    SettleReadAhead();
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    CString messageId;
    CString messageText;
    if (m_stmtHandle &&
        SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, m_stmtHandle, 1, state, &native, message, sizeof message, &length)))
    {
        const CString whole(reinterpret_cast<char*>(message));
        m_strLastSQLState = CString(reinterpret_cast<char*>(state));
        const int position = whole.Find("SQL");
        if (position >= 0 && whole.GetLength() - position > 7)
        {
            messageId = whole.Mid(position, 7);
            messageText = whole.Mid(position);
        }
        else
            messageText = whole;
        // Whatever the message says, the state and native code tell a lost link.
        const CString sqlState(reinterpret_cast<char*>(state));
        if (sqlState == "24000")
            m_bInvalidCursor = true;
        else if (IsLostLink(sqlState, native))
        {
            m_bConnected = false;
            LogMsg("CONNECTION LOST! " + messageText, 0);
        }
    }
    CString help;
    if (m_bConnected && !m_bInUnitOfWork && IsHost() && !messageId.IsEmpty() && system.Find("LOCAL_VANTREL") < 0 &&
        system.Find("NOTES_") < 0)
    {
        MessageHelpSource source;
        {
            std::lock_guard<std::mutex> guard(g_helpMutex);
            source = g_helpSource;
        }
        if (!source)
            source = HelpFromDatabaseServer;
        if (source(this, messageId, help))
            help = CleanMessageHelp(help);
        else
            help.Empty();
    }
    CString statement = m_strErrorStatement;
    if (statement.GetLength() > 350)
        statement = statement.Left(350);
    if (messageId.IsEmpty())
        m_vecResultHistory.push_back({CString()});
    else
        m_vecResultHistory.push_back({statement, messageId, messageText, help});
    return help.IsEmpty() ? messageText : messageText + "\r\n" + help;
}

bool CODBCDataManager::IsODBCTrace()
{
    static const bool trace = CVantrelPreferences::GetInt("ODBCDebug", 0) != 0;
    return trace;
}

void CODBCDataManager::LogMsg(const CString& text, int level, int option)
{
    const CString line = CString::Formatted("%s - %s", m_strLogPrefix, text);
    if (level == 0)
        CVantrelLog::AddToLog(line, LOG_SQLER, "ODBCDataManager", __LINE__, "CODBCDataManager::LogMsg", m_hOwnerFrame,
                              option);
    else if (level == 1)
        CVantrelLog::AddToLog(line, LOG_SQLIF, "ODBCDataManager", __LINE__, "CODBCDataManager::LogMsg", nullptr, 2);
    else
        CVantrelLog::AddToLog(line, LOG_SQLDG, "ODBCDataManager", __LINE__, "CODBCDataManager::LogMsg", m_hOwnerFrame,
                              level);
}
