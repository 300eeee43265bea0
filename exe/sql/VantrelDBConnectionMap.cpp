#include "VantrelDBConnectionMap.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "Globals.h"
#include "MessageCore.h"
#include "MessageRouting.h"
#include "ODBCDataManager.h"
#include "OptionalLock.h"
#include "TextHelpers.h"
#include "ThreadHelpers.h"
#include "TimedTryLock.h"
#include "VantrelODBCMap.h"
#include "VantrelPreferences.h"

#include <map>
#include <memory>
#include <mutex>

CCriticalSection CVantrelDBConnectionMap::s_csMap;

namespace
{
// The system map; its structure has a guard of its own so that lookups from the
// user-interface thread and the workers never race (the map lock is for the work).
std::mutex g_systemsGuard;
std::map<CString, std::unique_ptr<CVantrelODBCMap>>& Systems()
{
    static std::map<CString, std::unique_ptr<CVantrelODBCMap>> systems;
    return systems;
}

bool IsShuttingDown()
{
    return g_bAppShuttingDown || g_bMainWndClosing;
}

// Shared by the waiting side and the worker: a worker that outlives the wait keeps it.
struct ConnectBlock
{
    HWND frame = nullptr;
    HWND owner = nullptr;
    CString system;
    CString errorText;
    int kind = 0;
    CString userId;
    CString password;
    int index = 0;
    CString connectionString;
    BOOL showErrors = FALSE;
    CODBCConnection* record = nullptr;
    // A record made for this connect belongs to the block until the worker hands it to the
    // map, so the side that drops the block last, the caller or a worker that outlived the
    // wait, frees a record that never got there.
    std::unique_ptr<CODBCConnection> created;
};

struct StatementBlock
{
    SQLHSTMT statement = SQL_NULL_HSTMT;
    HWND frame = nullptr;
    HWND owner = nullptr;
    CString system;
    CString errorText;
    BOOL forwardOnly = FALSE;
    int index = 0;
    BOOL showErrors = FALSE;
    CODBCConnection* record = nullptr;
};

UINT ConnectProc(LPVOID parameter)
{
    std::unique_ptr<std::shared_ptr<ConnectBlock>> holder(static_cast<std::shared_ptr<ConnectBlock>*>(parameter));
    ConnectBlock& block = **holder;
    bool mapped = false;
    CVantrelDBConnectionMap::ODBCConnect(block.frame, block.owner, block.system, block.errorText, block.record,
                                         block.kind, block.userId, block.password, block.index, block.connectionString,
                                         block.showErrors, &mapped);
    if (mapped)
        (void)block.created.release(); // the map owns it now
    return 0;
}

UINT SetHandlesProc(LPVOID parameter)
{
    std::unique_ptr<std::shared_ptr<StatementBlock>> holder(static_cast<std::shared_ptr<StatementBlock>*>(parameter));
    StatementBlock& block = **holder;
    CVantrelDBConnectionMap::SetHandles(&block.statement, block.frame, block.owner, block.system, block.errorText,
                                        block.forwardOnly, block.index, block.showErrors, block.record);
    return 0;
}

// The record of the index once no connect runs on it, or after the wait of seconds.
CVantrelODBCMap::RecordState WaitWhileConnecting(const CString& system, int index, int seconds)
{
    const ULONGLONG start = GetTickCount64();
    const bool pump = platform::ThreadHasMessageQueue();
    for (;;)
    {
        CVantrelODBCMap* map = CVantrelDBConnectionMap::GetMap(system, TRUE);
        const CVantrelODBCMap::RecordState state = map ? map->GetRecordState(index) : CVantrelODBCMap::RecordState();
        if (!state.record || !state.connecting || IsShuttingDown() ||
            GetTickCount64() - start >= static_cast<ULONGLONG>(seconds) * 1000)
            return state;
        if (pump)
            platform::PumpEvents(nullptr, 20);
        else
            Sleep(20);
    }
}

CString WaitFailureText(int result)
{
    switch (result)
    {
    case 0:
        return " - timeout";
    case -1:
        return " - GUI shutting down";
    case -2:
        return " - Unexpected error";
    default:
        return CString::Formatted(" - Windows GetLastError() %d", result);
    }
}

void ShowInMessageBar(const CString& text)
{
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBarText(text, nullptr, 0);
}
} // namespace

