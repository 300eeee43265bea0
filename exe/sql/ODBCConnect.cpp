// The connect of one ODBC connection: the connection string, the driver connect with
// one retry and the set-up of the host's database server job.
#include "VantrelDBConnectionMap.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "ErrorTexts.h"
#include "MessageRouting.h"
#include "OptionalLock.h"
#include "PreferenceDefaults.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "TimedTryLock.h"
#include "VantrelODBCMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "Workstation.h"

#include <QtCore/QFile>

#include <mutex>

namespace
{
const char* const kCaption = "KVD Vantrel for Halvos";
const char* const kDefaultConnectOptions = PreferenceDefaults::kODBCConnectOptions;

// The client-job options; written on the user-interface thread and by the first
// host connect's rewriting of "Default", read by connect workers.
struct ClientJobOptions
{
    int fklLogon = 1;
    int extColInfo = 1;
    CString priority = "*SAME";
    CString timeSlice = "*SAME";
    CString ccsid = "37";
    CString logCL = "*SAME";
    CString timeLimit;
    CString optionsLib;
    CString storageLimit;
    CString degree;
};
std::mutex g_optionsMutex;
ClientJobOptions g_options;

ClientJobOptions CurrentOptions()
{
    std::lock_guard<std::mutex> guard(g_optionsMutex);
    return g_options;
}

CString MapValue(const CString& value, std::initializer_list<std::pair<const char*, const char*>> table)
{
    for (const auto& [from, to] : table)
    {
        if (value == from)
            return to;
    }
    return value;
}

void PostDiagnostic(SQLHDBC connection, const char* format, const CString& system, int index, SQLRETURN rc)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_DBC, connection, 1, state, &native, message, sizeof message, &length)))
        return;
    PostMessageBarText(CString::Formatted(format, system, index, static_cast<int>(rc), reinterpret_cast<char*>(state),
                                          static_cast<int>(native), reinterpret_cast<char*>(message)),
                       nullptr, 0);
}

bool HasDiagnostic(SQLHDBC connection)
{
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    SQLCHAR message[16] = {};
    const SQLRETURN rc = SQLGetDiagRec(SQL_HANDLE_DBC, connection, 1, state, &native, message, sizeof message, &length);
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// The SQLite3 driver's form of a local catalogue connection; the file is also
// registered as the data source's database file.
CString LocalConnectionString(const CString& dataSource, const CString& file, bool readOnly)
{
    RegisterDataSourceFile(dataSource, file);
    if (!readOnly)
        return "Driver=SQLite3;Database=" + file + ";NoCreat=1;";
    // The driver honours SQLite's read-only file name form, not an access-mode attribute.
    CString uri = file;
    uri.Replace("%", "%25");
    uri.Replace("?", "%3f");
    uri.Replace("#", "%23");
    return "Driver=SQLite3;Database=file:" + uri + "?mode=ro;NoCreat=1;";
}
} // namespace

void LoadClientJobOptions()
{
    ClientJobOptions options;
    options.fklLogon = CVantrelPreferences::GetInt("FKLLOGON", 1);
    options.extColInfo = CVantrelPreferences::GetInt("EnableEXTCOLINFO", 1);
    options.priority = CVantrelPreferences::GetString("ClientJobPriority", "*SAME");
    options.timeSlice = CVantrelPreferences::GetString("ClientJobTimeSlice", "*SAME");
    options.ccsid = CVantrelPreferences::GetString("ClientJobCCSID", "37");
    options.logCL = CVantrelPreferences::GetString("ClientJobLogCL", "*SAME");
    options.timeLimit = CVantrelPreferences::GetString("SQLTimeLimit", "");
    options.optionsLib = CVantrelPreferences::GetString("SQLOptionsLib", "");
    options.storageLimit = CVantrelPreferences::GetString("SQLStorageLimit", "");
    options.degree = CVantrelPreferences::GetString("SQLDegree", "");
    // The job CCSID override, kept only while it is switched on.
    g_strSqlCcsid =
        CVantrelPreferences::GetInt("SQLOverrideCCSID", 0) ? CVantrelPreferences::GetString("SQLCCSID", "0") : "0";
    std::lock_guard<std::mutex> guard(g_optionsMutex);
    g_options = options;
}

