#include "VantrelODBCMap.h"

#include "AppLog.h"
#include "HostNames.h"
#include "HostTimestamps.h"
#include "LostLink.h"
#include "MessageCore.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "OptionalLock.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "TimedTryLock.h"
#include "VantrelDBConnectionMap.h"
#include "WindowRouting.h"

CCriticalSection CVantrelODBCMap::s_csMap;

namespace
{
bool HasBusyUser(CODBCConnection* record)
{
    for (CODBCDataManager* user : record->m_vecUsers)
    {
        if (user && IsWindow(user->m_hOwnerWnd) && (user->IsBusy() || user->IsConnectionBusy()))
            return true;
    }
    return false;
}
} // namespace

CVantrelODBCMap::CVantrelODBCMap(const CString& system) : m_strSystemName(system)
{
    m_strSystemName.MakeLower();
}

CVantrelODBCMap::~CVantrelODBCMap()
{
    // Records still in the map when it goes (at the end of the process) go with it; their
    // handles end with the driver manager.
    for (const auto& entry : m_mapConnections)
    {
        CODBCDataManager::DetachUsers(entry.second, "CVantrelODBCMap::~CVantrelODBCMap");
        delete entry.second;
    }
}

CString CVantrelODBCMap::MakeKey(int index) const
{
    CString key = m_strSystemName + CString::Formatted("_%d", index);
    key.MakeLower();
    return key;
}

CODBCConnection* CVantrelODBCMap::Find(const CString& key)
{
    std::lock_guard<std::mutex> guard(m_structure);
    auto found = m_mapConnections.find(key);
    return found == m_mapConnections.end() ? nullptr : found->second;
}

BOOL CVantrelODBCMap::Add(int index, CODBCConnection* record)
{
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::Add");
    if (!lock.m_bLocked)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_structure);
    m_mapConnections[MakeKey(index)] = record;
    return TRUE;
}

CODBCConnection* CVantrelODBCMap::GetConnection(int index)
{
    return Find(MakeKey(index));
}

CVantrelODBCMap::RecordState CVantrelODBCMap::GetRecordState(int index)
{
    // A drop takes the record out of the map under this guard before it frees it.
    std::lock_guard<std::mutex> guard(m_structure);
    RecordState state;
    auto found = m_mapConnections.find(MakeKey(index));
    if (found == m_mapConnections.end() || !found->second)
        return state;
    state.record = found->second;
    state.connecting = state.record->m_bConnecting;
    state.failed = state.record->m_bFailed;
    if (!state.connecting)
        state.lastError = state.record->m_strLastError;
    return state;
}

BOOL CVantrelODBCMap::HasConnection(int index)
{
    return Find(MakeKey(index)) != nullptr;
}

BOOL CVantrelODBCMap::IsConnectionBusy(int index)
{
    CODBCConnection* record = Find(MakeKey(index));
    if (!record)
        return FALSE;
    // Users come and go on other threads: the list is read under its lock.
    COptionalLock users(&record->m_csUsers, TRUE, "CVantrelODBCMap::IsConnectionBusy");
    for (CODBCDataManager* user : record->m_vecUsers)
    {
        if (user && IsWindow(user->m_hOwnerWnd) && user->IsBusy())
            return TRUE;
    }
    return FALSE;
}

int CVantrelODBCMap::GetIdleMinutes(int index)
{
    CODBCConnection* record = Find(MakeKey(index));
    if (!record)
        return -1;
    CString lastUsed;
    CString statement;
    record->GetLastUse(lastUsed, statement);
    return static_cast<int>(TimestampDiffMicroseconds(lastUsed, FormatLocalTimestamp()) / 60000000LL);
}

void CVantrelODBCMap::UpdateLastUsed(int index)
{
    if (CODBCConnection* record = Find(MakeKey(index)))
        record->MarkLastUse();
}

CString CVantrelODBCMap::FormatIdleTime(long long microseconds)
{
    if (microseconds <= 3600000000LL)
        return CString::Formatted("%.1f mins", static_cast<double>(microseconds) / 60000000.0);
    return CString::Formatted("%.2f hrs", static_cast<double>(microseconds) / 3600000000.0);
}

CString CVantrelODBCMap::GetConnectionText(int index)
{
    CODBCConnection* record = Find(MakeKey(index));
    if (!record)
        return CString();
    CString lastUsed;
    CString statement;
    record->GetLastUse(lastUsed, statement);
    const CString job = record->GetJobName();
    const long long idle = TimestampDiffMicroseconds(lastUsed, FormatLocalTimestamp());
    return CString::Formatted("%d", index) + ": " + job.Left(4) + "-" + job.Right(6) + "  " + FormatIdleTime(idle);
}

void CVantrelODBCMap::GetConnections(std::vector<CODBCConnection*>& records)
{
    records.clear();
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::GetConnections");
    if (!lock.m_bLocked)
        return;
    std::lock_guard<std::mutex> guard(m_structure);
    for (const auto& [key, record] : m_mapConnections)
    {
        if (record)
            records.push_back(record);
    }
}