CVantrelODBCMap* CVantrelDBConnectionMap::GetMap(const CString& system, BOOL noCreate)
{
    if (IsShuttingDown())
        return nullptr;
    CString key = system;
    key.MakeLower();
    std::lock_guard<std::mutex> guard(g_systemsGuard);
    auto found = Systems().find(key);
    if (found != Systems().end())
        return found->second.get();
    if (noCreate)
        return nullptr;
    auto map = std::make_unique<CVantrelODBCMap>(key);
    map->m_iKind = key.Find("local_vantrel") >= 0 ? 5 : 0;
    CVantrelODBCMap* result = map.get();
    Systems()[key] = std::move(map);
    return result;
}

int CVantrelDBConnectionMap::GetConnectTimeout()
{
    const int seconds = TextToInt(CVantrelPreferences::GetString("Timeout", "30"));
    return seconds < 1 ? 30 : seconds;
}

CODBCConnection* CVantrelDBConnectionMap::ODBCConnectMulti(HWND frame, HWND owner, const CString& system,
                                                           CString& errorText, int kind, const CString& userId,
                                                           const CString& password, int index,
                                                           const CString& connectionString, BOOL showErrors)
{
    if (!GetAppWnd() || IsShuttingDown())
        return nullptr;
    // A record that another worker connects now is not handed out half made.
    const CVantrelODBCMap::RecordState before = WaitWhileConnecting(system, index, GetConnectTimeout());
    CODBCConnection* existing = before.record;
    if (existing && !before.failed)
        return existing;
    // A failed record stays until its index is dropped: the worker finds it in place.
    auto block = std::make_shared<ConnectBlock>();
    if (!existing)
        block->created = std::make_unique<CODBCConnection>();
    block->frame = frame;
    block->owner = owner;
    block->system = system;
    block->errorText = errorText;
    block->kind = kind;
    block->userId = userId;
    block->password = password;
    block->index = index;
    block->connectionString = connectionString;
    block->showErrors = showErrors;
    block->record = existing ? existing : block->created.get();
    auto* parameter = new std::shared_ptr<ConnectBlock>(block);
    CThreadHandle thread = StartAutoDeleteThread(&ConnectProc, parameter);
    const CString prefix = "ERROR: " + system + CString::Formatted(" (%d) ", index);
    if (!thread)
    {
        delete parameter;
        errorText = prefix + "ODBCConnectMulti - StartAutoDeleteThread failed";
        ShowInMessageBar(errorText);
        return nullptr;
    }
    const int result = WaitWhileThreadRuns(thread.Get(), GetConnectTimeout());
    // A worker that found another's connect on the index ends at once: that one is waited for.
    const CVantrelODBCMap::RecordState after =
        WaitWhileConnecting(system, index, result == 1 ? GetConnectTimeout() : 0);
    CODBCConnection* record = after.record;
    if (record && result == 1)
    {
        errorText = after.lastError;
        return record;
    }
    if (record)
    {
        errorText = prefix + "ODBCConnectMulti - WaitWhileThreadRuns failure " + WaitFailureText(result);
        ShowInMessageBar(errorText);
        return record;
    }
    // A record that never reached the map (refused before it was added) goes with the block;
    // after a wait that gave up the worker may still use it, so it is not read here.
    if (result == 1 && block->created && block->created->m_bFailed)
        errorText = block->created->m_strLastError;
    return nullptr;
}

