#include "VantrelDBConnectionMap.h"

#include "Clock.h"
#include "InstallerLinks.h"
#include "KernelObjects.h"
#include "LogLevels.h"
#include "ODBCConnectionRecord.h"
#include "VantrelODBCMap.h"
#include "VantrelSetupApp.h"
#include "globals.h"



#include <atomic>
#include <map>

namespace
{
// The driver's attribute that names the host job serving a connection.
constexpr SQLINTEGER kAttrServerJob = 2110;

CRITICAL_SECTION& MapsLock()
{
    static CRITICAL_SECTION* const lock = new CRITICAL_SECTION;
    return *lock;
}

// Never destroyed: records still held elsewhere may outlive the program's statics.
std::map<CString, std::unique_ptr<CVantrelODBCMap>>& Maps()
{
    static auto* const maps = new std::map<CString, std::unique_ptr<CVantrelODBCMap>>;
    return *maps;
}

std::atomic<CVantrelRPCMgr*> g_sessionManager{nullptr};

bool TryMapsLock(int tries)
{
    for (int i = 0; i < tries; ++i)
    {
        if (TryEnterCriticalSection(&MapsLock()))
            return true;
        Sleep(100);
    }
    return false;
}

void LogConnectionMap(const CString& text, int level, const char* function)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, __LINE__, function);
}

CString DiagnosticText(SQLSMALLINT type, SQLHANDLE handle)
{
    SQLCHAR state[6] = {};
    SQLCHAR message[1024] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, message, sizeof message, &length)))
        return CString();
    return CString::Formatted("SQLSTATE=%s, Native=%d, Msg=%s", reinterpret_cast<char*>(state),
                              static_cast<int>(native), reinterpret_cast<char*>(message));
}

// A braced ODBC value: "}" inside doubled.
CString Braced(const CString& value)
{
    CString text = value;
    text.Replace("}", "}}");
    return "{" + text + "}";
}

// What the connect worker shares with the waiting caller; the last of the two frees it.
struct ConnectRequest
{
    CString system;
    CString connectionString;
    int kind = 0;
    int index = 0;
    CVantrelDBConnectionMap::RecordPtr result;
    CString error;
};

UINT ConnectThreadProc(LPVOID parameter)
{
    const std::shared_ptr<ConnectRequest> request = *static_cast<std::shared_ptr<ConnectRequest>*>(parameter);
    delete static_cast<std::shared_ptr<ConnectRequest>*>(parameter);
    const char* const function = "CVantrelDBConnectionMap::ODBCConnectMulti";
    const CString prefix = request->system + CString::Formatted(" (%d) - ", request->index);
    auto record = std::make_shared<ODBCConnectionRecord>();
    record->m_strSystem = request->system;
    record->m_iIndex = request->index;
    record->m_iKind = request->kind;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &record->m_envHandle)) ||
        !SQL_SUCCEEDED(
            SQLSetEnvAttr(record->m_envHandle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
        !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, record->m_envHandle, &record->m_conHandle)))
    {
        request->error = prefix + "Unable to allocate the ODBC handles";
        LogConnectionMap(request->error, LOG_SQLER, function);
        return 1;
    }
    const CString masked = CVantrelDBConnectionMap::MaskConnectionString(request->connectionString);
    LogConnectionMap(prefix + masked, LOG_SQLDG, function);
    const QByteArray text = request->connectionString.ToUtf8();
    const SQLRETURN rc = SQLDriverConnect(record->m_conHandle, nullptr, (SQLCHAR*)text.constData(), SQL_NTS, nullptr,
                                          0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
    {
        request->error = "SQLDriverConnect failed to system " + request->system +
                         CString::Formatted(" rc %d ", static_cast<int>(rc)) +
                         DiagnosticText(SQL_HANDLE_DBC, record->m_conHandle);
        LogConnectionMap(prefix + request->error, LOG_SQLER, function);
        return 1;
    }
    if (request->kind == 0 && request->system.Left(6) != "local_")
    {
        char job[64] = {};
        SQLINTEGER length = 0;
        if (SQL_SUCCEEDED(SQLGetConnectAttr(record->m_conHandle, kAttrServerJob, job, sizeof job, &length)))
            record->SetJob(CString(job));
    }
    record->SetLastUsed(FormatLocalTimestamp());
    LogConnectionMap(prefix + record->GetJob() + " - Connected", LOG_SQLDG, function);

    CVantrelODBCMap* map = CVantrelDBConnectionMap::GetMap(request->system);
    if (!map)
    {
        request->error = "GetMap() returned NULL";
        return 1;
    }
    // A record another connect stored meanwhile is the one; this one's handles go with it.
    EnterCriticalSection(&CVantrelODBCMap::ProgramLock());
    CVantrelDBConnectionMap::RecordPtr existing = map->GetConnection(request->system, request->index);
    if (!existing)
        map->Add(request->index, record);
    LeaveCriticalSection(&CVantrelODBCMap::ProgramLock());
    request->result = existing ? existing : record;
    return 0;
}
} // namespace