void CVantrelODBCMap::GetConnectionCopies(std::vector<CODBCConnectionCopy>& copies, const char* caller)
{
    // The map lock keeps every record alive while it is copied: drops take it too.
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::GetConnectionCopies");
    if (!lock.m_bLocked)
        return;
    std::vector<CODBCConnection*> records;
    {
        std::lock_guard<std::mutex> guard(m_structure);
        for (const auto& [key, record] : m_mapConnections)
            if (record)
                records.push_back(record);
    }
    for (CODBCConnection* record : records)
    {
        CODBCConnectionCopy copy;
        copy.m_strSystem = record->m_strSystem;
        copy.m_iConnection = record->m_iConnection;
        copy.m_strJobName = record->GetJobName();
        record->GetLastUse(copy.m_strLastUsed, copy.m_strLastStatement);
        copy.m_bInUse = record->m_bInUse;
        copy.m_envHandle = record->m_envHandle;
        copy.m_conHandle = record->m_conHandle;
        if (!copy.m_bInUse)
        {
            COptionalLock users(&record->m_csUsers, TRUE, caller);
            for (const CODBCDataManager* user : record->m_vecUsers)
                copy.m_vecUserStatements.push_back(user ? user->GetStatementHandle() : record->m_queueStmtHandle);
        }
        copies.push_back(copy);
    }
}

void CVantrelODBCMap::DropRecord(CODBCConnection* record, const char* caller)
{
    if (record->DeferDrop())
        return;
    record->m_bInUse = true;
    // Every user lets go, also one whose window is gone: it would hold a freed record.
    CODBCDataManager::DetachUsers(record, caller);
    if (record->m_conHandle || record->m_envHandle)
    {
        COptionalLock statement(&record->m_csConnection, TRUE, caller);
        if (record->m_queueStmtHandle)
            SQLFreeHandle(SQL_HANDLE_STMT, record->m_queueStmtHandle);
        record->m_queueStmtHandle = SQL_NULL_HSTMT;
        record->m_queueCancel = DriverCancel();
        if (record->m_conHandle)
        {
            SQLDisconnect(record->m_conHandle);
            SQLFreeHandle(SQL_HANDLE_DBC, record->m_conHandle);
        }
        record->m_conHandle = SQL_NULL_HDBC;
        if (record->m_envHandle)
            SQLFreeHandle(SQL_HANDLE_ENV, record->m_envHandle);
        record->m_envHandle = SQL_NULL_HENV;
    }
    delete record;
}

void CVantrelODBCMap::Disconnect(int index)
{
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::Disconnect");
    if (!lock.m_bLocked)
        return;
    CODBCConnection* record = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_structure);
        auto found = m_mapConnections.find(MakeKey(index));
        if (found == m_mapConnections.end())
            return;
        record = found->second;
        m_mapConnections.erase(found);
    }
    if (record)
    {
        record->m_bDisconnecting = true;
        DropRecord(record, "CVantrelODBCMap::Disconnect");
    }
}

void CVantrelODBCMap::DisconnectAll()
{
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::DisconnectAll");
    if (!lock.m_bLocked)
        return;
    std::map<CString, CODBCConnection*> records;
    {
        std::lock_guard<std::mutex> guard(m_structure);
        records.swap(m_mapConnections);
    }
    for (const auto& [key, record] : records)
    {
        if (record)
            DropRecord(record, "CVantrelODBCMap::DisconnectAll");
    }
}

void CVantrelODBCMap::Reconnect(int index)
{
    CTimedTryLock lock(&s_csMap, 25000, 100, "CVantrelODBCMap::Reconnect");
    if (!lock.m_bLocked)
        return;
    std::vector<CODBCConnection*> dropped;
    {
        std::lock_guard<std::mutex> guard(m_structure);
        for (auto it = m_mapConnections.begin(); it != m_mapConnections.end();)
        {
            if (it->second && it->second->m_iConnection == index)
            {
                dropped.push_back(it->second);
                it = m_mapConnections.erase(it);
            }
            else
                ++it;
        }
    }
    // Marking the session of the same number as active comes with the session manager.
    for (CODBCConnection* record : dropped)
        DropRecord(record, "CVantrelODBCMap::Reconnect");
}