bool CVantrelDBConnectionMap::RunSetHandles(SQLHSTMT* statement, HWND frame, HWND owner, const CString& system,
                                            CString& errorText, BOOL forwardOnly, const CString&, const CString&,
                                            int index, const CString&, BOOL showErrors)
{
    CVantrelODBCMap* map = GetMap(system, FALSE);
    CODBCConnection* record = map ? map->GetConnection(index) : nullptr;
    if (record && record->m_bFailed)
        return false;
    auto block = std::make_shared<StatementBlock>();
    block->frame = frame;
    block->owner = owner;
    block->system = system;
    block->errorText = errorText;
    block->forwardOnly = forwardOnly;
    block->index = index;
    block->showErrors = showErrors;
    block->record = record;
    auto* parameter = new std::shared_ptr<StatementBlock>(block);
    CThreadHandle thread = StartAutoDeleteThread(&SetHandlesProc, parameter);
    const CString prefix = "ERROR: " + system + CString::Formatted(" (%d) ", index);
    if (!thread)
    {
        delete parameter;
        errorText = prefix + "RunSetHandles - StartAutoDeleteThread failed";
        ShowInMessageBar(errorText);
        return false;
    }
    const int result = WaitWhileThreadRuns(thread.Get(), -1);
    record = map ? map->GetConnection(index) : nullptr;
    if (!record)
    {
        if (result == 1)
            errorText = block->errorText;
        return false;
    }
    if (result == 1)
    {
        *statement = block->statement;
        errorText = record->m_strLastError;
        return true;
    }
    errorText = prefix + "RunSetHandles - WaitWhileThreadRuns failure " + WaitFailureText(result);
    ShowInMessageBar(errorText);
    return true;
}

bool CVantrelDBConnectionMap::SetHandles(SQLHSTMT* statement, HWND frame, HWND owner, CString system,
                                         CString& errorText, BOOL forwardOnly, int index, BOOL showErrors,
                                         CODBCConnection* record)
{
    system.MakeLower();
    const CString prefix = system + CString::Formatted(" (%d) - ", index);
    auto fail = [&](const CString& text, bool replace)
    {
        if (replace)
            errorText = text;
        else
            errorText += text;
        if (record)
        {
            record->m_bFailed = true;
            record->m_strLastError = errorText;
        }
        VANTREL_LOG(prefix + " SetHandles FAILED: " + errorText, LOG_SQLDG, "CVantrelDBConnectionMap::SetHandles");
        return false;
    };
    if (!record)
    {
        errorText = "Connection in map is NULL";
        return false;
    }
    if (!IsWindow(frame) || !owner || !IsWindow(owner) || !IsSystemValid(frame, system) ||
        CheckCanceled(frame, system, errorText))
        return fail(CString(), false);
    CVantrelODBCMap* map = GetMap(system, FALSE);
    if (!map)
        return fail("GetMap() returned NULL", true);
    {
        CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelDBConnectionMap::SetHandles");
        if (!lock.m_bLocked)
            return fail("in use", true);
        if (!map->GetConnection(index))
            return fail("Connection in map is NULL", true);
    }
    if (CheckCanceled(frame, system, errorText))
        return fail("Canceled", true);
    {
        COptionalLock wait(&record->m_csConnection, TRUE, "CVantrelDBConnectionMap::SetHandles");
    }
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, statement);
    if (rc != SQL_SUCCESS)
    {
        *statement = SQL_NULL_HSTMT;
        MsgBoxHWnd(frame, errorText + "Unable to allocate statement handle", MB_ICONINFORMATION,
                   "KVD Vantrel for Halvos");
        return fail("Unable to allocate statement handle", false);
    }
    struct Attribute
    {
        SQLINTEGER attribute;
        SQLULEN value;
        const char* failure;
    };
    const Attribute attributes[] = {
        {SQL_ATTR_CURSOR_TYPE, SQL_CURSOR_STATIC, "Unable to set cursor type to SQL_CURSOR_STATIC."},
        {SQL_ATTR_ROW_BIND_TYPE, SQL_BIND_BY_COLUMN, "Unable to set row bind type to 'column'"},
        {SQL_ATTR_CONCURRENCY, SQL_CONCUR_READ_ONLY, "Unable to set cursor concurrency to read only"},
    };
    for (const Attribute& attribute : attributes)
    {
        rc = SQLSetStmtAttr(*statement, attribute.attribute, reinterpret_cast<SQLPOINTER>(attribute.value), 0);
        if (!SQL_SUCCEEDED(rc))
        {
            SQLFreeHandle(SQL_HANDLE_STMT, *statement);
            *statement = SQL_NULL_HSTMT;
            MsgBoxHWnd(frame, errorText + attribute.failure, MB_ICONINFORMATION, "KVD Vantrel for Halvos");
            return fail(attribute.failure, false);
        }
    }
    if (system.Find("local_") >= 0 || forwardOnly)
        record->m_bScrollable = false;
    else
    {
        record->m_bScrollable = true;
        rc = SQLSetStmtAttr(*statement, SQL_ATTR_CURSOR_SCROLLABLE, reinterpret_cast<SQLPOINTER>(SQL_SCROLLABLE), 0);
        if (!SQL_SUCCEEDED(rc))
        {
            SQLFreeHandle(SQL_HANDLE_STMT, *statement);
            *statement = SQL_NULL_HSTMT;
            MsgBoxHWnd(frame, errorText + "Unable to set cursor scrollability", MB_ICONINFORMATION,
                       "KVD Vantrel for Halvos");
            return fail("Unable to set cursor scrollability", false);
        }
    }
    (void)showErrors;
    record->MarkLastUse();
    record->m_bFailed = false;
    return true;
}