CVantrelODBCMap* CVantrelDBConnectionMap::GetMap(const CString& system)
{
    if (system.IsEmpty())
        return nullptr;
    if (!TryMapsLock(25))
    {
        LogConnectionMap("CVantrelDBConnectionMap::GetMap failed - in use", LOG_ERROR, "CVantrelDBConnectionMap::GetMap");
        return nullptr;
    }
    CString key = system;
    key.MakeLower();
    std::unique_ptr<CVantrelODBCMap>& map = Maps()[key];
    if (!map)
        map = std::make_unique<CVantrelODBCMap>(key);
    CVantrelODBCMap* found = map.get();
    LeaveCriticalSection(&MapsLock());
    return found;
}

CString CVantrelDBConnectionMap::BuildHostConnectionString(const CString& system, const CString& userId,
                                                           const CString& password)
{
    CString text = "DRIVER={Ferrolink ODBC Driver};SYSTEM=" + system;
    if (!userId.IsEmpty())
        text += ";UID=" + userId;
    if (!password.IsEmpty())
        text += ";PWD=" + Braced(password);
    return text + ";SIGNON=1;NAMING=1";
}

CVantrelDBConnectionMap::RecordPtr CVantrelDBConnectionMap::ODBCConnectMulti(CWnd*, HWND, const CString& system,
                                                                              CString& error, int kind,
                                                                              const CString& userId,
                                                                              const CString& password, int index,
                                                                              const CString& connectionString, BOOL)
{
    CString lower = system;
    lower.Trim().MakeLower();
    if (lower.IsEmpty())
    {
        error = "ODBCConnect: System is blank or invalid";
        return nullptr;
    }
    CVantrelODBCMap* map = GetMap(lower);
    if (!map)
    {
        error = "GetMap() returned NULL";
        return nullptr;
    }
    if (RecordPtr existing = map->GetConnection(lower, index))
        return existing;

    auto request = std::make_shared<ConnectRequest>();
    request->system = lower;
    request->kind = kind;
    request->index = index;
    if (!connectionString.IsEmpty())
        request->connectionString = connectionString;
    else if (lower.Left(6) == "local_")
    {
        CString name = system;
        request->connectionString = "DSN=" + name.Trim();
    }
    else
    {
        CString user = userId;
        CString secret = password;
        ConnectionInfo info;
        if (user.IsEmpty() && secret.IsEmpty() &&
            (installer_links::GetConnectionInfo(lower, info) ||
             installer_links::GetConnectionInfo("DEFAULT_VANTREL_SIGNON", info)))
        {
            user = info.userId;
            secret = info.password;
        }
        request->connectionString = BuildHostConnectionString(lower, user, secret);
    }
    auto* parameter = new std::shared_ptr<ConnectRequest>(request);
    const HANDLE thread = StartAutoDeleteThread(&ConnectThreadProc, parameter);
    if (!thread)
    {
        delete parameter;
        error = "Failed to create the ODBC connect thread for " + system;
        return nullptr;
    }
    const int answer = WaitForConnectWorker(thread);
    if (answer != 1)
    {
        // The worker keeps its share: a connect that ends later is stored for the next caller.
        error = system + CString::Formatted(" (%d) - ODBC connect did not end", index) +
                (answer == 0 ? " - timeout" : answer == -1 ? " - GUI shutting down" : " - Unexpected error");
        LogConnectionMap(error, LOG_SQLER, "CVantrelDBConnectionMap::ODBCConnectMulti");
        return nullptr;
    }
    error = request->error;
    return request->result;
}