CString ClientJobSetupCall()
{
    ClientJobOptions options;
    {
        std::lock_guard<std::mutex> guard(g_optionsMutex);
        g_options.timeLimit = MapValue(g_options.timeLimit,
                                       {{"Default", "*SAME"}, {"Use system value", "*SYSVAL"}, {"No max", "*NOMAX"}});
        g_options.optionsLib = MapValue(g_options.optionsLib, {{"Default", "*SAME"}});
        options = g_options;
    }
    const CString storage = MapValue(options.storageLimit, {{"Default", "*SAME"}, {"No max", "*NOMAX"}});
    const CString degree = MapValue(options.degree, {{"Default", "*SAME"},
                                                     {"None", "*NONE"},
                                                     {"IO", "*IO"},
                                                     {"Optimize", "*OPTIMIZE"},
                                                     {"Max", "*MAX"},
                                                     {"System value", "*SYSVAL"}});
    const CString systemSQL = CVantrelPreferences::GetInt("SystemSQL", 1) != 0 ? "1" : "0";
    // Each value is one literal, whatever the setting holds.
    CString call = "CALL QZKMGUI/QZKMIODBC (";
    const CString values[] = {options.priority,   options.timeSlice, options.ccsid, options.logCL,
                              "0",                "0",               options.timeLimit, options.optionsLib,
                              storage,            degree,            systemSQL};
    for (size_t i = 0; i < std::size(values); ++i)
        call += (i ? ", " : "") + SqlLiteral(values[i]);
    return call + ")";
}

CString CVantrelDBConnectionMap::MaskConnectionString(const CString& connectionString, const CString& password)
{
    // The password as given goes first, whatever braces it holds; then every other form.
    CString masked = connectionString;
    if (!password.IsEmpty())
        masked.Replace(";PWD={" + password + "};", ";PWD=<password>;");
    return MaskPasswords(masked);
}

bool CVantrelDBConnectionMap::IsSystemValid(HWND, const CString& system)
{
    CString name = system;
    name.MakeLower();
    for (const char* refused :
         {"", "local_vantrel_oe", "local_vantrel_dq", "local_vantrel_de", "local_vantrel_ba", "local_vantrel_"})
    {
        if (name == refused)
        {
            VANTREL_LOG("ODBCConnect: System is blank or invalid", LOG_SQLDG, "CVantrelDBConnectionMap::IsSystemValid");
            return false;
        }
    }
    return true;
}

bool CVantrelDBConnectionMap::CheckCanceled(HWND window, const CString& system, CString& errorText)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return false;
    ConnectionInfoPtr info = app->GetConnectionInfo(system);
    if (!info || !info->m_bCanceled)
        return false;
    errorText += "Canceled by user";
    MsgBoxHWnd(window, errorText, MB_ICONINFORMATION, kCaption);
    return true;
}