CODBCConnection* CVantrelDBConnectionMap::GetConnection(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, FALSE);
    return map ? map->GetConnection(index) : nullptr;
}

CODBCConnection* CVantrelDBConnectionMap::GetDataViewerConnection(const CString& system, IVantrelWindow* window)
{
    CVantrelODBCMap* map = GetMap(system, FALSE);
    return map ? map->GetDataViewerConnection(window) : nullptr;
}

void CVantrelDBConnectionMap::Disconnect(const CString& system, int index)
{
    if (CVantrelODBCMap* map = GetMap(system, TRUE))
        map->Disconnect(index);
}

void CVantrelDBConnectionMap::DisconnectAll(const CString& system)
{
    if (!system.IsEmpty())
    {
        CVantrelODBCMap* map = GetMap(system, TRUE);
        if (map)
            map->DisconnectAll();
        else if (CVantrelAppWndLink* app = GetAppWnd())
            app->SetError("DisconnectAll failed to system " + system + ".  Cannot create a connection map!", 0, 0, 0,
                          FALSE, FALSE);
        return;
    }
    CTimedTryLock lock(&s_csMap, 2500, 100, "CVantrelDBConnectionMap::DisconnectAll");
    if (!lock.m_bLocked)
        return;
    std::map<CString, std::unique_ptr<CVantrelODBCMap>> systems;
    {
        std::lock_guard<std::mutex> guard(g_systemsGuard);
        systems.swap(Systems());
    }
    for (auto& [name, map] : systems)
        map->DisconnectAll();
}

void CVantrelDBConnectionMap::Reconnect(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, FALSE);
    if (map)
        map->Reconnect(index);
    else if (CVantrelAppWndLink* app = GetAppWnd())
        app->SetError("Reconnect failed to system " + system + ".  Cannot create a connection map!", 0, 0, 0, FALSE,
                      FALSE);
}

void CVantrelDBConnectionMap::GetConnections(const CString& system, std::vector<CODBCConnection*>& records,
                                             BOOL noCreate)
{
    if (IsShuttingDown())
        return;
    records.clear();
    if (!system.IsEmpty())
    {
        if (CVantrelODBCMap* map = GetMap(system, noCreate))
            map->GetConnections(records);
        return;
    }
    ForEachMap("CVantrelDBConnectionMap::GetConnections", 25000,
               [&records](CVantrelODBCMap& map)
               {
                   std::vector<CODBCConnection*> part;
                   map.GetConnections(part);
                   records.insert(records.end(), part.begin(), part.end());
               });
}