CODBCConnection* CVantrelODBCMap::GetDataViewerConnection(IVantrelWindow* window)
{
    if (!UseDataViewerConnections() || !window || !IsWindow(window->GetWindowHandle()))
        return nullptr;
    std::vector<CODBCConnection*> records;
    GetConnections(records);
    int highest = -1;
    const bool local = m_strSystemName.Find("local_vantrel") >= 0;
    for (CODBCConnection* record : records)
    {
        if (local || record->m_iKind != 0 || record->m_strSystem != m_strSystemName || record->m_iConnection < 10 ||
            record->m_iConnection > 999)
            continue;
        highest = std::max(highest, record->m_iConnection);
        if (record->m_bInUse)
            continue;
        if (record->m_vecUsers.empty())
        {
            record->m_bInUse = true;
            return record;
        }
        COptionalLock users(&record->m_csUsers, TRUE, "CVantrelODBCMap::GetDataViewerConnection");
        bool busy = false;
        for (CODBCDataManager* user : record->m_vecUsers)
        {
            if (user && (user->IsBusy() || user->IsConnectionBusy()))
                busy = true;
        }
        if (!busy && !record->m_bInUse)
        {
            record->m_bInUse = true;
            return record;
        }
    }
    const int index = highest == -1 ? 10 : highest + 1;
    CString errorText;
    CODBCConnection* record =
        CVantrelDBConnectionMap::ODBCConnectMulti(GetOwningMainFrameHwnd(window), window->GetWindowHandle(),
                                                  m_strSystemName, errorText, 0, CString(), CString(), index,
                                                  CString(), TRUE);
    if (record)
        record->m_bInUse = true;
    return record;
}

BOOL CVantrelODBCMap::KeepAlive(BOOL internalHosts)
{
    std::vector<CODBCConnection*> records;
    GetConnections(records);
    if (m_strSystemName.Find("local_vantrel") >= 0)
        return TRUE;
    for (CODBCConnection* record : records)
    {
        if (record->m_iKind != 0 || record->m_bFailed || record->m_bConnecting)
            continue;
        // The SQL queue's connection is left alone while its worker runs.
        if (record->m_iConnection == CRemoteDBCommand::kQueueConnection && CRemoteDBCommand::m_bRunning)
            continue;
        const CString prefix = m_strSystemName + CString::Formatted(" (%d) - ", record->m_iConnection);
        if (!record->m_vecUsers.empty())
        {
            CTimedTryLock users(&record->m_csUsers, 500, 100, "CVantrelODBCMap::KeepAlive");
            if (!users.m_bLocked)
                continue;
            if (HasBusyUser(record))
            {
                VANTREL_LOG(prefix + "Keepalive DM busy or in use (skipped!)", LOG_SQLDG, "CVantrelODBCMap::KeepAlive");
                continue;
            }
        }
        if (IsInternalTestSystem(m_strSystemName) != (internalHosts != FALSE))
            continue;
        bool lost = false;
        {
            CTimedTryLock statementLock(&record->m_csConnection, 500, 100, "CVantrelODBCMap::KeepAlive");
            if (!statementLock.m_bLocked)
                continue;
            const CString keepAlive = "select 1 from syskvd/sysdummy1";
            record->MarkLastUse(&keepAlive);
            SQLHSTMT statement = SQL_NULL_HSTMT;
            SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, record->m_conHandle, &statement);
            if (!SQL_SUCCEEDED(rc))
            {
                VANTREL_LOG(prefix + CString::Formatted("Keepalive SQLAllocHandle returned %u", static_cast<unsigned>(rc)),
                            LOG_SQLDG, "CVantrelODBCMap::KeepAlive");
                continue;
            }
            const QByteArray text = keepAlive.ToUtf8();
            rc = SQLExecDirect(statement, (SQLCHAR*)text.constData(), SQL_NTS);
            if (SQL_SUCCEEDED(rc))
            {
                VANTREL_LOG(prefix + CString::Formatted("Keepalive SQLExecDirect returned %u", static_cast<unsigned>(rc)),
                            LOG_SQLDG, "CVantrelODBCMap::KeepAlive");
            }
            else
            {
                SQLCHAR state[6] = {};
                SQLCHAR message[512] = {};
                SQLINTEGER native = 0;
                SQLSMALLINT length = 0;
                if (SQL_SUCCEEDED(SQLGetDiagRec(SQL_HANDLE_STMT, statement, 1, state, &native, message,
                                                sizeof message, &length)))
                {
                    lost = IsLostLink(CString(reinterpret_cast<char*>(state)), native);
                    VANTREL_LOG(CString::Formatted("%s %sKeepalive SQLExecDirect failed: rc=%d, SQLSTATE=%s, Native=%d, "
                                                   "Msg=%s",
                                                   lost ? "CONNECTION LOST! " : "", prefix,
                                                   static_cast<int>(rc), reinterpret_cast<char*>(state),
                                                   static_cast<int>(native), reinterpret_cast<char*>(message)),
                                LOG_SQLDG, "CVantrelODBCMap::KeepAlive");
                }
            }
            SQLFreeHandle(SQL_HANDLE_STMT, statement);
        }
        if (lost)
            CVantrelDBConnectionMap::Disconnect(m_strSystemName, record->m_iConnection);
    }
    return TRUE;
}

void CVantrelODBCMap::ClearConnectionAliases()
{
    std::vector<CODBCConnection*> records;
    GetConnections(records);
    for (CODBCConnection* record : records)
    {
        CTimedTryLock aliases(&record->m_csAliases, 500, 100, "CVantrelODBCMap::ClearConnectionAliases");
        if (!aliases.m_bLocked)
            return;
        record->m_setAliases.clear();
    }
}