void CVantrelDBConnectionMap::DisconnectAll(const CString& system)
{
    if (!TryMapsLock(3))
    {
        LogConnectionMap("CVantrelDBConnectionMap::DisconnectAll failed - in use", LOG_ERROR,
            "CVantrelDBConnectionMap::DisconnectAll");
        return;
    }
    if (system.IsEmpty())
    {
        for (auto& [key, map] : Maps())
            map->DisconnectAll(CString());
    }
    else if (CVantrelODBCMap* map = GetMap(system))
        map->DisconnectAll(system);
    else
        LogConnectionMap("DisconnectAll failed to system " + system + ".  Cannot create a connection map!", LOG_ERROR,
            "CVantrelDBConnectionMap::DisconnectAll");
    LeaveCriticalSection(&MapsLock());
}

CVantrelDBConnectionMap::RecordPtr CVantrelDBConnectionMap::GetConnection(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system);
    return map ? map->GetConnection(system, index) : nullptr;
}

int CVantrelDBConnectionMap::GetIdleMinutes(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system);
    return map ? map->GetIdleMinutes(system, index) : -1;
}

CString CVantrelDBConnectionMap::GetConnectionText(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system);
    return map ? map->GetConnectionText(system, index) : CString();
}

BOOL CVantrelDBConnectionMap::HasConnection(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system);
    return map ? map->HasConnection(system, index) : FALSE;
}

void CVantrelDBConnectionMap::ReconnectAll(CWnd* owner, const CString& system)
{
    if (CVantrelODBCMap* map = GetMap(system))
        map->ReconnectAll(owner, system);
}

void CVantrelDBConnectionMap::TouchConnection(const CString& system, int index)
{
    if (CVantrelODBCMap* map = GetMap(system))
        map->TouchConnection(system, index);
}

void CVantrelDBConnectionMap::SetSessionManager(CVantrelRPCMgr* manager)
{
    g_sessionManager = manager;
}

CVantrelRPCMgr* CVantrelDBConnectionMap::GetSessionManager()
{
    return g_sessionManager;
}

CString CVantrelDBConnectionMap::MaskConnectionString(const CString& connectionString)
{
    const std::string text = connectionString.ToStdString();
    std::string out;
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = at;
        // One attribute: up to its ";" outside braces.
        const size_t equals = text.find('=', at);
        bool braced = equals != std::string::npos && equals + 1 < text.size() && text[equals + 1] == '{';
        if (equals == std::string::npos)
            end = text.size();
        else if (braced)
        {
            end = equals + 2;
            while (end < text.size())
            {
                if (text[end] == '}' && end + 1 < text.size() && text[end + 1] == '}')
                    end += 2;
                else if (text[end] == '}')
                {
                    ++end;
                    break;
                }
                else
                    ++end;
            }
            end = std::min(text.find(';', end), text.size());
        }
        else
            end = std::min(text.find(';', at), text.size());
        std::string name = equals != std::string::npos && equals < end ? text.substr(at, equals - at) : std::string();
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        while (!name.empty() && name.front() == ' ')
            name.erase(0, 1);
        if (name == "PWD" || name == "PASSWORD")
            out += text.substr(at, equals - at) + "=<password>";
        else
            out += text.substr(at, end - at);
        if (end < text.size())
            out += ';';
        at = end + 1;
    }
    return CString(out.c_str());
}