CString CVantrelDBConnectionMap::BuildConnectionString(HWND window, CString& dataSource, const CString& system,
                                                       int kind, const CString& userId, const CString& password)
{
    CString lower = system;
    lower.MakeLower();
    CString result;
    if (lower.Find("local_") >= 0 || kind != 0)
    {
        CString source = dataSource;
        source.MakeLower();
        if (source.Left(14) != "local_vantrel_")
            return dataSource;
        if (source.GetLength() == 16)
        {
            const CString file = CVantrelPaths::JoinPath(GetExeDir(), "Kelv" + source.Right(2).MakeUpper() + ".mdb");
            result = LocalConnectionString(dataSource, file, true);
        }
        else
        {
            CString target;
            CString templateName;
            if (source == "local_vantrel_user")
            {
                target = CVantrelPreferences::GetLocalReportsDB();
                templateName = "VantrelUserDefinedTemplate.mdb";
            }
            else if (source == "local_vantrel_user_wb")
            {
                // The analyst's own workbench database; there is no template to copy.
                const CString own = CVantrelPaths::AppDataDir() + "/KelvUserWB.mdb";
                if (LocalFileExists(own))
                    return dataSource = LocalConnectionString(dataSource, own, false);
                return dataSource = CString();
            }
            else if (source == "local_vantrel_user_sit")
            {
                target = CVantrelPreferences::GetString("SituationPath", CVantrelPaths::AppDataDir() + "/") +
                         "Situations.mdb";
                templateName = "Situations.mdb";
            }
            if (!target.IsEmpty() && !LocalFileExists(target))
            {
                const CString source = CVantrelPaths::JoinPath(GetExeDir(), templateName);
                if (!QFile::copy(source.Q(), target.Q()))
                {
                    MsgBoxHWnd(window, "Unable to copy " + source + " to " + target + ". rc 2", MB_ICONINFORMATION,
                               kCaption);
                    target.Empty();
                }
            }
            // The copy is in place: this first connect uses it at once.
            if (!target.IsEmpty())
                result = LocalConnectionString(dataSource, target, false);
        }
        dataSource = result;
        return result;
    }
    const ClientJobOptions options = CurrentOptions();
    result = "SYSTEM=" + system;
    if (!userId.IsEmpty())
        result += ";UID=" + userId;
    if (options.fklLogon == 1)
        result += ";SIGNON=1";
    else if (!password.IsEmpty())
        result += ";PWD={" + password + "};SIGNON=1";
    else
        result += ";SIGNON=3";
    result += CString::Formatted(";SSL=%u", static_cast<unsigned>(CVantrelPreferences::GetConnectionDWORD(
                                                system, "Secure Sockets Layer", FALSE)));
    result += ";DATABASE=" + CVantrelPreferences::GetConnectionString(system, "RDBName", FALSE);
    result += CString::Formatted(";EXTCOLINFO=%d", options.extColInfo);
    result += ";NAMING=1";
    result += CVantrelPreferences::GetString("SQLODBCConnectOptions", kDefaultConnectOptions);
    dataSource = result;
    return result;
}

bool CVantrelDBConnectionMap::RunHostCommand(HWND window, const CString& system, SQLHSTMT statement, CString command,
                                             BOOL quiet)
{
    const CString call = BuildQcmdexcCall(command, "/", TRUE);
    const QByteArray text = call.ToUtf8();
    const SQLRETURN rc = SQLExecDirect(statement, (SQLCHAR*)text.constData(), SQL_NTS);
    if (SQL_SUCCEEDED(rc))
        return true;
    if (!quiet)
        DisplaySQLError(system, SQL_HANDLE_STMT, statement, "Unable to execute SQL statement", "Statement: " + call, 0,
                        CString(), nullptr, window);
    return false;
}

CString CVantrelDBConnectionMap::QueryServerJob(const CString& system, HWND window, SQLHSTMT statement)
{
    if (RunHostCommand(window, system, statement, "QZKMGUI/GETJOBINFO", TRUE))
        return CString();
    SQLCHAR state[6] = {};
    SQLCHAR message[512] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, message, sizeof message, &length)))
        return CString();
    const CString text(reinterpret_cast<char*>(message));
    const int at = text.Find("CPF9898");
    return at < 0 ? CString() : text.Mid(at + 10, 26);
}