void CVantrelDBConnectionMap::GetConnectionCopies(const CString& system, std::vector<CODBCConnectionCopy>& copies,
                                                  const char* caller)
{
    copies.clear();
    if (IsShuttingDown())
        return;
    if (!system.IsEmpty())
    {
        if (CVantrelODBCMap* map = GetMap(system, TRUE))
            map->GetConnectionCopies(copies, caller);
        return;
    }
    ForEachMap("CVantrelDBConnectionMap::GetConnectionCopies", 25000,
               [&copies, caller](CVantrelODBCMap& map) { map.GetConnectionCopies(copies, caller); });
}

CString CVantrelDBConnectionMap::GetConnectionText(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, TRUE);
    return map ? map->GetConnectionText(index) : CString();
}

int CVantrelDBConnectionMap::GetIdleMinutes(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, TRUE);
    return map ? map->GetIdleMinutes(index) : 0;
}

void CVantrelDBConnectionMap::UpdateLastUsed(const CString& system, int index)
{
    if (CVantrelODBCMap* map = GetMap(system, TRUE))
        map->UpdateLastUsed(index);
}

BOOL CVantrelDBConnectionMap::HasConnection(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, TRUE);
    return map && map->HasConnection(index);
}

BOOL CVantrelDBConnectionMap::IsConnectionBusy(const CString& system, int index)
{
    CVantrelODBCMap* map = GetMap(system, TRUE);
    return map && map->IsConnectionBusy(index);
}

void CVantrelDBConnectionMap::GetSystems(std::vector<CString>& systems)
{
    systems.clear();
    CTimedTryLock lock(&s_csMap, 5000, 100, "CVantrelDBConnectionMap::GetSystems");
    if (!lock.m_bLocked)
        return;
    std::lock_guard<std::mutex> guard(g_systemsGuard);
    for (auto& [name, map] : Systems())
    {
        if (map->m_iKind == 0 && std::find(systems.begin(), systems.end(), name) == systems.end())
            systems.push_back(name);
    }
}

BOOL CVantrelDBConnectionMap::GetMaps(BOOL internalHosts)
{
    if (IsShuttingDown())
        return FALSE;
    std::vector<CVantrelODBCMap*> maps;
    {
        CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelDBConnectionMap::GetMaps");
        if (!lock.m_bLocked)
            return FALSE;
        std::lock_guard<std::mutex> guard(g_systemsGuard);
        for (auto& [name, map] : Systems())
            maps.push_back(map.get());
    }
    BOOL result = TRUE;
    for (CVantrelODBCMap* map : maps)
    {
        if (IsShuttingDown() || !result)
            break;
        result = map->KeepAlive(internalHosts);
    }
    return result;
}

void CVantrelDBConnectionMap::ForEachMap(const char* function, DWORD lockMs,
                                         const std::function<void(CVantrelODBCMap&)>& visit)
{
    CTimedTryLock lock(&s_csMap, lockMs, 100, function);
    if (!lock.m_bLocked)
        return;
    std::vector<CVantrelODBCMap*> maps;
    {
        std::lock_guard<std::mutex> guard(g_systemsGuard);
        for (auto& [name, map] : Systems())
            maps.push_back(map.get());
    }
    for (CVantrelODBCMap* map : maps)
        visit(*map);
}

void CVantrelDBConnectionMap::ClearConnectionAliases()
{
    ForEachMap("CVantrelDBConnectionMap::ClearConnectionAliases", 2500,
               [](CVantrelODBCMap& map) { map.ClearConnectionAliases(); });
}

void CVantrelDBConnectionMap::ResetConnectionAliases()
{
    ForEachMap("CVantrelDBConnectionMap::ResetConnectionAliases", 2500,
               [](CVantrelODBCMap& map) { map.ResetConnectionAliases(); });
}