bool CVantrelDBConnectionMap::ODBCConnect(HWND frame, HWND owner, CString system, CString& errorText,
                                          CODBCConnection* record, int kind, CString userId, CString password,
                                          int index, const CString& connectionString, BOOL showErrors, bool* mapped)
{
    system.MakeLower();
    if (!record)
        return false;
    const CString prefix = system + CString::Formatted(" (%d) - ", index);
    // Once this connect owns the record, it lets go last: a drop made meanwhile is done here.
    bool owned = false;
    auto finish = [&](bool connected)
    {
        if (owned && record->EndConnect())
            CVantrelODBCMap::DropRecord(record, "CVantrelDBConnectionMap::ODBCConnect");
        return connected;
    };
    auto failure = [&]()
    {
        // The handles of a record that another worker connects are that worker's.
        if (!owned && record->m_bConnecting)
            return false;
        record->m_strLastError = errorText;
        record->m_bFailed = true;
        // The handles are let go before they are forgotten.
        if (record->m_conHandle)
        {
            SQLDisconnect(record->m_conHandle);
            SQLFreeHandle(SQL_HANDLE_DBC, record->m_conHandle);
        }
        if (record->m_envHandle)
            SQLFreeHandle(SQL_HANDLE_ENV, record->m_envHandle);
        record->m_conHandle = SQL_NULL_HDBC;
        record->m_envHandle = SQL_NULL_HENV;
        VANTREL_LOG(prefix + "ODBCConnect FAILED " + errorText, LOG_SQLDG, "CVantrelDBConnectionMap::ODBCConnect");
        return finish(false);
    };
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app || !IsWindow(frame) || !IsWindow(owner) || !IsSystemValid(frame, system) ||
        CheckCanceled(frame, system, errorText))
        return failure();
    CVantrelODBCMap* map = GetMap(system, FALSE);
    if (!map)
    {
        errorText = "GetMap() returned NULL";
        return failure();
    }
    {
        CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelDBConnectionMap::ODBCConnect");
        if (!lock.m_bLocked)
        {
            errorText = "In use";
            return failure();
        }
        if (map->HasConnection(index) && map->GetConnection(index) != record)
            return true;
        // Another worker connects this record already: that connect is this one's too.
        if (!record->BeginConnect())
            return true;
        owned = true;
        record->m_bFailed = false;
        record->m_strSystem = system;
        record->m_iCCSID = app->GetCCSID(system);
        record->m_envHandle = SQL_NULL_HENV;
        record->m_conHandle = SQL_NULL_HDBC;
        record->m_queueStmtHandle = SQL_NULL_HSTMT;
        record->m_queueCancel = DriverCancel();
        record->m_iConnection = index;
        record->m_iKind = kind;
        if (kind == 0)
            record->SetJobName("QZDASOINITNOTSETYET 000000");
        const BOOL added = map->Add(index, record);
        if (mapped)
            *mapped = added;
        if (userId.IsEmpty() && password.IsEmpty())
        {
            if (ConnectionInfoPtr info = app->GetConnectionInfo("DEFAULT_VANTREL_SIGNON"))
            {
                userId = info->m_strUserID;
                password = info->m_strPassword;
            }
        }
    }
    if (CheckCanceled(frame, system, errorText))
    {
        errorText = "Canceled";
        return failure();
    }
    FKLHANDLE systemHandle = 0;
    if (system.Find("local_") < 0 && kind == 0)
    {
        if (!app->IsConnectionAvailable(frame, owner, system, userId, password, FALSE, FALSE, -1))
        {
            errorText = "Connection in map is not available";
            return failure();
        }
        ConnectionInfoPtr info = app->GetConnectionInfo(system);
        systemHandle = info ? info->m_hSystem : 0;
        if (!systemHandle)
        {
            errorText += "CreateNewConnection failed (sysHandle is 0).";
            MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
            return failure();
        }
    }
    if (CheckCanceled(frame, system, errorText))
    {
        errorText = "Canceled";
        return failure();
    }
    // A local SQLite analysis database (kind 1) is the user's data source of that name.
    if (!systemHandle && system.Find("local_") < 0 && kind != 1)
    {
        // Another data source without a host sign-on: nothing to connect here.
        record->MarkLastUse();
        record->m_strLastError.Empty();
        record->m_bFailed = false;
        return finish(true);
    }
    const bool userSource = kind == 1 && CString(system).MakeLower().Left(14) != "local_vantrel_";
    CString dataSource = kind == 5 ? system : userSource ? "DSN=" + system : CString();
    const CString fullString = !connectionString.IsEmpty()
                                   ? connectionString
                                   : BuildConnectionString(frame, dataSource, system, kind, userId, password);
    {
        COptionalLock wait(&record->m_csConnection, TRUE, "CVantrelDBConnectionMap::ODBCConnect");
    }
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &record->m_envHandle)))
    {
        errorText += "SQLAllocHandle failed (m_envHandle)";
        MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
        return failure();
    }
    if (!SQL_SUCCEEDED(
            SQLSetEnvAttr(record->m_envHandle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)))
    {
        errorText += "SQLSetEnvAttr failed";
        MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
        return failure();
    }
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, record->m_envHandle, &record->m_conHandle)))
    {
        errorText += "SQLAllocHandle failed (m_conHandle)";
        MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
        return failure();
    }
    const CString logCopy = MaskConnectionString(fullString, password);
    VANTREL_LOG(logCopy, LOG_SQLDG, "CVantrelDBConnectionMap::ODBCConnect");
    const QByteArray text = fullString.ToUtf8();
    SQLRETURN rc = SQLDriverConnect(record->m_conHandle, nullptr, (SQLCHAR*)text.constData(), SQL_NTS, nullptr, 0,
                                    nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
    {
        errorText +=
            "SQLDriverConnect failed to system " + system + CString::Formatted(" rc %d\r\n", static_cast<int>(rc));
        bool connected = false;
        if (HasDiagnostic(record->m_conHandle))
        {
            PostDiagnostic(record->m_conHandle,
                           "%s (%d) - SQLDriverConnect failed 1st try: rc=%d, SQLSTATE=%s, Native=%d, Msg=%s", system,
                           index, rc);
            Sleep(500);
            VANTREL_LOG(logCopy, LOG_SQLDG, "CVantrelDBConnectionMap::ODBCConnect");
            rc = SQLDriverConnect(record->m_conHandle, nullptr, (SQLCHAR*)text.constData(), SQL_NTS, nullptr, 0,
                                  nullptr, SQL_DRIVER_NOPROMPT);
            connected = SQL_SUCCEEDED(rc);
            if (!connected)
                PostDiagnostic(record->m_conHandle,
                               "%s (%d) - SQLDriverConnect failed 2nd try: rc=%d, SQLSTATE=%s, Native=%d, Msg=%s",
                               system, index, rc);
        }
        if (!connected)
        {
            if (showErrors && IsWindow(owner))
                PostMessageBarText(errorText, owner, 0);
            else if (IsWindow(frame))
                MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
            return failure();
        }
    }
    else if (kind == 0)
        VANTREL_LOG("SQLDriverConnect OK " + logCopy, LOG_SQLDG, "CVantrelDBConnectionMap::ODBCConnect");

    record->m_strSystem = system;
    record->m_strUser = userId;
    record->m_strPassword = password;
    record->m_iKind = kind;
    if (system.Find("local_") >= 0 || kind != 0)
    {
        CString upper = system;
        upper.MakeUpper();
        VANTREL_LOG(upper + " - Connected", LOG_SQLIF, "CVantrelDBConnectionMap::ODBCConnect");
        record->MarkLastUse();
        record->m_strLastError.Empty();
        record->m_bFailed = false;
        return finish(true);
    }

    SQLHSTMT statement = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement)))
    {
        errorText += "Unable to allocate statement handle";
        if (showErrors)
            DisplaySQLError(system, SQL_HANDLE_DBC, record->m_conHandle, errorText, CString(), 0, CString(), nullptr,
                            frame);
        MsgBoxHWnd(frame, errorText, MB_ICONINFORMATION, kCaption);
        return failure();
    }
    const ClientJobOptions options = CurrentOptions();
    const CString setup = ClientJobSetupCall();
    if (CVantrelPreferences::GetInt("InstallRemoveLibsAboveQSYS", 0) == 1 &&
        !RunHostCommand(frame, system, statement, "CALL QZKMGUI/QZKMCKQSYS", FALSE))
        MsgBoxHWnd(frame,
                   "CALL QZKMGUI/QZKMCKQSYS failed.  Check the job log.  To disable this check, set data area "
                   "QZKMGUI/QZKMCKQSYS to '0'.",
                   MB_ICONINFORMATION, kCaption);
    const QByteArray setupText = setup.ToUtf8();
    SQLExecDirect(statement, (SQLCHAR*)setupText.constData(), SQL_NTS);
    SQLCloseCursor(statement);

    char job[27] = {};
    SQLINTEGER jobLength = 0;
    if (SQL_SUCCEEDED(SQLGetConnectAttr(record->m_conHandle, 2110, job, sizeof job, &jobLength)))
    {
        CString name(job);
        record->SetJobName(name.Find("QZ") < 0 ? CString() : name);
    }
    if (record->GetJobName().IsEmpty())
        record->SetJobName(QueryServerJob(system, frame, statement));
    if (!options.ccsid.IsEmpty() && options.ccsid != "37")
        record->m_iCCSID = TextToInt(options.ccsid);
    VANTREL_LOG(system + CString::Formatted(" (%d) - ", index) + record->GetJobName() + " " + userId + " - Connected",
                LOG_SQLDG, "CVantrelDBConnectionMap::ODBCConnect");
    SQLCloseCursor(statement);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    record->MarkLastUse();
    record->m_strLastError.Empty();
    record->m_bFailed = false;
    return finish(true);
}
